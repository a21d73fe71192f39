/*
 * Builds the filter box of the page "Stampe": two masked dates, then three pick fields, each with
 * a hidden id label and an X button, then the order combo and its buttons. A pick is kept by
 * scegli as a value in m_filters and shown in its field and label, and svuota empties it. Entering
 * a field emits campoRaggiunto with that filter. The two buttons only emit signals. accetta checks
 * the dates and the order, and scelta reads everything back as one value.
 */
#include "PrintFilters.h"

#include "DateText.h"
#include "FieldEvents.h"
#include "MaskedDateEdit.h"
#include "PageWidgets.h"
#include "Tdm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using timetable::kOrdineCorso;
using timetable::kOrdineData;

// Every typed character is dropped: the order is only picked from the list.
class PickOnly : public QObject {
public:
    using QObject::QObject;

protected:
    // Only key presses whose text starts with a printable character are swallowed. Arrows, Enter
    // and Tab carry empty or non-printable text, so they still reach the combo.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->text().isEmpty()
            && static_cast<QKeyEvent *>(event)->text().at(0).isPrint())
            return true;
        return QObject::eventFilter(watched, event);
    }
};

QLineEdit *filterField(const QString &name, QWidget *parent)
{
    auto *edit = readOnly(new QLineEdit(parent));
    edit->setObjectName(name);
    return edit;
}

} // namespace

PrintFilters::PrintFilters(QWidget *parent) : QGroupBox(QStringLiteral("FILTRA ORARIO PER:"), parent)
{
    mke_data_dal = new MaskedDateEdit(QStringLiteral("mke_data_dal"), this);
    mke_data_al = new MaskedDateEdit(QStringLiteral("mke_data_al"), this);
    // filtro indexes m_filters by the enum's value, so Course, Trainer and Room take slots 0, 1
    // and 2. Each slot starts with an empty value.
    filtro(PrintFilter::Course) = {filterField(QStringLiteral("edt_cor_sta"), this),
                                   hiddenLabel(QStringLiteral("lbl_id_cor_sta"), this),
                                   toolButton(QStringLiteral("SpeedButton3"), QStringLiteral("X"),
                                              QStringLiteral("Toglie il corso"), this),
                                   {}};
    filtro(PrintFilter::Trainer) = {filterField(QStringLiteral("edt_doc_sta"), this),
                                    hiddenLabel(QStringLiteral("lbl_id_doc_sta"), this),
                                    toolButton(QStringLiteral("SpeedButton1"), QStringLiteral("X"),
                                               QStringLiteral("Toglie il formatore"), this),
                                    {}};
    filtro(PrintFilter::Room) = {filterField(QStringLiteral("edt_str_sta"), this),
                                 hiddenLabel(QStringLiteral("lbl_id_str_sta"), this),
                                 toolButton(QStringLiteral("SpeedButton2"), QStringLiteral("X"),
                                            QStringLiteral("Toglie la struttura"), this),
                                 {}};
    cmb_ordine_sta = new QComboBox(this);
    cmb_ordine_sta->setObjectName(QStringLiteral("cmb_ordine_sta"));
    // By date comes first, so a fresh combo starts on index 0, the order by date.
    cmb_ordine_sta->addItems({kOrdineData, kOrdineCorso});
    // On a non-editable combo a typed letter jumps to the item starting with it. Dropping such
    // keys leaves the list as the only way to choose. The filter is a child of the combo, so it is
    // deleted along with it.
    cmb_ordine_sta->installEventFilter(new PickOnly(cmb_ordine_sta));
    btn_pul_filtri = new QPushButton(QStringLiteral("Pulisci Filtri"), this);
    btn_pul_filtri->setObjectName(QStringLiteral("btn_pul_filtri"));
    btn_avvia_filtri = new QPushButton(QStringLiteral("Avvia Filtri"), this);
    btn_avvia_filtri->setObjectName(QStringLiteral("btn_avvia_filtri"));
    // Hidden, yet still connected below. It stays out of ordineTab.
    btn_avvia_filtri->hide();

    auto *grid = new QGridLayout(this);
    auto *dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("DAL"), this));
    dates->addWidget(mke_data_dal);
    dates->addWidget(new QLabel(QStringLiteral("AL"), this));
    dates->addWidget(mke_data_al);
    dates->addStretch(1);
    // The dates row spans all three columns.
    grid->addLayout(dates, 0, 0, 1, 3);
    int row = 1;
    // Rows 1 to 3 hold caption, field and X button. The loop leaves row at 4, where the order line
    // goes.
    for (auto [caption, filter] : {std::pair{"Corso.....", PrintFilter::Course},
                                   std::pair{"Formatore", PrintFilter::Trainer},
                                   std::pair{"Struttura", PrintFilter::Room}}) {
        // The captions are plain char strings in the pairs, hence fromUtf8.
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        grid->addWidget(filtro(filter).field, row, 1);
        grid->addWidget(filtro(filter).clear, row, 2);
        ++row;
    }
    auto *order = new QHBoxLayout;
    order->addWidget(new QLabel(QStringLiteral("ORDINA STAMPA PER:"), this));
    order->addWidget(cmb_ordine_sta, 1);
    order->addWidget(btn_pul_filtri);
    order->addWidget(btn_avvia_filtri);
    grid->addLayout(order, row, 0, 1, 3);
    // Column 1, the fields, takes the spare width.
    grid->setColumnStretch(1, 1);

    verificaDataInUscita(mke_data_dal);
    verificaDataInUscita(mke_data_al);
    for (const PrintFilter filter : kPrintFilters) {
        // The filter is captured by value, so each field reports its own filter.
        whenEntered(filtro(filter).field, [this, filter] { emit campoRaggiunto(filter); });
        // NoFocus: clicking an X leaves the focus where it was, and Tab never stops on it.
        filtro(filter).clear->setFocusPolicy(Qt::NoFocus);
    }
    connect(filtro(PrintFilter::Course).clear, &QToolButton::clicked, this, &PrintFilters::SpeedButton3Click);
    connect(filtro(PrintFilter::Trainer).clear, &QToolButton::clicked, this, &PrintFilters::SpeedButton1Click);
    connect(filtro(PrintFilter::Room).clear, &QToolButton::clicked, this, &PrintFilters::SpeedButton2Click);
    connect(btn_pul_filtri, &QPushButton::clicked, this, &PrintFilters::pulisciFiltri);
    connect(btn_avvia_filtri, &QPushButton::clicked, this, &PrintFilters::avviaFiltri);
}

