#include "DaySave.h"

#include "DayClashes.h"
#include "DayCounters.h"
#include "DayRow.h"
#include "DayWrite.h"
#include "FbError.h"
#include "Tdm.h"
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
        notice = tooLongNotice(day);
    if (!notice.isEmpty())
        return Outcome::refused(notice);

    dm.fine_blocco(QStringLiteral("1"));
    try {
        WriteTransaction write(dm);
        if (!day.isNew() && !write.take(QStringLiteral("f20orario"), *day.dayId))
            return Outcome::locked();
        if (!takeTimetableTurn(write))
            return Outcome::failed(kTimetableBusy);

        // The hours the row holds now are the ones to give back.
        SlotDistributions before;
        if (!day.isNew()) {
            const auto stored = storedIn(write, *day.dayId);
            if (!stored)
                return Outcome::refused(kDayGoneOnSave);
            before = *stored;
        }
        const SlotDistributions after = placedIn(day);
        const Distributions known = readDistributions(write, distributionsOf(after, before));
        notice = checkAgain(write, day, before, known);
        if (!notice.isEmpty())
            return Outcome::refused(notice);

        const qint64 id = writeRow(write, day);
        if (const auto held = applyCounterChanges(write, netChanges(before, after)))
            return Outcome::failed(heldDistributionReason(*held, known));
        write.commit();
        return Outcome::done(id);
    } catch (const fb::Error &e) {
        return outcomeOf(e);
    }
}

} // namespace timetable
