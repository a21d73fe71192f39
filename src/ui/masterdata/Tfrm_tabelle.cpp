/*
 * Builds the master-data form: a title label over a tab widget with its bar hidden, one tab per
 * registry entry, and a floating search panel. apriPagina runs the entry's preparation and opener,
 * then mostra_pagina hides every other tab and titles the form. focusFirstField, done and escape
 * all act on the current tab. The search panel is a child of the form, shown at a given position,
 * and reopens the shared trainers, subjects or objectives list through dm, with or without a
 * filter.
 */
#include "Tfrm_tabelle.h"

#include "Dataset.h"
#include "DatasetGrid.h"
#include "FbError.h"
#include "OrganisationHeading.h"
#include "PageRegistry.h"
#include "PickSheet.h"
#include "Tdm.h"
#include "UnsavedEdits.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

Tfrm_tabelle *frm_tabelle = nullptr;

namespace {

// Column widths for one list: key names the list as callers pass it to larghezze_colonne, grid is
// the object name of the DatasetGrid to look for, and each pair is a column index and its width.
struct Widths {
    const char *key;
    const char *grid;
    QList<QPair<int, int>> columns;
};

// Built once, on the first call; a key that is not in the table makes larghezze_colonne do
// nothing.
const QList<Widths> &widthTable()
{
    static const QList<Widths> table = {
        {"t_age", "dbg_age", {{0, 200}, {2, 150}}},
        {"t_doc", "dbg_doc", {{4, 200}}},
        {"t_str", "dbg_str", {{1, 200}, {2, 150}, {3, 150}}},
        {"t_cor", "dbg_ann", {{2, 200}, {3, 200}, {6, 150}, {9, 250}, {10, 200}}},
        {"t_mod", "dbg_mod", {{2, 200}, {6, 250}}},
        {"t_uni", "dbg_uni", {{4, 200}, {7, 250}, {8, 250}}},
        {"t_rud", "dbg_rud", {{4, 200}, {8, 200}, {12, 250}}},
        {"t_occ", "dbg_occ", {{2, 250}}},
        {"t_sta", "dbg_sta", {{2, 180}}},
        {"t_mat", "dbg_mat", {{1, 350}}},
        {"t_doma", "dbg_doma", {{1, 350}}},
        {"t_lim", "dbg_lim", {{0, 350}}},
    };
    return table;
}

} // namespace

Tfrm_tabelle::Tfrm_tabelle(QWidget *parent) : RecordForm(parent)
{
    setObjectName(QStringLiteral("frm_tabelle"));
    setWindowTitle(QStringLiteral("Quadrivo - Tabelle"));

    lbl_titolo_tab = new QLabel(this);
    lbl_titolo_tab->setObjectName(QStringLiteral("lbl_titolo_tab"));
    lbl_titolo_tab->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold; padding: 4px;"));
    pgc_tab = new QTabWidget(this);
    pgc_tab->setObjectName(QStringLiteral("pgc_tab"));
    // Tabs are chosen only through mostra_pagina, so the bar is hidden and the caption goes to
    // lbl_titolo_tab instead.
    pgc_tab->tabBar()->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbl_titolo_tab);
    layout->addWidget(pgc_tab, 1);

    buildPages();
    buildSearchPanel();
}

void Tfrm_tabelle::buildPages()
{
    for (const PageDefinition &def : pageDefinitions()) {
        // When there is no builder, or it returns null, a bare widget named after the page keeps
        // the tab count equal to the registry size, so indexes stay aligned.
        QWidget *page = def.create ? def.create(this) : nullptr;
        if (!page) {
            page = new QWidget;
            page->setObjectName(def.name);
        }
        pgc_tab->addTab(page, def.caption);
    }
}

void Tfrm_tabelle::apriPagina(int index)
{
    const PageDefinition &def = pageDefinitions().at(index);
    // The shared list texts are rebuilt before the page's own opener, which may read them.
    if (def.sharedTextsFirst)
        dm->imposta_sql_comuni();
    if (def.open)
        def.open(pgc_tab->widget(index));
    // Shown last, so the focus lands on a field of the page as its opener left it.
    mostra_pagina(index);
}

