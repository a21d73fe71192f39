// The page "Stampe": the filters "FILTRA ORARIO PER:" and their applying.

#include "StampePage.h"

#include "DateText.h"
#include "DayListGrid.h"
#include "FieldEvents.h"
#include "MaskedDateEdit.h"
#include "PageWidgets.h"
#include "SceltaStampa.h"
#include "Tdm.h"
#include "TimetableSelection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using timetable::kOrdineCorso;
using timetable::kOrdineData;

// Every typed character is dropped: the order is only picked from the list.
class PickOnly : public QObject {
public:
    using QObject::QObject;

protected:
    // Any key press whose text begins with a printable character is consumed, because returning
    // true stops it from reaching the combo box, so typing cannot change the order. Keys with
    // empty or non-printable text, such as arrows, Tab and Enter, go on to the base filter as
    // usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->text().isEmpty()
            && static_cast<QKeyEvent *>(event)->text().at(0).isPrint())
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// A filter field is wrapped by readOnly before it gets its name. Its text is set by the cell-click
// handlers below and emptied by the matching clear button.
QLineEdit *filterField(const QString &name, QWidget *parent)
{
    auto *edit = readOnly(new QLineEdit(parent));
    edit->setObjectName(name);
    return edit;
}

} // namespace

// Builds the filter box: two dates, three filter fields each with a hidden id label and a clear
// button, the order combo, and the two filter buttons. It also connects them. Entering a field
// only shows that filter's pick sheet; nothing is applied until avviaFiltri runs.
QGroupBox *StampePage::buildFilters()
{
    auto *box = new QGroupBox(QStringLiteral("FILTRA ORARIO PER:"), this);
    mke_data_dal = new MaskedDateEdit(QStringLiteral("mke_data_dal"), box);
    mke_data_al = new MaskedDateEdit(QStringLiteral("mke_data_al"), box);
    edt_cor_sta = filterField(QStringLiteral("edt_cor_sta"), box);
    edt_doc_sta = filterField(QStringLiteral("edt_doc_sta"), box);
    edt_str_sta = filterField(QStringLiteral("edt_str_sta"), box);
    // The hidden labels hold the id of the picked row. sceltaFiltri reads them back through idDi,
    // next to the sigla and the visible text.
    lbl_id_cor_sta = hiddenLabel(QStringLiteral("lbl_id_cor_sta"), box);
    lbl_id_doc_sta = hiddenLabel(QStringLiteral("lbl_id_doc_sta"), box);
    lbl_id_str_sta = hiddenLabel(QStringLiteral("lbl_id_str_sta"), box);
    SpeedButton3 = toolButton(QStringLiteral("SpeedButton3"), QStringLiteral("X"), QStringLiteral("Toglie il corso"), box);
    SpeedButton1 = toolButton(QStringLiteral("SpeedButton1"), QStringLiteral("X"), QStringLiteral("Toglie il formatore"),
                              box);
    SpeedButton2 = toolButton(QStringLiteral("SpeedButton2"), QStringLiteral("X"), QStringLiteral("Toglie la struttura"),
                              box);
    cmb_ordine_sta = new QComboBox(box);
    cmb_ordine_sta->setObjectName(QStringLiteral("cmb_ordine_sta"));
    // Date order is added first, so it is at index 0.
    cmb_ordine_sta->addItems({kOrdineData, kOrdineCorso});
    cmb_ordine_sta->installEventFilter(new PickOnly(cmb_ordine_sta));
    btn_pul_filtri = new QPushButton(QStringLiteral("Pulisci Filtri"), box);
    btn_pul_filtri->setObjectName(QStringLiteral("btn_pul_filtri"));
    btn_avvia_filtri = new QPushButton(QStringLiteral("Avvia Filtri"), box);
    btn_avvia_filtri->setObjectName(QStringLiteral("btn_avvia_filtri"));
    // The button stays connected while hidden, so a click sent from code still runs avviaFiltri.
    btn_avvia_filtri->hide();

    auto *grid = new QGridLayout(box);
    auto *dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("DAL"), box));
    dates->addWidget(mke_data_dal);
    dates->addWidget(new QLabel(QStringLiteral("AL"), box));
    dates->addWidget(mke_data_al);
    dates->addStretch(1);
    grid->addLayout(dates, 0, 0, 1, 3);
    int row = 1;
    // Each pass puts a caption, a field and its clear button in columns 0 to 2, one row each. Rows
    // 1 to 3 are filled, which leaves row at 4 for the order line below.
    for (auto [caption, field, clear] : {std::tuple{"Corso.....", edt_cor_sta, SpeedButton3},
                                         std::tuple{"Formatore", edt_doc_sta, SpeedButton1},
                                         std::tuple{"Struttura", edt_str_sta, SpeedButton2}}) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), box), row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(clear, row, 2);
        ++row;
    }
    auto *order = new QHBoxLayout;
    order->addWidget(new QLabel(QStringLiteral("ORDINA STAMPA PER:"), box));
    order->addWidget(cmb_ordine_sta, 1);
    order->addWidget(btn_pul_filtri);
    order->addWidget(btn_avvia_filtri);
    grid->addLayout(order, row, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    verificaDataInUscita(mke_data_dal);
    verificaDataInUscita(mke_data_al);
    // Reaching a field shows its list of choices. The pick itself arrives through the cell-click
    // handlers.
    whenEntered(edt_cor_sta, [this] { showSheet(p_cor_sta); });
    whenEntered(edt_doc_sta, [this] { showSheet(p_doc_sta); });
    whenEntered(edt_str_sta, [this] { showSheet(p_str_sta); });
    connect(SpeedButton3, &QToolButton::clicked, this, &StampePage::SpeedButton3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &StampePage::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &StampePage::SpeedButton2Click);
    connect(btn_pul_filtri, &QPushButton::clicked, this, &StampePage::btn_pul_filtriClick);
    connect(btn_avvia_filtri, &QPushButton::clicked, this, &StampePage::avviaFiltri);
    return box;
}

