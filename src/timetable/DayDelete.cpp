#include "DayDelete.h"

#include "DayCounters.h"
#include "DayWrite.h"
#include "FbError.h"
#include "Tdm.h"
#include "WriteTransaction.h"

namespace timetable {

Outcome deleteDay(Tdm &dm, const Day &day)
{
    if (day.isNew())
        return Outcome::refused(kNoDayToDelete);

    dm.fine_blocco(QStringLiteral("1"));
    try {
        WriteTransaction write(dm);
        if (!write.take(QStringLiteral("f20orario"), *day.dayId))
            return Outcome::locked();
        if (!takeTimetableTurn(write))
            return Outcome::failed(kTimetableBusy);
        const auto stored = storedIn(write, *day.dayId);
        if (!stored)
            return Outcome::refused(kDayGoneOnDelete);

        write.execute(QStringLiteral("DELETE FROM f20orario WHERE id=?"), {*day.dayId});
        if (const auto held = applyCounterChanges(write, netChanges(*stored, {})))
            return Outcome::failed(
                heldDistributionReason(*held, readDistributions(write, distributionsOf(*stored))));
        write.commit();
        return Outcome::done(day.dayId);
    } catch (const fb::Error &e) {
        return outcomeOf(e);
    }
}

} // namespace timetable
