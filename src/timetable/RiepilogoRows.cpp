/*
 * Reads the course summary as copied lists, each on its own dataset through readList, after
 * imposta_sql_comuni sets the module's common SQL that the day, unit and distribution queries
 * extend. leggiRiepilogo reads the course row and counts the placed hours over its saved days. It
 * then walks from modules to units to distributions, keying units by module id and distributions
 * by unit id, and finally loads the hours margins as of the given day. The text helpers only
 * format what was read.
 */
#include "RiepilogoRows.h"

#include "ListCopy.h"
#include "SlotColumns.h"
#include "Tdm.h"

namespace timetable {

namespace {

fb::Rows giorniDelCorso(Tdm &module, qint64 idCor)
{
    // Narrows the module's day query to one course, with the oldest day first.
    return readList(module, QStringLiteral("t_ora"), module.sql.sql_ora + QStringLiteral(" AND id_cor=? ORDER BY data"),
                    {idCor});
}

QString dataBreve(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

QString sqlModuliRiepilogo(bool perCorso)
{
    // A subject need not have a category: its modules are listed all the
    // same (with an empty category), never left out of the summary.
    const QString head = QStringLiteral(
        "select sigla_mod as sigla, f12corsi.sigla_cso as sigla_corso, f05cat_materie.descr_cat as categoria, "
        "f04materie.descr_mat as materia, f16moduli.hprev as ore_previste, f16moduli.dal, f16moduli.al, "
        "descr_mod as descrizione, qunidid as QUD, id_mat, id_cor, f16moduli.id from f16moduli "
        "INNER JOIN f04materie ON id_mat=f04materie.id "
        "LEFT JOIN f05cat_materie ON f04materie.id_cat=f05cat_materie.id "
        "INNER JOIN f12corsi ON id_cor=f12corsi.id");
    // The module code, then the id, settle ties, so that two prints agree.
    const QString order = QStringLiteral(" ORDER BY sigla_corso, categoria, materia, sigla, f16moduli.id");
    // With perCorso, the course id is the one bound parameter, and the WHERE goes before the ORDER
    // BY.
    return head + (perCorso ? QStringLiteral(" WHERE id_cor=?") : QString()) + order;
}

int oreSvolte(const fb::Rows &days)
{
    int count = 0;
    for (int r = 0; r < days.rowCount(); ++r)
        for (int n = 1; n <= kSlotCount; ++n)
            if (!days.value(r, slotColumn(n, SlotContent::Unit, SlotColumnKind::Id)).isNull())
                ++count;
    return count;
}

bool haGiorniSalvati(Tdm &module, qint64 idCor)
{
    // The common SQL is set first, because giorniDelCorso builds on sql_ora.
    module.imposta_sql_comuni();
    return !giorniDelCorso(module, idCor).isEmpty();
}

RiepilogoCorso leggiRiepilogo(Tdm &module, qint64 idCor, const QDate &oggi)
{
    module.imposta_sql_comuni();
    RiepilogoCorso out;
    const fb::Rows corso = readList(module, QStringLiteral("t_cor"),
                                    QStringLiteral("select sigla_cso, hprev, data_dal, data_al from f12corsi where id=?"),
                                    {idCor});
    // An unknown course leaves the code, planned hours and period at their defaults.
    if (!corso.isEmpty()) {
        out.sigla = corso.value(0, QStringLiteral("sigla_cso")).toString();
        out.orePreviste = corso.value(0, QStringLiteral("hprev")).toInt();
        out.dal = corso.value(0, QStringLiteral("data_dal")).toDate();
        out.al = corso.value(0, QStringLiteral("data_al")).toDate();
    }
    out.oreSvolte = oreSvolte(giorniDelCorso(module, idCor));
    out.moduli = readList(module, QStringLiteral("t_mod"), sqlModuliRiepilogo(true), {idCor});
    // Both queries are built once and rerun for each module or unit with its id bound.
    const QString sqlUni = module.sql.sql_uni + QStringLiteral(" AND id_mod=? ORDER BY corso, modulo, n_ud, f17unita.id");
    const QString sqlRud = module.sql.sql_rud + QStringLiteral(" AND id_uni=? order by corso, sigla_modulo, nud, docente, f13rip_ud.id");
    for (int m = 0; m < out.moduli.rowCount(); ++m) {
        const qint64 idMod = out.moduli.value(m, QStringLiteral("id")).toLongLong();
        const fb::Rows unita = readList(module, QStringLiteral("t_uni"), sqlUni, {idMod});
        for (int u = 0; u < unita.rowCount(); ++u) {
            const qint64 idUni = unita.value(u, QStringLiteral("id")).toLongLong();
            // Each unit's distributions are stored under the unit's id, and each module's units
            // under the module's id.
            out.ripartizioni[idUni] = readList(module, QStringLiteral("t_rud"), sqlRud, {idUni});
        }
        out.unita[idMod] = unita;
    }
    // Margins are computed as of `oggi`, so the same course read on another day can show other
    // margins.
    out.margini = rules::loadHoursMargins(module, idCor, oggi);
    return out;
}

QString testoTotaleCorso(const RiepilogoCorso &corso)
{
    return QStringLiteral("RIEPILOGO: per il corso \"%1\" sono state effettuate %2 ore sul totale previsto di %3 ore")
        .arg(corso.sigla)
        .arg(corso.oreSvolte)
        .arg(corso.orePreviste);
}

QString testoAnnualita(const RiepilogoCorso &corso)
{
    QStringList parts;
    if (corso.dal.isValid())
        parts << QStringLiteral("dal ") + dataBreve(corso.dal);
    if (corso.al.isValid())
        parts << QStringLiteral("al ") + dataBreve(corso.al);
    // Only the known ends are joined: a start alone gives just "dal" and its date, and neither end
    // gives an empty text.
    return parts.join(QLatin1Char(' '));
}

} // namespace timetable
