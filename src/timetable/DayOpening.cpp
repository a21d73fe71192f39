/*
 * Opens a saved day for editing: takes lock 1 on its f20orario row, then reads the row through the
 * editor's list query and fills an OpenedDay, slots included, with readSlots. When the row is
 * missing, the lock just taken is ended again, so a Gone result leaves this row unlocked.
 */
#include "DayOpening.h"

#include "Dataset.h"
#include "DateText.h"
#include "DayRead.h"
#include "SlotColumns.h"
#include "Tdm.h"

namespace timetable {

DayOpening openSavedDay(Tdm &dm, qint64 dayId)
{
    DayOpening opening;
    if (!dm.blocca(1, QStringLiteral("f20orario"), QVariant(dayId))) {
        opening.result = DayOpening::Result::Locked;
        return opening;
    }
    // Read only once the lock is held, so the values are those stored now, not the list's.
    dm.query.run(dm.sql.sql_ora + QStringLiteral(" AND f20orario.id=?"), {dayId});
    const fb::Rows stored = dm.query.rows();
    dm.query.close();
    if (stored.isEmpty()) {
        // Ends the lock taken above, since there is no row to edit.
        dm.fine_blocco(QStringLiteral("1"));
        opening.result = DayOpening::Result::Gone;
        return opening;
    }
    auto value = [&stored](const QString &column) { return stored.value(0, column); };
    opening.result = DayOpening::Result::Opened;
    Day &day = opening.opened.day;
    day.dayId = idOf(value(QStringLiteral("id")));
    day.date = value(QStringLiteral("data")).toDate();
    day.weekday = day.date.isValid() ? giorno_settimana(day.date) : QString();
    day.courseId = idOf(value(QStringLiteral("id_cor")));
    day.courseCode = Dataset::displayText(value(QStringLiteral("SIGLA_CORSO")));
    opening.opened.courseDescription = Dataset::displayText(value(QStringLiteral("DESCR_CORSO")));
    readSlots(stored, 0, day);
    // A null time column means the row was saved without that slot's time, so the screen keeps its
    // own there.
    for (int n = 1; n <= kSlotCount; ++n)
        opening.opened.takesStoredTime.at(std::size_t(n - 1)) =
            n <= kRequiredTimes || !value(slotColumn(n, QStringLiteral("ora"))).isNull();
    return opening;
}

} // namespace timetable
