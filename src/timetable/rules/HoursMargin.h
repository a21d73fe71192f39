#pragma once
// Will the hours still fit? For each distribution of a course with hours
// left, the slots it could still take from today (or the start of its
// period, when later) to the end of its period, against the hours it still
// needs; then, since the course's slots are shared by all its
// distributions, no more than the slack of its tightest interval (see
// SharedRoom.h): a margin that fits means the course's free slots can
// still hold what its distributions need. A slot the course has already filled is taken; an empty slot of a
// saved day is still free, so a lesson fixed far ahead (an exam) moves
// nothing before it. The slots are counted with the facts' look-ups, so the
// margin follows the same rules as the day editor's lists.

#include "PlanningFacts.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

namespace timetable::rules {

// What the margin needs of the course.
struct MarginCourse {
    qint64 id = 0;
    // Bit n set: the course teaches in slot n (its teaching slots,
    // CourseTeachingSlots.h; only slots with a time, see courseSlots).
    SlotMask usedSlots;

    int slotsPerDay() const { return int(usedSlots.count()); }
};

// Slot n has a time when its time, as the day editor sets it, is not blank:
// the course's own time when the course has one (not null), else the
// organisation's. Both lists are indexed 0-11 for slots 1-12; missing
// entries count as null.
SlotMask courseSlots(const QVariantList &courseTimes, const QVariantList &organisationTimes);

struct HoursMargin {
    enum class Kind {
        Counted, // usable slots and margin computed
        NoDates, // the distribution has no period: "senza date"
        Expired, // its period ends before the next possible date: "scaduta"
    };
    // How the margin should be shown.
    enum class Level { Fits, Tight, Short };

    qint64 distributionId = 0;
    Kind kind = Kind::Counted;
    QDate from, to;      // the dates counted (for Expired, from is after to)
    qint64 remaining = 0; // hours still to place
    int usable = 0;       // usable slots in [from, to]
    // usable − remaining, or less when the course's shared slots bind
    // harder (Counted only).
    qint64 margin = 0;
    Level level = Level::Fits;

    // The text of the margin: the number, "senza date" or "scaduta".
    QString text() const;
};

// Days' worth below which a margin that still fits is tight.
inline constexpr int kTightDays = 3;

// The first date the margin of a distribution counts: today, or the start
// of its period when that is later.
QDate firstCountedDate(const DistributionFacts &d, const QDate &today);

// The margin of every distribution that has hours left, in the given
// order; distributions with no hours left (or no planned hours) are left out.
// The usable slots of a distribution are the course's slots of each day
// from its first counted date to the end of its period that is neither a
// Sunday nor a holiday, less those that hold a lesson in the course's own
// saved day of that date, those the trainer's calendar closes, those the
// trainer teaches in another course's saved day and those the course's
// limits close to the subject.
QList<HoursMargin> hoursMargins(const PlanningFacts &facts, const MarginCourse &course,
                                const QList<DistributionFacts> &distributions, const QDate &today);

} // namespace timetable::rules
