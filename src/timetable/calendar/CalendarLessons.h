#pragma once
// The trainers' lesson hours for their calendars: every slot of a saved day
// that holds a distribution is a lesson hour for its teacher, its tutor and
// its co-teacher, each in their role.

#include "Rows.h"
#include "SlotTime.h"
#include "TimetableDay.h"
#include "TimetableSelection.h"

#include <QDate>
#include <QStringList>
#include <vector>

class Tdm;

namespace timetable {

// What the calendars are made of, read once: the saved days of the period
// and the lookups that name what their slots hold.
struct CalendarSources {
    fb::Rows days;       // f20orario rows
    fb::Rows corsi;      // id, sigla_cso, descr
    fb::Rows docenti;    // id, cogn_doc, nome_doc (by surname, name, id)
    fb::Rows materie;    // id, descr_mat
    fb::Rows ripartizioni; // id of the distribution, n_ud, descr_uni of its unit
    fb::Rows strutture;  // id, sigla_lab, descr_lab_a
};

// The days from dal to al (an invalid date leaves that side open) and the
// lookups; throws fb::Error.
CalendarSources readCalendarSources(Tdm &module, const QDate &dal, const QDate &al);

// The last day of the active courses: the latest of their end dates and
// of their saved days; invalid when there is none. Throws fb::Error.
QDate activeCoursesEnd(Tdm &module);

struct LessonHour {
    qint64 trainerId = 0;
    PersonRole role = PersonRole::Teacher;
    QDate date;
    Id courseId;
    int slot = 0; // 1 to 12
    SlotTime time;
    Id roomId;
    QString courseCode, courseName;
    QString subject, unit, room;
};

struct LessonHours {
    std::vector<LessonHour> hours;
    // One line for each lesson hour left out because its slot time does
    // not read as a time.
    QStringList skipped;
};

// The lesson hours of the days, for every trainer or only for onlyTrainer.
LessonHours lessonHours(const CalendarSources &sources, Id onlyTrainer = {});

} // namespace timetable
