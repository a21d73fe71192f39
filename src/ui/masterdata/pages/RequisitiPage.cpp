/*
 * Edits the prerequisite pairs of f21requisiti for one distribution at a time. Both lists run the
 * same distributions query: t_rud on the right picks the distribution and takes lock 1 on it, and
 * the multi-row selection in t_rud2 on the left stands for its prerequisites. A click reads the
 * stored pairs, selects the matching left rows and keeps a copy in m_stored; hasUnsavedEdits
 * compares the live selection with that copy. Saving deletes and reinserts the whole set in one
 * transaction and never stores a distribution as its own prerequisite.
 */
#include "RequisitiPage.h"

#include "ColumnTitles.h"
#include "CaptionedList.h"
#include "Dataset.h"
#include "DatasetGrid.h"
#include "DialogService.h"
#include "FbError.h"
#include "RipartizioniPage.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"
#include "WriteTransaction.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The distributions' list as their own page opens it.
QString elencoRipartizioni()
{
    // Shared with the distributions page, so both lists here show the same rows as that page.
    return RipartizioniPage::listQuery();
}

} // namespace

RequisitiPage::RequisitiPage(Tfrm_tabelle *form) : QWidget(form), m_form(form)
{
    setObjectName(QStringLiteral("p_requisiti"));
    dbg_id_rud = new DatasetGrid(QStringLiteral("dbg_id_rud"), dm->t_rud, DatasetGrid::Activation::ClickOrMove, this);
    connect(dbg_id_rud, &DatasetGrid::rowClicked, this, &RequisitiPage::dbg_id_rudCellClick);

    // Multiple selection: a click toggles a row; the list's current row is
    // not what is chosen.
    dbg_id_rud_lim = new QTableView(this);
    dbg_id_rud_lim->setObjectName(QStringLiteral("dbg_id_rud_lim"));
    dbg_id_rud_lim->setModel(&dm->t_rud2);
    dbg_id_rud_lim->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbg_id_rud_lim->setSelectionMode(QAbstractItemView::MultiSelection);
    dbg_id_rud_lim->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbg_id_rud_lim->verticalHeader()->setDefaultSectionSize(22);
    // Each reload of t_rud2 can bring a new column set, so the key columns are hidden again and
    // the widths refitted every time.
    connect(&dm->t_rud2, &QAbstractItemModel::modelReset, dbg_id_rud_lim, [this] {
        for (int c = 0; c < dm->t_rud2.columnCount(); ++c)
            dbg_id_rud_lim->setColumnHidden(c, isKeyColumn(dm->t_rud2.rows().columns().value(c)));
        dbg_id_rud_lim->resizeColumnsToContents();
    });

    auto *t_req = new DatasetGrid(QStringLiteral("dbg_req"), dm->t_req, DatasetGrid::Activation::ClickOrMove, this);
    t_req->hide();

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(captionedList(
        QStringLiteral("Pre-requisiti/Propedeuticità da assegnare alla Ripartizione selezionata"), dbg_id_rud_lim,
        splitter));
    splitter->addWidget(captionedList(QStringLiteral("Ripartizione su cui impostare i pre-requisiti/propedeuticità"),
                                        dbg_id_rud, splitter));

    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("btn_chiudi_req"));
    btn_salva_req = new QPushButton(QStringLiteral("Salva"), this);
    btn_salva_req->setObjectName(QStringLiteral("btn_salva_req"));
    btn_salva_req->setEnabled(false);
    auto *deseleziona = new QPushButton(QStringLiteral("Deseleziona tutto"), this);
    deseleziona->setObjectName(QStringLiteral("btn_desel_req"));
    connect(chiudi, &QPushButton::clicked, m_form, &QWidget::close);
    connect(btn_salva_req, &QPushButton::clicked, this, &RequisitiPage::btn_salva_reqClick);
    connect(deseleziona, &QPushButton::clicked, this, &RequisitiPage::btn_desel_reqClick);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chiudi);
    buttons->addWidget(btn_salva_req);
    buttons->addWidget(deseleziona);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
}

void RequisitiPage::apri()
{
    // Ends lock 1, the one the click handler takes with blocca(1, ...), before the lists are read
    // again.
    dm->fine_blocco(QStringLiteral("1"));
    dm->imposta_sql_comuni();
    dm->t_req.close();
    // Unfiltered until a distribution is chosen; the click handler narrows it to id_rud of the
    // choice.
    dm->t_req.setSql(QStringLiteral("select * from f21requisiti"));
    dm->t_req.open();
    for (Dataset *list : {&dm->t_rud, &dm->t_rud2}) {
        list->close();
        list->setSql(elencoRipartizioni());
        list->open();
    }
    m_form->larghezze_colonne(QStringLiteral("t_rud"));
    // With no choice, hasUnsavedEdits is false and the save handler returns at once.
    m_scelta.clear();
    btn_salva_req->setEnabled(false);
}

bool RequisitiPage::salvaAbilitato() const
{
    return btn_salva_req->isEnabled();
}

