// "Stampa Moduli": the modules list, a page per course, each course closed
// by its modules' hours against the course's.

#include "PlanningPrints.h"

#include "HoursTotal.h"
#include "ListPrint.h"

namespace {

// The list's definition: eight columns, each with its relative width, and q_ente6 as the heading
// item.
ElencoDaStampare elencoModuli()
{
    ElencoDaStampare elenco;
    elenco.definition.name = QStringLiteral("Elenco Moduli");
    elenco.definition.title = QStringLiteral("ELENCO MODULI");
    elenco.definition.columns = {
        {QStringLiteral("Sigla"), QStringLiteral("sigla"), 2},
        {QStringLiteral("Sigla Corso"), QStringLiteral("sigla_corso"), 2},
        {QStringLiteral("Materia"), QStringLiteral("materia"), 4.5},
        {QStringLiteral("Ore Prev."), QStringLiteral("ore_previste"), 1.3, Qt::AlignHCenter},
        {QStringLiteral("Dal"), QStringLiteral("dal"), 1.7},
        {QStringLiteral("Al"), QStringLiteral("al"), 1.7},
        {QStringLiteral("QUD"), QStringLiteral("qud"), 1, Qt::AlignHCenter},
        {QStringLiteral("Descrizione"), QStringLiteral("descrizione"), 6},
    };
    elenco.headingItem = QStringLiteral("q_ente6");
    return elenco;
}

} // namespace

// Rows are grouped by id_cor and each course starts a new page. Its footer shows the modules'
// summed hours against courseHours(id_cor).
reports::Report stampaModuli(const Dataset &modules, const std::function<int(qint64 idCor)> &courseHours,
                             const QString &heading)
{
    reports::Report report = elencoReport(modules, elencoModuli(), heading);
    // The fields follow TotaleOre's order. parentName is left empty, so the footer shows no course
    // name.
    const TotaleOre totale{QStringLiteral("id_cor"), QStringLiteral("tot_mod"),
                           QStringLiteral("Tot. ore previste Moduli"), QStringLiteral("q_tot_ore_mod"),
                           QStringLiteral("ore_previste"), courseHours};
    // The footer takes the page's content width.
    report.body.groups.push_back(gruppoConTotaleOre(totale, report.format.contentWidth()).startingNewPage());
    return report;
}
