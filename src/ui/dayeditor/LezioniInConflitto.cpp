/*
 * Lists rule violations in a read-only table. ConflittiModel holds a vector of violations moved in
 * by reset, and its static cell() turns each one into five texts, so the grid and the print read
 * the same copy. LezioniInConflitto::di finds or creates one dialog per form by its object name.
 * Both entry points, dopoModifica and verificaOrario, set up the past-lessons box and then call
 * carica, which runs checkSavedLessons from today's date, updates the count and selects the first
 * row. Rows can be opened in the day editor or printed.
 */
#include "LezioniInConflitto.h"

#include "FbError.h"
#include "LessonCheckRun.h"
#include "ListPrint.h"
#include "Modal.h"
#include "PageWidgets.h"
#include "Tdm.h"
#include "Tfrm_orario.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using timetable::rules::ChangeFilter;
using timetable::rules::Violation;

namespace {

// The order here is the order of titles(), cell() and the print widths; Columns is the count, used
// as the column count and as the loop bound, so a new column needs an entry in all three.
enum Column { Data, Giorno, Corso, Ora, Conflitto, Columns };

// The object name by which di finds a dialog already made for a form.
const QString kNome = QStringLiteral("frm_conflitti");

} // namespace

// The rows change between beginResetModel and endResetModel, so views drop their old indexes
// before the vector is replaced.
void ConflittiModel::reset(std::vector<Violation> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ConflittiModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ConflittiModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant ConflittiModel::data(const QModelIndex &index, int role) const
{
    // Only display text is given; the row check turns an index left over from before a reset into
    // an empty value rather than reading past the vector.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    return cell(m_rows[std::size_t(index.row())], index.column());
}

QVariant ConflittiModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // value() gives an empty string for a section beyond the five titles.
    return titles().value(section);
}

const QStringList &ConflittiModel::titles()
{
    static const QStringList t{QStringLiteral("Data"), QStringLiteral("Giorno"), QStringLiteral("Corso"),
                               QStringLiteral("Ora"), QStringLiteral("Conflitto")};
    return t;
}

QString ConflittiModel::cell(const Violation &v, int column)
{
    switch (column) {
    case Data:
        return v.date.toString(QStringLiteral("dd/MM/yyyy"));
    case Giorno:
        return v.weekday;
    case Corso:
        return v.courseCode;
    case Ora:
        // A slot of 0 or less leaves the Ora cell empty instead of being passed to slotOrdinal.
        return v.slot > 0 ? timetable::rules::slotOrdinal(v.slot) : QString();
    case Conflitto:
        return v.what;
    default:
        return {};
    }
}

LezioniInConflitto *LezioniInConflitto::di(QWidget *form)
{
    // Only a direct child of this form counts, so each form has its own dialog, which lives as
    // long as its parent.
    if (auto *found = form->findChild<LezioniInConflitto *>(kNome, Qt::FindDirectChildrenOnly))
        return found;
    return new LezioniInConflitto(form);
}

LezioniInConflitto::LezioniInConflitto(QWidget *parent) : WorkForm(parent), m_model(this)
{
    setObjectName(kNome);
    setWindowTitle(QStringLiteral("Lezioni in conflitto"));

    dbg_conflitti = new QTableView(this);
    dbg_conflitti->setObjectName(QStringLiteral("dbg_conflitti"));
    dbg_conflitti->setModel(&m_model);
    dbg_conflitti->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbg_conflitti->setSelectionMode(QAbstractItemView::SingleSelection);
    dbg_conflitti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbg_conflitti->verticalHeader()->hide();
    // Thousands of rows: fixed heights and widths, nothing measured per row.
    dbg_conflitti->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    dbg_conflitti->horizontalHeader()->setStretchLastSection(true);
    // Conflitto is left out: as the last column it stretches over the width that remains.
    for (auto [column, width] : {std::pair{Data, 90}, {Giorno, 90}, {Corso, 110}, {Ora, 60}})
        dbg_conflitti->setColumnWidth(column, width);
    // A double click does what Apri giorno does, using the row just clicked as the current one.
    connect(dbg_conflitti, &QTableView::doubleClicked, this, &LezioniInConflitto::btn_apri_giornoClick);

    lbl_conteggio = namedLabel(QStringLiteral("lbl_conteggio"), QString(), this);
    ckb_lezioni_passate = new QCheckBox(QStringLiteral("Includi le lezioni passate"), this);
    ckb_lezioni_passate->setObjectName(QStringLiteral("ckb_lezioni_passate"));
    connect(ckb_lezioni_passate, &QCheckBox::clicked, this, &LezioniInConflitto::ckb_lezioni_passateClick);

    auto *apri = pushButton(QStringLiteral("btn_apri_giorno"), QStringLiteral("Apri giorno"), this);
    auto *stampa = pushButton(QStringLiteral("btn_stampa_conflitti"), QStringLiteral("Stampa"), this);
    auto *chiudi = pushButton(QStringLiteral("btn_chiudi_conflitti"), QStringLiteral("Chiudi"), this);
    connect(apri, &QPushButton::clicked, this, &LezioniInConflitto::btn_apri_giornoClick);
    connect(stampa, &QPushButton::clicked, this, &LezioniInConflitto::btn_stampa_conflittiClick);
    // Chiudi accepts and Escape rejects; neither changes the loaded list.
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(lbl_conteggio, 1);
    top->addWidget(ckb_lezioni_passate);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {apri, stampa, chiudi})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(dbg_conflitti, 1);
    layout->addLayout(buttons);
}

