#pragma once
// The day a slot belongs to, as the day editor holds it: the row it was
// opened from (none for a new day), what each of its slots holds now and
// which distribution each held when it was opened. The rules of a slot
// count the day through this value, never through its own saved row: a
// reopened day does not stand in its own way.

#include "TimetableDay.h"

#include <QMap>
#include <array>

namespace timetable {

struct EditedDay {
    Id dayId;
    std::array<Id, kSlotCount> subjects{};      // on screen
    std::array<Id, kSlotCount> distributions{}; // on screen
    std::array<Id, kSlotCount> loaded{};        // stored when opened; none for a new day

    static EditedDay of(const Day &day);

    // Hours of each subject in the other slots of the day (slot numbered 1
    // to 12; the slot being filled is left out).
    QMap<qint64, int> subjectHoursBesides(int slot) const;
    int subjectHoursBesides(int slot, qint64 subjectId) const;
    // What the assigned hours of each distribution must be corrected by to
    // count this day as it is on screen, the slot being filled left out:
    // the other slots holding it, less the stored slots its counters
    // already hold. Only distributions with a correction are listed.
    QMap<qint64, int> assignedCorrections(int slot) const;
    int assignedCorrection(int slot, qint64 distributionId) const;
};

} // namespace timetable
