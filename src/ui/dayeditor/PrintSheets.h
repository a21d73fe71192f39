#pragma once
// The sheets beside the filters of the page "Stampe": the lists the
// course, trainer and room filters are picked from, the print headings,
// the stock notes and the logos. A row clicked (or chosen with Enter) in
// a list is offered as a filter's value or as the note.

#include "PrintFilters.h"

#include <QTabWidget>
#include <optional>

class DatasetGrid;
class HeadingSheet;
class LogoSheet;

class PrintSheets : public QTabWidget {
    Q_OBJECT
public:
    explicit PrintSheets(QWidget *parent = nullptr);

    void mostraElenco(PrintFilter filter);
    void mostraIntestazione();
    void mostraNote();
    void mostraLoghi();

    DatasetGrid *elenco(PrintFilter filter) const;
    HeadingSheet *intestazione() const { return p_age_sta; }
    LogoSheet *loghi() const { return p_loghi_sta; }

    // The current row of a filter's list as the filter takes it; none when
    // the list has no current row.
    std::optional<timetable::FiltroScelto> rigaCorrente(PrintFilter filter) const;

    void SMDBGrid5CellClick(); // course
    void SMDBGrid2CellClick(); // trainer
    void SMDBGrid3CellClick(); // room
    void SMDBGrid1CellClick(); // stock note

signals:
    void filtroScelto(PrintFilter filter, const timetable::FiltroScelto &value);
    void notaScelta(const QString &nota);

private:
    void offri(PrintFilter filter);

    QWidget *p_cor_sta, *p_doc_sta, *p_str_sta, *p_note_sta;
    DatasetGrid *SMDBGrid5, *SMDBGrid2, *SMDBGrid3, *SMDBGrid1;
    HeadingSheet *p_age_sta;
    LogoSheet *p_loghi_sta;
};