PrintFilters::Filter &PrintFilters::filtro(PrintFilter filter)
{
    return m_filters[std::size_t(filter)];
}

const PrintFilters::Filter &PrintFilters::filtro(PrintFilter filter) const
{
    return m_filters[std::size_t(filter)];
}

QLineEdit *PrintFilters::campo(PrintFilter filter) const
{
    return filtro(filter).field;
}

QList<QWidget *> PrintFilters::ordineTab() const
{
    return {mke_data_dal,
            mke_data_al,
            campo(PrintFilter::Course),
            campo(PrintFilter::Trainer),
            campo(PrintFilter::Room),
            cmb_ordine_sta,
            btn_pul_filtri};
}

// The value is kept first. The label then shows the id, or nothing when the pick has none. For
// example, id 12 sets the label to "12", and the field shows the value's text.
void PrintFilters::scegli(PrintFilter filter, const timetable::FiltroScelto &value)
{
    Filter &f = filtro(filter);
    f.value = value;
    f.idLabel->setText(value.id ? QString::number(*value.id) : QString());
    f.field->setText(value.testo);
}

// The value goes back to a default FiltroScelto, and the label and field are cleared with it.
void PrintFilters::svuota(PrintFilter filter)
{
    Filter &f = filtro(filter);
    f.value = {};
    f.idLabel->clear();
    f.field->clear();
}

void PrintFilters::SpeedButton3Click()
{
    svuota(PrintFilter::Course);
}

void PrintFilters::SpeedButton1Click()
{
    svuota(PrintFilter::Trainer);
}

void PrintFilters::SpeedButton2Click()
{
    svuota(PrintFilter::Room);
}

void PrintFilters::svuotaTutti()
{
    svuota(PrintFilter::Trainer);
    svuota(PrintFilter::Room);
    svuota(PrintFilter::Course);
    mke_data_dal->setText(kEmptyDate);
    mke_data_al->setText(kEmptyDate);
    // findText finds kOrdineData at index 0, where the constructor put it.
    cmb_ordine_sta->setCurrentIndex(cmb_ordine_sta->findText(kOrdineData));
}

// dayOfWeek runs from 1 (Monday) to 7 (Sunday). For a Wednesday (3), addDays(1 - 3) steps back two
// days to Monday, and a Sunday (7) steps back six. Monday plus 5 is Saturday.
void PrintFilters::impostaSettimana(const QDate &date)
{
    if (!date.isValid())
        return;
    const QDate monday = date.addDays(1 - date.dayOfWeek());
    impostaPeriodo(monday, monday.addDays(5));
}

void PrintFilters::impostaPeriodo(const QDate &from, const QDate &to)
{
    mke_data_dal->setText(dateText(from));
    mke_data_al->setText(dateText(to));
}

// Each date's own check runs first, then the pair is checked, and the order is settled last. Any
// refusal returns before the later steps.
bool PrintFilters::accetta()
{
    // A date typed but not real is refused (and emptied) before anything.
    if (!verificaData(mke_data_dal) || !verificaData(mke_data_al))
        return false;
    // An empty text from rifiutoDate means the pair is accepted. Otherwise the text is the notice
    // shown.
    const QString rifiuto = timetable::rifiutoDate(mke_data_dal->text(), mke_data_al->text());
    if (!rifiuto.isEmpty()) {
        dm->messaggio(rifiuto);
        return false;
    }
    // The text is empty only when no item is selected. setCurrentText then selects the by-date
    // item.
    if (cmb_ordine_sta->currentText().isEmpty())
        cmb_ordine_sta->setCurrentText(kOrdineData);
    return true;
}

// The dates go out as the texts in the fields, not parsed, and the order goes out as the combo's
// text.
timetable::SceltaStampa PrintFilters::scelta() const
{
    timetable::SceltaStampa scelta;
    scelta.dal = mke_data_dal->text();
    scelta.al = mke_data_al->text();
    scelta.corso = filtro(PrintFilter::Course).value;
    scelta.formatore = filtro(PrintFilter::Trainer).value;
    scelta.struttura = filtro(PrintFilter::Room).value;
    scelta.ordine = cmb_ordine_sta->currentText();
    return scelta;
}
