#pragma once
// The reasons why something cannot go into slot N of a course on a date,
// as the table of rules (RuleTable) finds them on the planning facts. The
// slot lists of the day editor are built from the same table's SQL
// filters; a test holds the two together: a candidate is in a list
// exactly when no reason of effect Hidden applies to it.

#include "PlanningFacts.h"
#include "SlotContext.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace timetable::rules {

enum class Reason {
    HoursPlaced,        // the distribution has no hours left (or null hours)
    NoPeriod,           // the distribution has no dates
    OutsidePeriod,      // the date is outside the distribution's period
    SubjectLimit,       // the course's limit closes the slot to the subject on that weekday
    DailyMaximum,       // the subject already has its daily maximum of hours in the course's day
    TrainerUnavailable, // the trainer's calendar closes the slot (by date or by weekday)
    TrainerBusy,        // the trainer already teaches in that slot of another course's day
    RoomUnavailable,    // the room's calendar closes the slot
    RoomTaken,          // another course's day holds the room in that slot
    TutorTaken,         // another course's day holds the tutor in that slot (as tutor)
    CoTeacherTaken,     // another course's day holds the co-teacher in that slot (as co-teacher)
    Holiday,            // the date is a holiday
    Sunday,             // the date is a Sunday
};

// Hidden: the slot list leaves the candidate out. Refused: the list shows
// it, but the pick (or, for Holiday and Sunday, the date field) refuses it.
enum class Effect { Hidden, Refused };
// The effect of the reason's rule.
Effect effectOf(Reason reason);

struct Finding {
    Reason reason;
    QString text; // plain Italian, e.g. "Formatore non disponibile il martedì, 3ª ora",
                  // "Aula già assegnata al corso OSS-2, 3ª ora"
};

// Reasons of the date itself (Sunday, holiday).
QList<Finding> dayReasons(const PlanningFacts &facts, const QDate &date);

// Reasons a distribution of c.courseId cannot go into slot c.slot of
// c.date; empty when it can. In the table's order: hours, period, limit,
// daily maximum, trainer's calendar, trainer busy. The day being edited (c.day)
// counts as it is on screen, its own saved row not at all: the hours left
// and the subject's hours of the day are those it would have with the
// distribution in slot c.slot, and only other courses' days hold trainers.
QList<Finding> distributionReasons(const PlanningFacts &facts, const SlotContext &c, const DistributionFacts &d);
// Reasons a room / a tutor / a co-teacher cannot: its calendar (Hidden),
// then another course's day holding it in the same role (Refused).
QList<Finding> roomReasons(const PlanningFacts &facts, const SlotContext &c, qint64 roomId);
QList<Finding> tutorReasons(const PlanningFacts &facts, const SlotContext &c, qint64 trainerId);
QList<Finding> coTeacherReasons(const PlanningFacts &facts, const SlotContext &c, qint64 trainerId);

// True when one of the findings hides the candidate from its list.
bool hidden(const QList<Finding> &findings);
// The findings' texts, in their order.
QStringList textsOf(const QList<Finding> &findings);

} // namespace timetable::rules
