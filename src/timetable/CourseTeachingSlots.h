#pragma once
// The slots a course teaches in. Every course has twelve slot times, but a
// course that teaches eight hours a day uses eight of them: the hours
// margin and the automatic planning count only these. The course's own
// setting (f12corsi.ore_lezione) when it has one; otherwise the slots its
// saved days already use; otherwise its first eight slots. In every case
// only slots with a time count (courseSlots: the course's time, else the
// organisation's, not blank).

#include "PlanningFacts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

class ReadSnapshot;
class Tdm;

namespace timetable {

// Slots taken when a course has neither a setting nor a saved lesson.
inline constexpr int kDefaultTeachingSlots = 8;

struct TeachingSlots {
    // Where the slots come from.
    enum class Source {
        Stored,    // the course's own setting
        SavedDays, // the slots holding a lesson in the course's saved days
        FirstSlots // the first kDefaultTeachingSlots slots with a time
    };

    rules::SlotMask mask; // bit n set: the course teaches in slot n
    Source source = Source::FirstSlots;

    int count() const { return int(mask.count()); }
    bool operator==(const TeachingSlots &) const = default;
};

// The rule. storedFlags: ore_lezione as read (null or blank: not set;
// character n 'S': slot n). timedSlots: the slots with a time
// (courseSlots). usedInSavedDays: the slots that hold a distribution in
// any saved day of the course.
TeachingSlots teachingSlots(const QVariant &storedFlags, const rules::SlotMask &timedSlots,
                            const rules::SlotMask &usedInSavedDays);

// The setting as stored: twelve characters, 'S' for each slot of the mask,
// 'N' for the others.
QString teachingSlotFlags(const rules::SlotMask &mask);

// The teaching slots of one course, of several, read in one snapshot. A
// course id without a row gets what a course without times, setting or
// saved days gets (the organisation's first eight timed slots).
TeachingSlots loadTeachingSlots(Tdm &dm, qint64 courseId);
QHash<qint64, TeachingSlots> loadTeachingSlots(Tdm &dm, const QList<qint64> &courseIds);
// The same inside a snapshot the caller holds (with the other facts it reads).
QHash<qint64, TeachingSlots> loadTeachingSlots(ReadSnapshot &read, const QList<qint64> &courseIds);

} // namespace timetable
