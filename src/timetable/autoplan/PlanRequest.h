#pragma once
// What the planner asks of automatic planning: which courses, which period,
// which distributions, and how lessons may be shaped.

#include <QDate>
#include <QHash>
#include <QList>

namespace timetable::autoplan {

struct PlanOptions {
    // A lesson is a block of consecutive slots of one distribution; a
    // distribution with fewer hours left than minBlock ends with a shorter one.
    int minBlock = 2;
    int maxBlock = 4;
    // At most one block of a distribution on a date.
    bool oneBlockPerDay = true;
    // A trainer teaches at most this many hours a date, over every course.
    int trainerDailyMax = 6;
    // Whether the empty slots of a course's saved days may be filled; when
    // not, only the dates with no saved day of that course are planned.
    bool fillSavedDays = false;
};

struct PlanRequest {
    QList<qint64> courseIds;
    // Invalid: from the next working day after today / to the end of the courses.
    QDate from, to;
    // Empty: every distribution of the courses with hours left whose
    // period meets the planned one.
    QList<qint64> distributionIds;
    // A room fixed for every lesson of a course (course id -> room id).
    QHash<qint64, qint64> fixedRooms;
    PlanOptions options;
};

} // namespace timetable::autoplan
