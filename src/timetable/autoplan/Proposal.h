#pragma once
// What automatic planning proposes: the lessons, and for every planned
// distribution how many hours it placed and, for those it could not, why.

#include <QDate>
#include <QList>
#include <QString>

namespace timetable::autoplan {

// A block of consecutive slots of one distribution in one room.
struct PlannedLesson {
    qint64 distributionId = 0;
    qint64 courseId = 0;
    QDate date;
    int firstSlot = 1;
    int hours = 1;
    qint64 roomId = 0;
    // The course's tutor in these slots (0: none).
    qint64 tutorId = 0;

    int lastSlot() const { return firstSlot + hours - 1; }
};

struct DistributionOutcome {
    qint64 distributionId = 0;
    qint64 toPlace = 0;
    qint64 placed = 0;
    // Why the missing hours cannot be placed, as a planner can act on it;
    // empty when every hour was placed.
    QString reason;

    qint64 missing() const { return toPlace - placed; }
};

struct Proposal {
    QList<PlannedLesson> lessons; // by date, course, slot
    QList<DistributionOutcome> outcomes; // in the order of the problem's distributions
    // The most hours any plan could place (never below the hours placed).
    qint64 bound = 0;
    bool interrupted = false;

    qint64 toPlace() const;
    qint64 placed() const;
    // The average hours of a lesson, and the most days between two
    // consecutive lessons of one distribution.
    double averageBlock() const;
    int largestGapDays() const;
};

} // namespace timetable::autoplan
