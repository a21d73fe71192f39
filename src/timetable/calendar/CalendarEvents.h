#pragma once
// A trainer's lesson hours made into calendar events: the hours of one day,
// course, room and role that follow one another (consecutive slots, each
// starting when the one before ends) become one event.

#include "CalendarLessons.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <vector>

namespace timetable {

struct CalendarEvent {
    // Made of what identifies the lesson (date, course, first slot, trainer
    // and role), so the same lesson keeps it from one export to the next.
    QString uid;
    QDate date;
    QTime start, end;
    QString summary, location, description;
};

// The events of one trainer's hours (in any order), by date and time.
std::vector<CalendarEvent> calendarEvents(std::vector<LessonHour> hours);

// "Docente", "Tutor", "Co-docente".
QString roleName(PersonRole role);

} // namespace timetable
