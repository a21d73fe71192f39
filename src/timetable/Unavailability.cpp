#include "Unavailability.h"

#include "SlotColumns.h"

namespace timetable {

namespace {

// One indexed look-up per candidate: the calendar table is read by the
// candidate's id (NOT EXISTS also ignores calendar rows without an owner,
// which would empty the whole list under NOT IN).
QString freeIn(const QString &table, const QString &ownerColumn, const QString &dateColumn,
               const QString &idColumn, const SlotContext &c, QVariantList &params)
{
    params << c.date << c.weekday;
    return QStringLiteral(" AND NOT EXISTS (select 1 from %1 cal where cal.%2=%3 and (cal.%4=? "
                          "or (cal.%4 is null and cal.giorno=?)) "
                          "and cal.%5='N')")
        .arg(table, ownerColumn, idColumn, dateColumn, slotName(c.slot));
}

} // namespace

QString trainerFree(const QString &idColumn, const SlotContext &c, QVariantList &params)
{
    return freeIn(QStringLiteral("f09stato_doc"), QStringLiteral("id_doc"), QStringLiteral("data_doc"), idColumn,
                  c, params);
}

QString roomFree(const QString &idColumn, const SlotContext &c, QVariantList &params)
{
    return freeIn(QStringLiteral("f03occ_stru"), QStringLiteral("id_lab"), QStringLiteral("data"), idColumn, c,
                  params);
}

} // namespace timetable
