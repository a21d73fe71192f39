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

// The limit that keeps hours of a distribution out of any plan, with its
// numbers: in [from, to] the owner has `free` hours where the hours asked
// of it there (`needed`) would have to go.
struct Shortage {
    enum class Kind {
        Held,        // a prerequisite or an earlier unit cannot be completed first
        NoDates,     // the distribution has no period
        OutOfPeriod, // its period does not meet the planned one
        Period,      // its own free hours in its period
        Trainer,     // its trainer's free hours, shared by the trainer's distributions
        Course,      // its course's free slots, shared by the course's distributions
        None,        // no limit found: the search did not place them
    };
    Kind kind = Kind::None;
    qint64 ownerId = 0; // the distribution, trainer or course concerned
    QDate from, to;
    qint64 free = 0;
    qint64 needed = 0;
};

struct DistributionOutcome {
    qint64 distributionId = 0;
    qint64 toPlace = 0;
    qint64 placed = 0;
    // Why the missing hours cannot be placed, as a planner can act on it;
    // empty when every hour was placed.
    QString reason;
    Shortage shortage;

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
