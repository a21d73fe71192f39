/*
 * Holds the fixed list of slot columns that point into other tables, and builds the SQL and
 * wording that the integrity sweeps over the saved days share. filledSlots turns every numbered
 * slot column of one suffix into a single union query, so a sweep gets one row per filled slot.
 * slotText and dayName turn those rows back into the words of a finding.
 */
#include "SlotReferences.h"

#include "DateText.h"
#include "SlotColumns.h"
#include "TimetableDay.h"

#include <QStringList>

namespace integrity {

const QList<SlotReference> &slotReferences()
{
    // Function-local static built on first use and returned by reference, so callers may keep the
    // reference. Only the distribution entry has no name column.
    static const QList<SlotReference> references{
        {"id_rud", "f13rip_ud", nullptr, "la ripartizione"},
        {"id_mod", "f16moduli", "sigla_mod", "il modulo"},
        {"id_mat", "f04materie", "sigla_mat", "la materia"},
        {"id_doc", "f07docenti", "nominativo", "il docente"},
        {"id_str", "f02strutture", "sigla_lab", "l'aula"},
        {"id_tut", "f07docenti", "nominativo", "il tutor"},
        {"id_codoc", "f07docenti", "nominativo", "il co-docente"},
    };
    return references;
}

const SlotReference &referenceOf(const QString &suffix)
{
    for (const SlotReference &ref : slotReferences())
        if (suffix == QLatin1String(ref.suffix))
            return ref;
    // An unknown suffix falls back to the first entry, the distribution, rather than failing;
    // callers are required to pass a known one.
    return slotReferences().front();
}

QString filledSlots(const QString &suffix)
{
    QStringList branches;
    // One select per slot n, renaming its column to rif and tagging it with n as ora. "union all"
    // skips the duplicate removal a plain union would do, which these rows never need because ora
    // differs between branches.
    for (int n = 1; n <= timetable::kSlotCount; ++n) {
        const QString column = timetable::slotColumn(n, suffix);
        branches << QStringLiteral("select id AS id_ora, data, id_cor, %1 AS ora, %2 AS rif from f20orario "
                                   "where %2 is not null")
                        .arg(n)
                        .arg(column);
    }
    return branches.join(QStringLiteral(" union all "));
}

QString slotText(int slot)
{
    return QStringLiteral("%1ª ora").arg(slot);
}

QString dayName(const fb::Rows &rows, int r)
{
    return QStringLiteral("Giorno %1, corso %2 (orario id %3)")
        .arg(dateText(rows.value(r, QStringLiteral("data")).toDate()),
             rows.value(r, QStringLiteral("sigla_cso")).toString(), rows.value(r, QStringLiteral("id_ora")).toString());
}

} // namespace integrity
