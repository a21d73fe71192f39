/*
 * Checks every stored slot time in three places: the organisation row, each course and each saved
 * day, with one query each through ReadSnapshot::forEachRow. Each query puts its time columns
 * last, after a fixed number of naming columns, so findUnreadable walks the row from that offset.
 * It reports each non-blank time that parseSlotTime rejects, under a label naming its owner.
 * Findings come in query order: organisation, then courses by code and id, then days by date and
 * id.
 */
#include "SlotTimeFindings.h"

#include "DateText.h"
#include "ReadSnapshot.h"
#include "SlotColumns.h"
#include "SlotTime.h"
#include "TimetableDay.h"

#include <QStringList>

namespace integrity {

namespace {

// The twelve time columns, joined for a select: "ora1, …" of the
// organisation and the courses, "o.h1_ora, …" of the saved days.
QString timeColumns(bool days)
{
    // The days are read under the alias o, so their columns need the "o." prefix; the organisation
    // and course queries use plain oraN.
    QStringList columns;
    for (int n = 1; n <= timetable::kSlotCount; ++n)
        columns << (days ? QStringLiteral("o.") + timetable::slotColumn(n, QStringLiteral("ora"))
                         : QStringLiteral("ora%1").arg(n));
    return columns.join(QStringLiteral(", "));
}

// One finding for each time of the row (from column `first` on) that is
// neither blank nor readable, named by `owner`.
void findUnreadable(const QVariantList &row, int first, const QString &owner, QList<Finding> &found)
{
    for (int n = 1; n <= timetable::kSlotCount; ++n) {
        // first is where slot 1's time sits in the row: 0 for the organisation, 2 after id and
        // sigla_cso for a course, 3 after id, data and sigla_cso for a day.
        const QString time = row.at(first + n - 1).toString();
        // Whitespace-only counts as blank and is not reported; the text quoted in the finding is
        // trimmed as well.
        if (time.trimmed().isEmpty() || parseSlotTime(time))
            continue;
        found << Finding{Kind::SlotTimes, QStringLiteral("%1: orario della %2ª ora non leggibile: «%3»")
                                              .arg(owner, QString::number(n), time.trimmed())};
    }
}

} // namespace

QList<Finding> slotTimeFindings(ReadSnapshot &read)
{
    QList<Finding> found;
    read.forEachRow(QStringLiteral("select %1 from f01ente").arg(timeColumns(false)), {},
                    [&](const QVariantList &row) { findUnreadable(row, 0, QStringLiteral("Ente"), found); });
    read.forEachRow(QStringLiteral("select id, sigla_cso, %1 from f12corsi order by sigla_cso, id")
                        .arg(timeColumns(false)),
                    {}, [&](const QVariantList &row) {
                        findUnreadable(row, 2,
                                       QStringLiteral("Corso %1 (id %2)")
                                           .arg(row.at(1).toString().trimmed(), row.at(0).toString()),
                                       found);
                    });
    // The left join keeps days whose course row is gone; their course code then prints empty
    // instead of the day being dropped.
    read.forEachRow(QStringLiteral("select o.id, o.data, c.sigla_cso, %1 from f20orario o "
                                   "left join f12corsi c on c.id = o.id_cor order by o.data, o.id")
                        .arg(timeColumns(true)),
                    {}, [&](const QVariantList &row) {
                        findUnreadable(row, 3,
                                       QStringLiteral("Giorno %1, corso %2 (orario id %3)")
                                           .arg(dateText(row.at(1).toDate()), row.at(2).toString().trimmed(),
                                                row.at(0).toString()),
                                       found);
                    });
    return found;
}

} // namespace integrity
