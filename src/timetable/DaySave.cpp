/*
 * Saves a day: the content checks run first, outside any transaction; then, inside writeUnderLock,
 * the day's checks run again on committed data, the row is written by INSERT or UPDATE and each
 * distribution's net change of assigned hours is applied before one commit.
 */
#include "DaySave.h"

#include "DayCounters.h"
#include "DayRow.h"
#include "DayWrite.h"
#include "WriteTransaction.h"

namespace timetable {

namespace {

const QString &insertSql()
{
    // Built once, one mark per dayColumns() entry; RETURNING id gives the new row's id from the
    // same statement.
    static const QString sql = [] {
        QStringList marks;
        for (int i = 0; i < dayColumns().size(); ++i)
            marks << QStringLiteral("?");
        return QStringLiteral("INSERT INTO f20orario (") + dayColumns().join(QStringLiteral(", "))
            + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(") RETURNING id");
    }();
    return sql;
}

const QString &updateSql()
{
    static const QString sql = [] {
        QStringList sets;
        for (const QString &column : dayColumns())
            sets << column + QStringLiteral("=?");
        return QStringLiteral("UPDATE f20orario SET ") + sets.join(QStringLiteral(", "))
            + QStringLiteral(" WHERE id=?");
    }();
    return sql;
}

// Writes the row; returns its id.
qint64 writeRow(WriteTransaction &write, const Day &day)
{
    QVariantList values = dayValues(day);
    if (day.isNew())
        return write.select(insertSql(), values).value(0, 0).toLongLong();
    // The id goes last, for the WHERE id=? after every SET mark.
    values << *day.dayId;
    write.execute(updateSql(), values);
    return *day.dayId;
}

} // namespace

Outcome saveDay(Tdm &dm, const Day &day)
{
    if (const QString notice = contentNotice(day); !notice.isEmpty())
        return Outcome::refused(notice);
    return writeUnderLock(dm, day, [&day](WriteTransaction &write, const SlotDistributions &before) {
        // The same chain as before the user confirmed, on what is committed now.
        const DayUnderSave read = readDayUnderSave(write, day, before);
        if (const QString notice = dayNotice(read); !notice.isEmpty())
            return Outcome::refused(notice);
        const qint64 id = writeRow(write, day);
        // before holds what the row held when read in this transaction and placedIn what the day
        // places; their net change is what each counter moves. A held distribution returns before
        // commit, so the written row is not kept.
        if (const auto held = applyCounterChanges(write, netChanges(before, placedIn(day))))
            return Outcome::failed(heldDistributionReason(*held, read.known));
        write.commit();
        return Outcome::done(id);
    });
}

} // namespace timetable
