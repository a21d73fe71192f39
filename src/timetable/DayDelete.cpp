/*
 * Deletes a saved day's row inside writeUnderLock's frame and gives back the hours of the
 * distributions the stored row held, committing only when every counter change applies.
 */
#include "DayDelete.h"

#include "DayCounters.h"
#include "DayWrite.h"
#include "WriteTransaction.h"

namespace timetable {

Outcome deleteDay(Tdm &dm, const Day &day)
{
    if (day.isNew())
        return Outcome::refused(kNoDayToDelete);
    return writeUnderLock(dm, day, [&day](WriteTransaction &write, const SlotDistributions &stored) {
        write.execute(QStringLiteral("DELETE FROM f20orario WHERE id=?"), {*day.dayId});
        // Comparing the stored slots with none gives each distribution minus its slots; any result
        // held back returns before commit, so nothing is deleted.
        if (const auto held = applyCounterChanges(write, netChanges(stored, {})))
            return Outcome::failed(heldDistributionReason(*held, readDistributions(write, distributionsOf(stored))));
        write.commit();
        return Outcome::done(day.dayId);
    });
}

} // namespace timetable
