#include "DaySave.h"

#include "DayClashes.h"
#include "DayCounters.h"
#include "DayRow.h"
#include "DayWrite.h"
#include "WriteTransaction.h"

namespace timetable {

namespace {

const QString &insertSql()
{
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
    values << *day.dayId;
    write.execute(updateSql(), values);
    return *day.dayId;
}

// The checks that need the transaction's view of other workstations' work.
QString checkAgain(WriteTransaction &write, const Day &day, const SlotDistributions &before,
                   const Distributions &known)
{
    const fb::Rows sameDate = daysOn(write, day.date);
    QString notice = duplicateDateNotice(sameDate, day);
    if (notice.isEmpty())
        notice = clashNotice(sameDate, day);
    if (notice.isEmpty())
        notice = plannedHoursNotice(day, before, known);
    return notice;
}

} // namespace

Outcome saveDay(Tdm &dm, const Day &day)
{
    QString notice = requiredDataNotice(day);
    if (notice.isEmpty())
        notice = dayTimesNotice(day);
    if (notice.isEmpty())
        notice = tooLongNotice(day);
    if (!notice.isEmpty())
        return Outcome::refused(notice);
    return writeUnderLock(dm, day, [&day](WriteTransaction &write, const SlotDistributions &before) {
        const SlotDistributions after = placedIn(day);
        const Distributions known = readDistributions(write, distributionsOf(after, before));
        const QString notice = checkAgain(write, day, before, known);
        if (!notice.isEmpty())
            return Outcome::refused(notice);
        const qint64 id = writeRow(write, day);
        if (const auto held = applyCounterChanges(write, netChanges(before, after)))
            return Outcome::failed(heldDistributionReason(*held, known));
        write.commit();
        return Outcome::done(id);
    });
}

} // namespace timetable
