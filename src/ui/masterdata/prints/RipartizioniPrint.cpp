// "Stampa Ripartizioni": the distributions list, each unit closed by its
// distributions' planned hours against the unit's, a page per course when
// asked for.

#include "PlanningPrints.h"

#include "HoursTotal.h"
#include "ListPrint.h"

namespace {

// Ten columns read from the distribution rows, with "q_ente5" as the heading item. The residual
// hours sit beside the planned and assigned ones.
ElencoDaStampare elencoRipartizioni()
{
    ElencoDaStampare elenco;
    elenco.definition.name = QStringLiteral("Ripartizioni Unità Didattiche");
    elenco.definition.title = QStringLiteral("RIPARTIZIONI UNITÀ DIDATTICHE");
    elenco.definition.columns = {
        {QStringLiteral("Corso"), QStringLiteral("corso"), 1.8},
        {QStringLiteral("Materia"), QStringLiteral("materia"), 1.6},
        {QStringLiteral("NUD"), QStringLiteral("nud"), 0.8, Qt::AlignHCenter},
        {QStringLiteral("Docente"), QStringLiteral("docente"), 3.2},
        {QStringLiteral("Ore: Prev."), QStringLiteral("ore_previste"), 1.5, Qt::AlignHCenter},
        {QStringLiteral("Ass."), QStringLiteral("ore_assegnate"), 0.8, Qt::AlignHCenter},
        {QStringLiteral("Res."), QStringLiteral("ore_residue"), 0.8, Qt::AlignHCenter},
        {QStringLiteral("Descrizione Unità Didattica"), QStringLiteral("descrizione_unita"), 6.5},
        {QStringLiteral("Dal"), QStringLiteral("data_dal"), 1.7},
        {QStringLiteral("al"), QStringLiteral("data_al"), 1.7},
    };
    elenco.headingItem = QStringLiteral("q_ente5");
    return elenco;
}

} // namespace

// The report is built first and the groups are appended afterwards, so they are added on top of
// the list that elencoReport returns. When a page per course is asked for, the course group goes
// in before the unit total group, just as stampaUnita always does it.
reports::Report stampaRipartizioni(const Dataset &distributions, const std::function<int(qint64 idUni)> &unitHours,
                                   bool pageBreakPerUnit, const QString &heading)
{
    reports::Report report = elencoReport(distributions, elencoRipartizioni(), heading);
    // The total groups by "id_uni" and adds up "ore_previste"; unitHours supplies the unit's own
    // hours for the figure after " / ". The lambda names the line: a row with sigla_modulo "M2"
    // and nud "3" gives "Modulo M2, U.D. 3". The two-argument arg fills %1 and %2 in one pass, so
    // a "%" inside a code is not substituted again.
    const TotaleOre totale{QStringLiteral("id_uni"), QStringLiteral("tot_rud"),
                           QStringLiteral("Tot. ore previste Rip. Unità Didattica"), QStringLiteral("q_tot_ore_ud"),
                           QStringLiteral("ore_previste"), unitHours, [](const reports::RowRef &row) {
                               return QStringLiteral("Modulo %1, U.D. %2")
                                   .arg(row.text(QStringLiteral("sigla_modulo")), row.text(QStringLiteral("nud")));
                           }};
    if (pageBreakPerUnit)
        report.body.groups.push_back(reports::Group::onField(QStringLiteral("id_cor")).startingNewPage());
    // The group gets the content width of the report's own format, so it is computed after
    // elencoReport has set that format.
    report.body.groups.push_back(gruppoConTotaleOre(totale, report.format.contentWidth()));
    return report;
}
