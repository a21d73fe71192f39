#pragma once
// Small pieces the planning pages build their editors from: named labels,
// tool buttons, read-only fields, captioned rows, and their lists reopened
// with the grid widths and the course filters filled.

#include <QList>
#include <QString>
#include <QVariantList>

class Dataset;
class MaskedDateEdit;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class RecordForm;

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent);
QLabel *hiddenLabel(const QString &name, QWidget *parent);
QToolButton *toolButton(const QString &name, const QString &text, const QString &hint, QWidget *parent);
QPushButton *pushButton(const QString &name, const QString &text, QWidget *parent);
// An empty page (of a page control) with its name.
QWidget *namedPage(const QString &name, QWidget *parent);
QLineEdit *readOnly(QLineEdit *edit);
// A field stretched, with its buttons after it (pick, empty…).
QHBoxLayout *withButtons(QWidget *field, const QList<QToolButton *> &buttons);
// A period's row: the start, "Al", the end and, when given, a button
// after them (e.g. the one that copies the parent's dates).
QHBoxLayout *periodRow(MaskedDateEdit *dal, MaskedDateEdit *al, QWidget *after = nullptr);
// A date field that only shows a related record's date.
MaskedDateEdit *shownDate(const QString &name, QWidget *parent);
// A widget that comes and goes keeps its place in the layout, so that
// showing it moves nothing else on the page.
void keepPlaceWhenHidden(QWidget *widget);

// Rows of captioned fields, one under the other, in column 0 and 1.
class CaptionedRows {
public:
    explicit CaptionedRows(QGridLayout *grid) : m_grid(grid) {}
    void add(const QString &caption, QWidget *field);
    void add(const QString &caption, QLayout *fields);
    // A widget or layout across both columns.
    void span(QWidget *widget, int columns = 2);
    void span(QLayout *layout, int columns = 2);
    int count() const { return m_row; }

private:
    QGridLayout *m_grid;
    int m_row = 0;
};

// Closes the list, gives it its text and parameters, reopens it and
// applies the fixed widths of the key (when given).
void riapriElenco(RecordForm *form, Dataset &list, const QString &sql, const QVariantList &params = {},
                  const QString &widthsKey = QString());

// The courses list (sql_cor) reopened and the codes of the active courses
// put into the two filters, the first after "TUTTI"; both left unchosen.
void riempiFiltriCorsi(RecordForm *form, QComboBox *conTutti, QComboBox *soloCorsi);

// Before a list print: false when the list is empty, or when it is
// filtered (its filter label shown) and the user does not want it so.
bool stampaConfermata(const Dataset &list, const QLabel *filtri);

// The running totals of the chosen parent: "Tot. ore già ripartite" (sum of
// its children's hours) and "Ore da ripartire......." (what is left),
// followed by the parent's words (e.g. "...del modulo selezionato").
struct TotalsPanel {
    QWidget *panel;
    QLabel *ripartite;
    QLabel *residue;
    void show(int parentHours, int childrenHours);
};
TotalsPanel totalsPanel(const QString &shortName, const QString &whose, QWidget *parent);