bool LezioniInConflitto::carica(const ChangeFilter &change)
{
    // The scope starts at the date when carica runs, so the same filter can give different rows on
    // different days; the box decides whether earlier lessons are included.
    const timetable::rules::LessonScope scope{QDate::currentDate(), ckb_lezioni_passate->isChecked()};
    try {
        m_model.reset(timetable::rules::checkSavedLessons(*dm, scope, change));
    } catch (const fb::Error &e) {
        // After a save the change is stored all the same: say only that the check failed.
        m_model.reset({});
        dm->messaggio(QStringLiteral("Verifica delle lezioni non effettuabile!\r") + e.text());
        // Returning false keeps both callers from showing the dialog; the count label keeps its
        // previous text.
        return false;
    }
    lbl_conteggio->setText(QStringLiteral("Conflitti trovati: ") + QString::number(m_model.rowCount()));
    // The first row becomes the chosen one, so Apri giorno works without a click.
    if (m_model.rowCount() > 0)
        dbg_conflitti->selectRow(0);
    return true;
}

void LezioniInConflitto::dopoModifica(const ChangeFilter &change)
{
    // After a change the box is unticked and hidden, so only lessons from today on are checked and
    // the user cannot widen the check here.
    ckb_lezioni_passate->setChecked(false);
    ckb_lezioni_passate->hide();
    // Shown only when the check worked and found violations; otherwise nothing appears.
    if (carica(change) && m_model.rowCount() > 0)
        showModal(this);
}

void LezioniInConflitto::verificaOrario()
{
    // The dialog is reused, so each Verifica orario starts again without past lessons, even if the
    // box was ticked last time.
    ckb_lezioni_passate->setChecked(false);
    ckb_lezioni_passate->show();
    // Shown even with no rows, when the count reads 0.
    if (carica(ChangeFilter::all()))
        showModal(this);
}

void LezioniInConflitto::ckb_lezioni_passateClick()
{
    // The whole timetable is read again with the box's new state; the box is visible only after
    // verificaOrario, so this runs only from there.
    carica(ChangeFilter::all());
}

void LezioniInConflitto::btn_apri_giornoClick()
{
    const QModelIndex current = dbg_conflitti->currentIndex();
    // There is no current row when the list is empty.
    if (!current.isValid()) {
        dm->messaggio(QStringLiteral("Selezionare prima una lezione!"));
        return;
    }
    // The list stays open: the next day can be opened when the editor closes.
    frm_orario->apriGiorno(m_model.rows()[std::size_t(current.row())].dayId);
}

void LezioniInConflitto::btn_stampa_conflittiClick()
{
    // An empty list prints nothing and shows no notice.
    if (m_model.rowCount() == 0)
        return;
    QList<QVariantList> rows;
    for (const Violation &v : m_model.rows()) {
        QVariantList row;
        for (int c = 0; c < Columns; ++c)
            row << ConflittiModel::cell(v, c);
        rows.append(row);
    }
    // Relative widths in column order; there must be exactly Columns of them.
    const qreal widths[] = {1.2, 1.2, 1.4, 0.8, 5};
    std::vector<reports::ListColumn> columns;
    for (int c = 0; c < Columns; ++c)
        columns.push_back({ConflittiModel::titles().at(c), QStringLiteral("c%1").arg(c), widths[c]});
    stampaRighe(this, QStringLiteral("Lezioni in conflitto"), QStringLiteral("LEZIONI IN CONFLITTO"), columns, rows);
}

// Escape closes the dialog as rejected.
bool LezioniInConflitto::escape()
{
    reject();
    return true;
}
