#include "EditedDay.h"

#include "DayCounters.h"

namespace timetable {

namespace {

// Slots other than `slot` (1 to 12) holding each id.
QMap<qint64, int> countBesides(const std::array<Id, kSlotCount> &held, int slot)
{
    QMap<qint64, int> counts;
    for (int i = 0; i < kSlotCount; ++i)
        if (i + 1 != slot && held[std::size_t(i)])
            ++counts[*held[std::size_t(i)]];
    return counts;
}

} // namespace

EditedDay EditedDay::of(const Day &day)
{
    EditedDay edited;
    edited.dayId = day.dayId;
    for (int n = 1; n <= kSlotCount; ++n) {
        const Slot &slot = day.slot(n);
        const std::size_t i = std::size_t(n - 1);
        edited.subjects[i] = slot.id_mat;
        edited.distributions[i] = slot.id_rud;
        if (!day.isNew())
            edited.loaded[i] = slot.id_rud_caricato;
    }
    return edited;
}

QMap<qint64, int> EditedDay::subjectHoursBesides(int slot) const
{
    return countBesides(subjects, slot);
}

int EditedDay::subjectHoursBesides(int slot, qint64 subjectId) const
{
    return subjectHoursBesides(slot).value(subjectId);
}

QMap<qint64, int> EditedDay::assignedCorrections(int slot) const
{
    // Every stored slot counts, the one being filled too: its hour is in
    // the counters, and it goes back when the day is saved.
    SlotDistributions besides = distributions;
    if (slot >= 1 && slot <= kSlotCount)
        besides[std::size_t(slot - 1)].reset();
    return netChanges(loaded, besides);
}

int EditedDay::assignedCorrection(int slot, qint64 distributionId) const
{
    return assignedCorrections(slot).value(distributionId);
}

} // namespace timetable