void Tfrm_tabelle::mostra_pagina(int index)
{
    // Every other tab is hidden, so only the chosen page can be reached even if the bar were
    // shown.
    for (int i = 0; i < pgc_tab->count(); ++i)
        pgc_tab->setTabVisible(i, i == index);
    pgc_tab->setCurrentIndex(index);
    lbl_titolo_tab->setText(pgc_tab->tabText(index));
    // While the form is still hidden, showEvent places the focus instead.
    if (isVisible())
        focusFirstField();
}

void Tfrm_tabelle::focusFirstField()
{
    // The first field of the page in Tab order, never a button: a page
    // opened with the focus left on a button would press it with the
    // first blank typed.
    QWidget *page = pgc_tab->currentWidget();
    if (!page)
        return;
    // Walks the focus chain from the page round to itself. It skips widgets outside the page and
    // any that lack Tab focus or are hidden, disabled, buttons, item views or read-only line
    // edits.
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w))
            continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(this) || !w->isEnabled())
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractItemView *>(w))
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && edit->isReadOnly())
            continue;
        // Not the user entering the field: no field's entering action runs.
        w->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
}

QWidget *Tfrm_tabelle::pagina(int index) const
{
    return pgc_tab->widget(index);
}

int Tfrm_tabelle::paginaCorrente() const
{
    return pgc_tab->currentIndex();
}

void Tfrm_tabelle::larghezze_colonne(const QString &key)
{
    // Every entry with that key is applied, and a grid not found on the form is passed over.
    for (const Widths &w : widthTable()) {
        if (key != QLatin1String(w.key))
            continue;
        if (auto *grid = findChild<DatasetGrid *>(QLatin1String(w.grid)))
            grid->setColumnWidths(w.columns);
    }
}

void Tfrm_tabelle::showEvent(QShowEvent *event)
{
    RecordForm::showEvent(event);
    focusFirstField();
    // The heading is read again each time the form is shown, not once at construction.
    intestazione_ente = readOrganisationListHeading();
}

void Tfrm_tabelle::done(int result)
{
    // Edits not yet saved on the page shown are asked about first.
    if (auto *page = dynamic_cast<UnsavedEdits *>(pgc_tab->currentWidget()); page && isVisible()) {
        if (!mayLeave(*page))
            return;
        if (!isVisible()) // the page's own save closed the form
            return;
    }
    // A label other than "..." means a search kind was set, so a filter may still be on a shared
    // list; closing the panel reopens the full list before the form closes.
    if (pnl_cerca->isVisible() || lbl_cosa->text() != QLatin1String("..."))
        btn_chiudi_cercaClick();
    RecordForm::done(result);
}

bool Tfrm_tabelle::escape()
{
    if (pnl_cerca->isVisible()) {
        btn_chiudi_cercaClick();
        return true;
    }
    // With the panel hidden, Esc goes to the current page's pick sheet, and the result tells the
    // caller whether Esc was used.
    return closeOpenPickSheet(pgc_tab->currentWidget());
}

// --- search panel ---

namespace {

// Installed on the search field so that Return or Enter runs the search and Esc closes the panel;
// the key is consumed, so it reaches neither the field nor the form.
class EnterRunsSearch : public QObject {
public:
    explicit EnterRunsSearch(Tfrm_tabelle *form) : QObject(form), m_form(form) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_form->btn_avvia_cercaClick();
                return true;
            }
            if (key == Qt::Key_Escape) {
                m_form->btn_chiudi_cercaClick();
                return true;
            }
        }
        return false;
    }

private:
    Tfrm_tabelle *m_form;
};

} // namespace

