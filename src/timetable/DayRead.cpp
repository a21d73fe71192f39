/*
 * Reads a saved day back from f20orario, joined to its course for the code, and lists a course's
 * day ids in a date range. Both run on dm.query and close it before returning, so the shared query
 * is free for the next caller.
 */
#include "DayRead.h"

#include "DateText.h"
#include "SlotColumns.h"
#include "Tdm.h"

#include <QStringList>

namespace timetable {

namespace {

const QString &selectDay()
{
    // Built once on first call from allSlotColumns, so the select holds every column readSlots
    // looks up.
    static const QString sql = [] {
        QStringList columns{QStringLiteral("f20orario.id"), QStringLiteral("f20orario.data"),
                            QStringLiteral("f20orario.id_cor"), QStringLiteral("f12corsi.sigla_cso")};
        columns += allSlotColumns(QStringLiteral("f20orario."));
        return QStringLiteral("select ") + columns.join(QStringLiteral(", "))
            + QStringLiteral(" from f20orario LEFT JOIN f12corsi ON f20orario.id_cor=f12corsi.id "
                             "WHERE f20orario.id=?");
    }();
    return sql;
}

} // namespace

std::optional<Day> readDay(Tdm &dm, qint64 dayId)
{
    dm.query.run(selectDay(), {dayId});
    const fb::Rows rows = dm.query.rows();
    dm.query.close();
    // No row means the day is gone; the query is already closed.
    if (rows.isEmpty())
        return std::nullopt;
    Day day;
    day.dayId = dayId;
    day.courseId = idOf(rows.value(0, QStringLiteral("id_cor")));
    // With the LEFT JOIN, a day whose course row is gone still reads, its null code giving an
    // empty string.
    day.courseCode = rows.value(0, QStringLiteral("sigla_cso")).toString();
    day.date = rows.value(0, QStringLiteral("data")).toDate();
    // An invalid or null date leaves the weekday empty rather than computing it.
    day.weekday = day.date.isValid() ? giorno_settimana(day.date) : QString();
    readSlots(rows, 0, day);
    return day;
}

QList<qint64> daysOfCourse(Tdm &dm, qint64 courseId, const QDate &from, const QDate &to)
{
    dm.query.run(QStringLiteral("select id from f20orario WHERE id_cor=? AND data>=? AND data<=? ORDER BY data"),
                 {courseId, from, to});
    QList<qint64> ids;
    for (int r = 0; r < dm.query.rows().rowCount(); ++r)
        ids << dm.query.rows().value(r, 0).toLongLong();
    dm.query.close();
    return ids;
}

} // namespace timetable