// Copies the course list's current row into the course filter: the id into the hidden label, the
// sigla into m_siglaCorso and the display text into the field. An empty list, or one with no
// current row, leaves the filter unchanged.
void StampePage::SMDBGrid5CellClick()
{
    const Dataset &cor = dm->t_cor;
    if (cor.isEmpty() || cor.currentRow() < 0)
        return;
    const timetable::FiltroScelto corso = timetable::corsoScelto(cor.rows(), cor.currentRow());
    lbl_id_cor_sta->setText(cor.text(QStringLiteral("id")));
    m_siglaCorso = corso.sigla;
    edt_cor_sta->setText(corso.testo);
}

void StampePage::SMDBGrid2CellClick()
{
    const Dataset &doc = dm->t_doc;
    if (doc.isEmpty() || doc.currentRow() < 0)
        return;
    // The trainer's sigla is kept in m_figuraDoc, which sceltaFiltri sends as the trainer filter's
    // second value.
    const timetable::FiltroScelto formatore = timetable::formatoreScelto(doc.rows(), doc.currentRow());
    lbl_id_doc_sta->setText(doc.text(QStringLiteral("id")));
    m_figuraDoc = formatore.sigla;
    edt_doc_sta->setText(formatore.testo);
}

// Only the id and the text are kept for a room; sceltaFiltri passes an empty string where the
// other filters pass a sigla.
void StampePage::SMDBGrid3CellClick()
{
    const Dataset &str = dm->t_str;
    if (str.isEmpty() || str.currentRow() < 0)
        return;
    lbl_id_str_sta->setText(str.text(QStringLiteral("id")));
    edt_str_sta->setText(timetable::strutturaScelta(str.rows(), str.currentRow()).testo);
}

// The id, the text and the sigla are cleared together, so sceltaFiltri never pairs an id with text
// left over from another course.
void StampePage::SpeedButton3Click()
{
    lbl_id_cor_sta->clear();
    edt_cor_sta->clear();
    m_siglaCorso.clear();
}

