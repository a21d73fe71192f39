/*
 * Builds the print page's sheet tabs: lists of courses, trainers and rooms, a heading sheet, a
 * notes list and a logo sheet. Each list tab is a DatasetGrid over one of dm's datasets, and its
 * rowClicked goes to a matching CellClick slot. The course, trainer and room slots go through
 * offri. offri asks rigaCorrente for the current row, converted by the timetable helpers, and
 * emits filtroScelto only when there is one. The notes list instead emits notaScelta with the
 * row's "nota" text.
 */
#include "PrintSheets.h"

#include "DatasetGrid.h"
#include "HeadingSheet.h"
#include "LogoSheet.h"
#include "PageWidgets.h"
#include "Tdm.h"

#include <QVBoxLayout>

namespace {

// Maps a filter to the dataset its list shows. Room, and any value the switch does not name, falls
// through to dm->t_str, the same rule mostraElenco and elenco use.
Dataset &listOf(PrintFilter filter)
{
    switch (filter) {
    case PrintFilter::Course:
        return dm->t_cor;
    case PrintFilter::Trainer:
        return dm->t_doc;
    case PrintFilter::Room:
        break;
    }
    return dm->t_str;
}

} // namespace

PrintSheets::PrintSheets(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("pgc_sta"));
    // Each list tab is a named page holding one DatasetGrid laid out vertically and appended as a
    // tab. The page and the grid come back through the reference parameters, so the members are
    // set before the connects below use them.
    auto listSheet = [this](QWidget *&page, DatasetGrid *&grid, const QString &pageName, const QString &gridName,
                            Dataset &list, const QString &caption) {
        page = namedPage(pageName, this);
        grid = new DatasetGrid(gridName, list, DatasetGrid::Activation::ClickOrEnter, page);
        (new QVBoxLayout(page))->addWidget(grid);
        addTab(page, caption);
    };
    // The tabs appear in call order: courses, trainers, rooms, heading, notes, logos.
    listSheet(p_cor_sta, SMDBGrid5, QStringLiteral("p_cor_sta"), QStringLiteral("SMDBGrid5"), dm->t_cor,
              QStringLiteral("Corsi"));
    listSheet(p_doc_sta, SMDBGrid2, QStringLiteral("p_doc_sta"), QStringLiteral("SMDBGrid2"), dm->t_doc,
              QStringLiteral("Docenti"));
    listSheet(p_str_sta, SMDBGrid3, QStringLiteral("p_str_sta"), QStringLiteral("SMDBGrid3"), dm->t_str,
              QStringLiteral("Strutture / Aule"));
    p_age_sta = new HeadingSheet(this);
    addTab(p_age_sta, QStringLiteral("Intestazione Stampa"));
    listSheet(p_note_sta, SMDBGrid1, QStringLiteral("p_note_sta"), QStringLiteral("SMDBGrid1"), dm->t_note,
              QStringLiteral("Note"));
    p_loghi_sta = new LogoSheet(this);
    addTab(p_loghi_sta, QStringLiteral("Loghi"));
    // The grids exist only after the listSheet calls above, so these connections must stay after
    // them.
    connect(SMDBGrid5, &DatasetGrid::rowClicked, this, &PrintSheets::SMDBGrid5CellClick);
    connect(SMDBGrid2, &DatasetGrid::rowClicked, this, &PrintSheets::SMDBGrid2CellClick);
    connect(SMDBGrid3, &DatasetGrid::rowClicked, this, &PrintSheets::SMDBGrid3CellClick);
    connect(SMDBGrid1, &DatasetGrid::rowClicked, this, &PrintSheets::SMDBGrid1CellClick);
}

void PrintSheets::mostraElenco(PrintFilter filter)
{
    // Course picks p_cor_sta and Trainer picks p_doc_sta; Room and anything else picks p_str_sta,
    // matching listOf.
    setCurrentWidget(filter == PrintFilter::Course ? p_cor_sta : filter == PrintFilter::Trainer ? p_doc_sta : p_str_sta);
}

void PrintSheets::mostraIntestazione()
{
    setCurrentWidget(p_age_sta);
}

void PrintSheets::mostraNote()
{
    setCurrentWidget(p_note_sta);
}

void PrintSheets::mostraLoghi()
{
    setCurrentWidget(p_loghi_sta);
}

DatasetGrid *PrintSheets::elenco(PrintFilter filter) const
{
    return filter == PrintFilter::Course ? SMDBGrid5 : filter == PrintFilter::Trainer ? SMDBGrid2 : SMDBGrid3;
}

std::optional<timetable::FiltroScelto> PrintSheets::rigaCorrente(PrintFilter filter) const
{
    const Dataset &list = listOf(filter);
    // An empty dataset, or one whose current row is -1, yields nothing, so offri emits no
    // filtroScelto.
    if (list.isEmpty() || list.currentRow() < 0)
        return std::nullopt;
    switch (filter) {
    case PrintFilter::Course:
        return timetable::corsoScelto(list.rows(), list.currentRow());
    case PrintFilter::Trainer:
        return timetable::formatoreScelto(list.rows(), list.currentRow());
    case PrintFilter::Room:
        break;
    }
    // Room reaches here through the break above. Each helper gets the whole row set and the
    // current row index and builds the chosen value from them.
    return timetable::strutturaScelta(list.rows(), list.currentRow());
}

void PrintSheets::offri(PrintFilter filter)
{
    // A click on an empty list, or on one without a current row, is ignored.
    if (const std::optional<timetable::FiltroScelto> value = rigaCorrente(filter))
        emit filtroScelto(filter, *value);
}

void PrintSheets::SMDBGrid5CellClick()
{
    offri(PrintFilter::Course);
}

void PrintSheets::SMDBGrid2CellClick()
{
    offri(PrintFilter::Trainer);
}

void PrintSheets::SMDBGrid3CellClick()
{
    offri(PrintFilter::Room);
}

void PrintSheets::SMDBGrid1CellClick()
{
    // Uses the same guard as rigaCorrente: no note is emitted without a current row; otherwise the
    // current row's "nota" field is emitted as text.
    if (dm->t_note.isEmpty() || dm->t_note.currentRow() < 0)
        return;
    emit notaScelta(dm->t_note.text(QStringLiteral("nota")));
}
