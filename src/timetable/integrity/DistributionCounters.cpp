/*
 * Reads each distribution's stored counters and the number of slots that hold it, and derives what
 * the counters should be. The slot count comes from one grouped query over a union of per-slot
 * selects. It is kept in a hash by id and joined in C++ with the distribution rows, which also
 * supply the parts of the label.
 */
#include "DistributionCounters.h"

#include "PlanningRules.h"
#include "SlotColumns.h"
#include "TimetableDay.h"

#include <QHash>

namespace integrity {

namespace {

std::optional<int> intOf(const QVariant &v)
{
    // A NULL column stays empty instead of turning into 0.
    return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
}

// Each slot that holds a distribution, once per slot, over all days.
QString slotsHoldingSql()
{
    QStringList branches;
    // One branch per slot column. Union all keeps duplicates, so a distribution held by three
    // slots of one day counts 3.
    for (int n = 1; n <= timetable::kSlotCount; ++n)
        branches << QStringLiteral("select %1 AS id_rud from f20orario where %1 is not null")
                        .arg(timetable::slotColumn(n, QStringLiteral("id_rud")));
    return branches.join(QStringLiteral(" union all "));
}

} // namespace

std::optional<int> DistributionCounters::rightRemaining() const
{
    // Without planned hours there are no remaining hours, whatever the slots hold.
    if (!hprev)
        return std::nullopt;
    return planning::remainingHours(*hprev, rightAssigned());
}

bool DistributionCounters::sound() const
{
    // Compares optionals. A NULL hassegn never equals the slot count, so it is always unsound; a
    // NULL hresto is sound only when hprev is NULL too.
    return hassegn == rightAssigned() && hresto == rightRemaining();
}

QList<DistributionCounters> readCounters(const Select &select)
{
    // The slots are counted on their own and joined here: joined in SQL,
    // the server sorts the grouped counts again for every distribution
    // (minutes on a large timetable, against a fraction of a second).
    QHash<qint64, int> held;
    const fb::Rows counted = select(QStringLiteral("select id_rud, count(*) AS n from (") + slotsHoldingSql()
                                        + QStringLiteral(") group by id_rud"),
                                    {});
    for (int r = 0; r < counted.rowCount(); ++r)
        held.insert(counted.value(r, 0).toLongLong(), counted.value(r, 1).toInt());
    const fb::Rows rows = select(
        QStringLiteral("select r.id, r.hprev, r.hassegn, r.hresto, u.n_ud, m.sigla_mod, "
                             "c.sigla_cso, d.nominativo from f13rip_ud r "
                             "left join f17unita u on u.id = r.id_uni "
                             "left join f16moduli m on m.id = u.id_mod "
                             "left join f12corsi c on c.id = m.id_cor "
                             "left join f07docenti d on d.id = r.id_doc order by r.id"),
        {});
    QList<DistributionCounters> list;
    for (int r = 0; r < rows.rowCount(); ++r) {
        DistributionCounters c;
        c.id = rows.value(r, QStringLiteral("id")).toLongLong();
        c.hprev = intOf(rows.value(r, QStringLiteral("hprev")));
        c.hassegn = intOf(rows.value(r, QStringLiteral("hassegn")));
        c.hresto = intOf(rows.value(r, QStringLiteral("hresto")));
        // A distribution held by no slot is absent from the hash and counts 0.
        c.slotCount = held.value(c.id, 0);
        // The left joins leave missing parts NULL, and those show as empty text in the label.
        c.label = QStringLiteral("[%1 - %2] (corso %3, docente %4)")
                      .arg(rows.value(r, QStringLiteral("n_ud")).toString(),
                           rows.value(r, QStringLiteral("sigla_mod")).toString(),
                           rows.value(r, QStringLiteral("sigla_cso")).toString(),
                           rows.value(r, QStringLiteral("nominativo")).toString());
        list << c;
    }
    return list;
}

QString counterText(const std::optional<int> &value)
{
    return value ? QString::number(*value) : QStringLiteral("vuoto");
}

} // namespace integrity
