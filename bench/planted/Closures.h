#pragma once
// The calendars, subject limits, prerequisites and periods laid around a
// planted timetable: each closes only what the timetable does not use, so
// the timetable keeps every one of them, yet they bind any other plan.
//
// - weekly and dated unavailability of some teachers and rooms, on the
//   slots they never hold that weekday or that date;
// - subject limits of some courses on a weekday, on the slots the course
//   never teaches the subject that weekday;
// - prerequisites between distributions of different modules whose
//   lessons the timetable already orders, most of them after the cut;
// - each distribution's period around its lessons, a few days of slack
//   at each end, within its course's.

#include "LessonPlanting.h"

namespace planted {

// A weekly row (date invalid) or the row of one date.
struct CalendarRow {
    int owner = 0; // the trainer or the room
    QDate date;
    int weekday = 1; // 1 Monday … 6 Saturday
    SlotSet closed;
};

struct LimitRow {
    int course = 0;
    int subject = 0;
    int weekday = 1;
    SlotSet closed;
};

// Every hour of `before` goes on a date before the first lesson of `distribution`.
struct Prerequisite {
    int distribution = 0;
    int before = 0;
};

struct Period {
    QDate from, to; // invalid for a distribution with no lesson
};

struct Closures {
    QList<CalendarRow> trainerRows, roomRows;
    QList<LimitRow> limits;
    QList<Prerequisite> prerequisites;
    QList<Period> periods; // by distribution
};

Closures closeAround(const School &school, const PlantedTimetable &timetable, const QDate &cut,
                     QRandomGenerator &rng);

// The slots of the lesson.
SlotSet slotsOf(const Lesson &lesson);

} // namespace planted
