#pragma once
// The complete timetable of the term, planted day by day: each course's
// teaching slots filled with lessons of 2-4 consecutive slots of its
// distributions, one lesson a day per distribution, a unit's lessons only
// after every hour of the module's earlier units, trainers never in two
// places and at most 6 hours a day, subjects within their daily maximum,
// each lesson in a room nobody else holds then (the course's usual room
// when free), the course's tutor in it when free. Some course-days and
// slots stay empty, as in a real timetable.

#include "SchoolModel.h"

#include <QList>

namespace planted {

inline constexpr int kMinBlock = 2;
inline constexpr int kMaxBlock = 4;
inline constexpr int kTrainerDailyMax = 6;

struct Lesson {
    int distribution = 0;
    int course = 0;
    QDate date;
    int firstSlot = 1;
    int hours = 2;
    int room = 0;
    int tutor = -1; // the course's tutor, or -1
};

struct PlantedTimetable {
    QList<Lesson> lessons; // by date, course, slot
    QList<int> planted;    // hours by distribution
    double fill = 0;       // share of the teaching slots of the courses' working days taken
};

PlantedTimetable plantLessons(const School &school, QRandomGenerator &rng);

} // namespace planted