void RequisitiPage::dbg_id_rudCellClick()
{
    if (dm->t_rud.isEmpty())
        return;
    // wanted is read before mayLeave and located again after it, so the clicked row stays current
    // whatever the call does to t_rud; if the user stays, the list goes back to the old choice.
    if (hasUnsavedEdits()) {
        const QVariant wanted = dm->t_rud.field(QStringLiteral("id"));
        if (!mayLeave(*this)) {
            dm->t_rud.locate(QStringLiteral("id"), m_scelta);
            return;
        }
        dm->t_rud.locate(QStringLiteral("id"), wanted);
    }
    // The old lock ends before the new one is asked for, so the page holds only the lock on the
    // latest choice.
    dm->fine_blocco(QStringLiteral("1"));
    const QVariant id = dm->t_rud.field(QStringLiteral("id"));
    if (!dm->blocca(1, QStringLiteral("f13rip_ud"), id)) {
        // Nothing stays chosen: "Salva" must not write the set of a
        // distribution someone else holds.
        m_scelta.clear();
        btn_salva_req->setEnabled(false);
        btn_desel_reqClick();
        dialogs().plainBox(kRecordLocked);
        return;
    }
    m_scelta = id;
    m_siglaModulo = dm->t_rud.text(QStringLiteral("sigla_modulo"));
    dm->t_req.close();
    dm->t_req.setSql(QStringLiteral("select * from f21requisiti where id_rud=?"), {id});
    dm->t_req.open();
    btn_desel_reqClick();
    const fb::Rows &pairs = dm->t_req.rows();
    const fb::Rows &rows = dm->t_rud2.rows();
    // Each stored pair selects every left row with its id, and a pair whose id is missing from
    // t_rud2 selects nothing. For example, pairs to 7 and 9 with 9 absent from the list select
    // only the row of 7.
    for (int p = 0; p < pairs.rowCount(); ++p) {
        const QVariant wanted = pairs.value(p, QStringLiteral("id_rud_lim"));
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.value(r, QStringLiteral("id")) == wanted)
                dbg_id_rud_lim->selectionModel()->select(dm->t_rud2.index(r, 0),
                                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The copy is the selection just made, so a fresh choice starts with no unsaved edits.
    m_stored = selezionate();
    btn_salva_req->setEnabled(true);
}

bool RequisitiPage::hasUnsavedEdits() const
{
    // Both sides are sorted row lists from selezionate, so the same set compares equal whatever
    // the order of the clicks.
    return m_scelta.isValid() && selezionate() != m_stored;
}

bool RequisitiPage::saveEdits()
{
    // Success means no edits remain. A declined question, a refused lock or a database error all
    // leave the selection unlike m_stored, and so give false.
    btn_salva_reqClick();
    return !hasUnsavedEdits();
}

void RequisitiPage::toggle(int row)
{
    // Rows outside t_rud2, such as a negative row, are ignored.
    if (row < 0 || row >= dm->t_rud2.recordCount())
        return;
    dbg_id_rud_lim->selectionModel()->select(dm->t_rud2.index(row, 0),
                                             QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

void RequisitiPage::btn_desel_reqClick()
{
    dbg_id_rud_lim->clearSelection();
    if (dm->t_rud2.recordCount() > 0)
        dbg_id_rud_lim->scrollToTop();
}

QList<int> RequisitiPage::selezionate() const
{
    QList<int> rows;
    // Row numbers, not ids: they hold only until t_rud2 is reloaded. Sorting makes the list
    // comparable with m_stored.
    for (const QModelIndex &index : dbg_id_rud_lim->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void RequisitiPage::btn_salva_reqClick()
{
    // No choice, or the choice was dropped because its lock was refused: there is nothing to
    // write.
    if (!m_scelta.isValid())
        return;
    const QString question = QStringLiteral("Proseguendo tutti i pre-requisiti della Ripartizione appartenente al "
                                            "\rmodulo \"")
                             + m_siglaModulo + QStringLiteral("\" verranno reimpostati... Confermare?");
    // Only the answer N stops the save; any other answer goes on.
    if (dm->chiedi(question, DefaultAnswer::No) == QLatin1String("N"))
        return;
    // Lock 1 ends here, and the row is then taken inside the transaction by write.take.
    dm->fine_blocco(QStringLiteral("1"));
    // The old set and the new one in one transaction: a failure half-way
    // leaves the set as it was.
    try {
        WriteTransaction write(*dm);
        if (!write.take(QStringLiteral("f13rip_ud"), m_scelta)) {
            dialogs().plainBox(kRecordLocked);
            return;
        }
        // The whole set is replaced: every old pair is deleted, then one row is inserted for each
        // selected left row.
        write.execute(QStringLiteral("DELETE FROM f21requisiti where id_rud=?"), {m_scelta});
        const fb::Rows &rows = dm->t_rud2.rows();
        for (int r : selezionate()) {
            const QVariant id = rows.value(r, QStringLiteral("id"));
            // The distribution's own row is skipped even when it is selected on the left.
            if (id != m_scelta)
                write.execute(QStringLiteral("INSERT INTO f21requisiti (id_rud, id_rud_lim) VALUES (?, ?)"),
                              {m_scelta, id});
        }
        write.commit();
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    // Reopened with the SQL and parameter set at the click, so it reads the chosen distribution's
    // pairs again.
    dm->t_req.close();
    dm->t_req.open();
    // The selection is cleared and m_stored taken from it, so no edits are pending afterwards; the
    // saved set shows again when the distribution is clicked.
    btn_desel_reqClick();
    m_stored = selezionate();
}
