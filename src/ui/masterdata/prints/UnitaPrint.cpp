// "Stampa Unità Didattiche": the units list, a page per course, each module
// closed by its units' hours against the module's.

#include "PlanningPrints.h"

#include "HoursTotal.h"
#include "ListPrint.h"

namespace {

// Seven columns of unit rows, with "q_ente7" as the heading item. The planned hours come last, and
// they are the field that the module total adds up.
ElencoDaStampare elencoUnita()
{
    ElencoDaStampare elenco;
    elenco.definition.name = QStringLiteral("Elenco Unità Didattiche");
    elenco.definition.title = QStringLiteral("ELENCO UNITÀ DIDATTICHE");
    elenco.definition.columns = {
        {QStringLiteral("Corso"), QStringLiteral("corso"), 2},
        {QStringLiteral("Materia"), QStringLiteral("materia"), 4.5},
        {QStringLiteral("N° UD"), QStringLiteral("n_ud"), 1, Qt::AlignHCenter},
        {QStringLiteral("Descrizione"), QStringLiteral("descrizione"), 8},
        {QStringLiteral("Dal"), QStringLiteral("dal"), 1.7},
        {QStringLiteral("Al"), QStringLiteral("al"), 1.7},
        {QStringLiteral("Ore Prev."), QStringLiteral("ore_previste"), 1.3, Qt::AlignHCenter},
    };
    elenco.headingItem = QStringLiteral("q_ente7");
    return elenco;
}

} // namespace

// Unlike the distributions print, the page break per course here is always on. The module total
// groups by "id_mod", and moduleHours gives the module's own hours for the figure after " / ".
reports::Report stampaUnita(const Dataset &units, const std::function<int(qint64 idMod)> &moduleHours,
                            const QString &heading)
{
    reports::Report report = elencoReport(units, elencoUnita(), heading);
    const TotaleOre totale{QStringLiteral("id_mod"), QStringLiteral("tot_uni"),
                           QStringLiteral("Tot. ore previste Unità Didattiche"), QStringLiteral("q_tot_ore_uni"),
                           QStringLiteral("ore_previste"), moduleHours,
                           [](const reports::RowRef &row) { return QStringLiteral("Modulo ") + row.text(QStringLiteral("modulo")); }};
    // The course group is pushed before the module total group, the same order stampaRipartizioni
    // uses when it breaks per course.
    report.body.groups.push_back(reports::Group::onField(QStringLiteral("id_cor")).startingNewPage());
    report.body.groups.push_back(gruppoConTotaleOre(totale, report.format.contentWidth()));
    return report;
}