void StampePage::SpeedButton1Click()
{
    lbl_id_doc_sta->clear();
    edt_doc_sta->clear();
    m_figuraDoc.clear();
}

void StampePage::SpeedButton2Click()
{
    lbl_id_str_sta->clear();
    edt_str_sta->clear();
}

// The steps run in order: both dates must be real, the pair must pass rifiutoDate, and the order
// must be set. Only then is the day list reopened. On false, t_ora still holds the previous
// selection, and callers stop on that.
bool StampePage::avviaFiltri()
{
    // A date typed but not real is refused (and emptied) before anything.
    if (!verificaData(mke_data_dal) || !verificaData(mke_data_al))
        return false;
    const QString rifiuto = timetable::rifiutoDate(mke_data_dal->text(), mke_data_al->text());
    if (!rifiuto.isEmpty()) {
        dm->messaggio(rifiuto);
        return false;
    }
    // With no order chosen, date order is used.
    if (cmb_ordine_sta->currentText().isEmpty())
        cmb_ordine_sta->setCurrentText(kOrdineData);

    // The common SQL is refreshed first, because selectionStatement reads dm->sql.sql_ora.
    dm->imposta_sql_comuni();
    const timetable::SelectionStatement statement =
        timetable::selectionStatement(dm->sql.sql_ora, timetable::selezione(sceltaFiltri()));
    dm->t_ora.reopen(statement.sql, statement.params);
    dm->t_ora.last();
    // The list is reopened with new rows, so the stored hour-column width is applied again.
    dbg_orario->imposta_larghezze_ora(m_larghezzaOra);
    return true;
}

// Empties the three filters, both dates and the note, resets the order to date order and shows the
// course sheet. It then applies the emptied filters right away.
void StampePage::btn_pul_filtriClick()
{
    SpeedButton1Click();
    SpeedButton2Click();
    SpeedButton3Click();
    mke_data_dal->setText(kEmptyDate);
    mke_data_al->setText(kEmptyDate);
    // findText would give -1, meaning no selection, only if the text were absent. buildFilters
    // adds kOrdineData, so it is found.
    cmb_ordine_sta->setCurrentIndex(cmb_ordine_sta->findText(kOrdineData));
    memo_note->clear();
    showSheet(p_cor_sta);
    avviaFiltri();
}

// A snapshot of the filters as they stand, whether or not they have been applied yet.
timetable::SceltaStampa StampePage::sceltaFiltri() const
{
    timetable::SceltaStampa scelta;
    scelta.dal = mke_data_dal->text();
    scelta.al = mke_data_al->text();
    scelta.corso = {idDi(lbl_id_cor_sta), m_siglaCorso, edt_cor_sta->text()};
    scelta.formatore = {idDi(lbl_id_doc_sta), m_figuraDoc, edt_doc_sta->text()};
    scelta.struttura = {idDi(lbl_id_str_sta), QString(), edt_str_sta->text()};
    scelta.ordine = cmb_ordine_sta->currentText();
    return scelta;
}

// If locate finds the course, its row becomes current and the cell-click handler fills the course
// filter. Otherwise the course filter keeps its value.
void StampePage::filtraGiorno(qint64 courseId, const QDate &date)
{
    if (dm->t_cor.locate(QStringLiteral("id"), QVariant(courseId)))
        SMDBGrid5CellClick();
    if (date.isValid()) {
        // dayOfWeek runs from 1 for Monday to 7 for Sunday. A Thursday (4) goes back 3 days and a
        // Sunday (7) back 6, both to that week's Monday. The end date is Monday plus 5, a
        // Saturday.
        const QDate monday = date.addDays(1 - date.dayOfWeek());
        mke_data_dal->setText(dateText(monday));
        mke_data_al->setText(dateText(monday.addDays(5)));
    }
    avviaFiltri();
}
