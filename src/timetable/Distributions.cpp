/*
 * Loads, inside a write transaction, the planned and assigned hours of given distributions from
 * f13rip_ud, with the unit number and module code through its unit, keyed by distribution id.
 */
#include "Distributions.h"

#include "BoundValues.h"
#include "WriteTransaction.h"

namespace timetable {

QString Distribution::label() const
{
    return QLatin1Char('[') + nud + QStringLiteral(" - ") + siglaModulo + QLatin1Char(']');
}

Distributions readDistributions(WriteTransaction &write, const QList<qint64> &ids)
{
    Distributions result;
    // No ids means no query, since an IN list needs at least one value.
    if (ids.isEmpty())
        return result;
    const QVariantList params = boundIds(ids);
    // The LEFT JOINs keep a distribution whose unit or module is gone; its number and module code
    // then read as empty texts.
    const fb::Rows rows = write.select(
        QStringLiteral("select f13rip_ud.id, f13rip_ud.hprev, f13rip_ud.hassegn, f17unita.n_ud as nud, "
                       "f16moduli.sigla_mod as sigla_modulo from f13rip_ud "
                       "LEFT JOIN f17unita ON f13rip_ud.id_uni=f17unita.id "
                       "LEFT JOIN f16moduli ON f17unita.id_mod=f16moduli.id WHERE f13rip_ud.id IN (")
            + boundMarks(ids.size()) + QLatin1Char(')'),
        params);
    for (int r = 0; r < rows.rowCount(); ++r) {
        Distribution d;
        d.hprev = rows.value(r, QStringLiteral("hprev")).toLongLong();
        d.hassegn = rows.value(r, QStringLiteral("hassegn")).toLongLong();
        d.nud = rows.value(r, QStringLiteral("nud")).toString();
        d.siglaModulo = rows.value(r, QStringLiteral("sigla_modulo")).toString();
        // Keyed by id, so an id with no row is simply absent.
        result.insert(rows.value(r, QStringLiteral("id")).toLongLong(), d);
    }
    return result;
}

} // namespace timetable