void Tfrm_tabelle::buildSearchPanel()
{
    pnl_cerca = new QWidget(this);
    pnl_cerca->setObjectName(QStringLiteral("pnl_cerca"));
    pnl_cerca->setAutoFillBackground(true);
    pnl_cerca->setStyleSheet(QStringLiteral("#pnl_cerca { background: #fff8d0; border: 1px solid gray; }"));
    lbl_cosa = new QLabel(QStringLiteral("..."), pnl_cerca);
    lbl_cosa->setObjectName(QStringLiteral("lbl_cosa"));
    edt_cosa = new QLineEdit(pnl_cerca);
    edt_cosa->setObjectName(QStringLiteral("edt_cosa"));
    edt_cosa->installEventFilter(new EnterRunsSearch(this));
    auto *avvia = new QPushButton(QStringLiteral("Avvia ricerca"), pnl_cerca);
    avvia->setObjectName(QStringLiteral("btn_avvia_cerca"));
    auto *chiudi = new QPushButton(QStringLiteral("X"), pnl_cerca);
    chiudi->setObjectName(QStringLiteral("btn_chiudi_cerca"));
    chiudi->setStyleSheet(QStringLiteral("color: white; background: #c00000; font-weight: bold;"));
    auto *l = new QHBoxLayout(pnl_cerca);
    l->addWidget(lbl_cosa);
    l->addWidget(edt_cosa);
    l->addWidget(avvia);
    l->addWidget(chiudi);
    // Sized to its contents here, since it floats over the form at the position apriRicerca gives
    // and is not placed by the form's layout.
    pnl_cerca->adjustSize();
    pnl_cerca->hide();
    connect(avvia, &QPushButton::clicked, this, &Tfrm_tabelle::btn_avvia_cercaClick);
    connect(chiudi, &QPushButton::clicked, this, &Tfrm_tabelle::btn_chiudi_cercaClick);
}

// top and left are in the form's coordinates; the field is emptied, so each search starts blank.
void Tfrm_tabelle::apriRicerca(const QString &kind, int top, int left)
{
    lbl_cosa->setText(kind);
    edt_cosa->clear();
    pnl_cerca->move(left, top);
    pnl_cerca->show();
    pnl_cerca->raise();
    edt_cosa->setFocus();
}

void Tfrm_tabelle::riapriElencoRicerca(const QString &pattern)
{
    // The filter goes before the list's order; without a pattern, the full list.
    const QString kind = lbl_cosa->text().toLower();
    // Example: "Ros" arrives as "%ros%" and becomes the single parameter of "where lower(cogn_doc)
    // like ?". An empty pattern adds neither a where clause nor a parameter.
    const QVariantList params = pattern.isEmpty() ? QVariantList() : QVariantList{pattern};
    auto filter = [&](const QString &column) {
        return pattern.isEmpty() ? QString() : QStringLiteral(" where lower(%1) like ? ").arg(column);
    };
    if (kind == QLatin1String("docente")) {
        dm->t_doc.close();
        dm->t_doc.setSql(dm->sql.sql_doc + filter(QStringLiteral("cogn_doc")) + QStringLiteral(" ORDER BY Cognome, Nome"),
                         params);
        dm->t_doc.open();
        // Only the trainers list gets its column widths set again after reopening.
        larghezze_colonne(QStringLiteral("t_doc"));
    } else if (kind == QLatin1String("materia")) {
        dm->t_mat.close();
        dm->t_mat.setSql(dm->sql.sql_mat + filter(QStringLiteral("descr_mat")) + QStringLiteral(" ORDER BY Sigla"),
                         params);
        dm->t_mat.open();
    } else if (kind == QLatin1String("obiettivo")) {
        dm->t_obi.close();
        dm->t_obi.setSql(QStringLiteral("select descr_ob AS Obiettivo, id from f15obiettivi ")
                             + filter(QStringLiteral("descr_ob")) + QStringLiteral(" ORDER BY Obiettivo"),
                         params);
        dm->t_obi.open();
    }
}

void Tfrm_tabelle::btn_avvia_cercaClick()
{
    if (edt_cosa->text().isEmpty()) {
        dm->messaggio(QStringLiteral("Digitare la parola da cercare!"));
        return;
    }
    // The text is lowered and wrapped in %, so it matches any value containing it, because the
    // filter lowers the column too.
    riapriElencoRicerca(QStringLiteral("%") + edt_cosa->text().toLower() + QStringLiteral("%"));
}

void Tfrm_tabelle::btn_chiudi_cercaClick()
{
    pnl_cerca->hide();
    // Reopening needs the database; without a connection, only the panel is hidden.
    if (dm->connected())
        riapriElencoRicerca(QString());
}
