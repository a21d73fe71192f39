#pragma once
// Everything automatic planning decides on, read from one snapshot of the
// database: the courses and their slots, the distributions with the hours
// they still need, the order their lessons must keep, the rooms, and the
// planning facts (holidays, calendars, limits, every saved day of the
// period) the rule table judges with.

#include "PlanRequest.h"
#include "PlanningFacts.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <array>
#include <variant>

class Tdm;

namespace timetable::autoplan {

struct PlanCourse {
    qint64 id = 0;
    QString code;        // sigla
    QString description; // short description
    QDate dal, al;       // the course's own period (invalid when null)
    // The slots the course teaches in (see the course's teaching slots).
    rules::SlotMask teachingSlots;
    // The time of each slot as a day of the course gets it (index 0 = slot 1).
    std::array<QString, kSlotCount> times;
    Id tutorId;        // the course's tutor, proposed in its lessons when free
    QString tutorName; // as a slot shows it
    Id usualRoom;      // the room its saved days used most; or the room fixed by the planner
    bool roomFixed = false;
    // The course's saved days in the period: julian day -> the day's id.
    QHash<qint64, qint64> savedDays;
};

struct PlanDistribution {
    rules::DistributionFacts facts;
    int unitNumber = 0;  // nud as a number (0 when it is not one)
    qint64 toPlace = 0;  // hours left: hprev − hassegn
    QDate from, to;      // its period within the planned one and the course's
};

struct PlanRoom {
    qint64 id = 0;
    QString code; // sigla_lab, as a slot shows it
};

struct PlanProblem {
    PlanRequest request;
    QDate from, to; // the planned period, defaults resolved
    QList<PlanCourse> courses;
    // Only those to plan, in the order of the distribution list.
    QList<PlanDistribution> distributions;
    // Every distribution of the planned courses, planned or not, and of the
    // courses of their prerequisites: the order of units and the
    // prerequisites look at the hours each still needs.
    QList<rules::DistributionFacts> knownDistributions;
    // (distribution, prerequisite) whose prerequisite belongs to an active
    // course: every hour of the prerequisite goes on a date before the
    // distribution's first lesson.
    QList<QPair<qint64, qint64>> prerequisites;
    QList<PlanRoom> rooms;
    // The trainers' names as a slot shows them (nominativo).
    QHash<qint64, QString> trainerNames;
    rules::PlanningFacts facts;
};

// The problem, or the Italian notice why there is nothing to plan (no
// active course, a period with no usable date, a course without slot
// times, a trainer deleted meanwhile …). `today` decides the default start.
std::variant<PlanProblem, QString> loadPlanProblem(Tdm &dm, const PlanRequest &request, const QDate &today);

} // namespace timetable::autoplan
