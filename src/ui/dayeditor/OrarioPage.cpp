#include "OrarioPage.h"

#include "DateNotices.h"
#include "DateText.h"
#include "DayListGrid.h"
#include "DayRead.h"
#include "DayWrite.h"
#include "DialogService.h"
#include "FieldEvents.h"
#include "MarginColumn.h"
#include "MaskedDateEdit.h"
#include "NextDates.h"
#include "PageWidgets.h"
#include "SlotColumns.h"
#include "SlotListsTabs.h"
#include "Tdm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using timetable::kSlotCount;

namespace {

const QString kInserimento = QStringLiteral("...inserimento");
const QString kModifica = QStringLiteral("...modifica");
const QString kNoWeekday = QStringLiteral("...");

QLineEdit *courseField(const QString &name, QWidget *parent)
{
    auto *edit = readOnly(new QLineEdit(parent));
    edit->setObjectName(name);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

OrarioPage::OrarioPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("p_ora"));

    auto *coursePanel = new QGroupBox(QStringLiteral("Corso"), this);
    buildCoursePanel(coursePanel);
    auto *dayPanel = new QGroupBox(QStringLiteral("Giorno"), this);
    buildDayPanel(dayPanel);

    btn_salva_ora = pushButton(QStringLiteral("btn_salva_ora"), QStringLiteral("Salva"), this);
    btn_del_occ = pushButton(QStringLiteral("btn_del_occ"), QStringLiteral("Elimina"), this);
    btn_pul_ora = pushButton(QStringLiteral("btn_pul_ora"), QStringLiteral("Pulisci"), this);
    btn_stampe = pushButton(QStringLiteral("btn_stampe"), QStringLiteral("Vai alle stampe"), this);
    btn_chiudi = pushButton(QStringLiteral("AdvGlowButton20"), QStringLiteral("Chiudi"), this);
    auto *buttons = new QGridLayout;
    buttons->addWidget(btn_salva_ora, 0, 0);
    buttons->addWidget(btn_del_occ, 0, 1);
    buttons->addWidget(btn_pul_ora, 1, 0);
    buttons->addWidget(btn_stampe, 1, 1);
    buttons->addWidget(btn_chiudi, 2, 1);
    addDayCopyButtons(buttons);
    cmb_filtro_corso_ora = new QComboBox(this);
    cmb_filtro_corso_ora->setObjectName(QStringLiteral("cmb_filtro_corso_ora"));
    cmb_filtro_corso_ora->setMinimumWidth(140);
    auto *filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Filtra Corso"), this));
    filter->addWidget(cmb_filtro_corso_ora, 1);
    auto *side = new QVBoxLayout;
    side->addLayout(buttons);
    side->addStretch(1);
    side->addLayout(filter);

    auto *top = new QHBoxLayout;
    top->addWidget(coursePanel, 3);
    top->addWidget(dayPanel, 2);
    top->addLayout(side, 1);

    m_slots = new SlotTable(this);

    auto *split = new QSplitter(Qt::Vertical, this);
    dbg_ora = new DayListGrid(QStringLiteral("dbg_ora"), dm->t_ora, split);
    dbg_ora->setToolTip(QStringLiteral("Fare clic su un giorno per aprirlo in modifica"));
    pgc_tab_ora = new SlotListsTabs(split);
    split->addWidget(dbg_ora);
    split->addWidget(pgc_tab_ora);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_slots);
    layout->addWidget(split, 1);

    connect(btn_salva_ora, &QPushButton::clicked, this, &OrarioPage::btn_salva_oraClick);
    connect(btn_del_occ, &QPushButton::clicked, this, &OrarioPage::btn_del_occClick);
    connect(btn_pul_ora, &QPushButton::clicked, this, [this] {
        if (lasciaGiorno())
            btn_pul_oraClick();
    });
    connect(btn_stampe, &QPushButton::clicked, this, &OrarioPage::vaiAlleStampe);
    connect(btn_chiudi, &QPushButton::clicked, this, &OrarioPage::chiudi);
    connect(cmb_filtro_corso_ora, &QComboBox::textActivated, this, &OrarioPage::cmb_filtro_corso_oraChange);
    connect(dbg_ora, &DatasetGrid::rowClicked, this, &OrarioPage::dbg_oraClickCell);
    connect(m_slots, &SlotTable::slotHeaderClicked, this, &OrarioPage::svuotaOra);
    connect(m_slots, &SlotTable::pickFieldEntered, this, &OrarioPage::entraCampo);
    connect(m_slots, &SlotTable::listWanted, this, &OrarioPage::focusList);
    connect(m_slots, &SlotTable::tutorHeaderClicked, this, &OrarioPage::Label40Click);
    connect(m_slots, &SlotTable::codocHeaderClicked, this, &OrarioPage::Label41Click);
    connectLists();
    connectDayNavigation();
    setMode(false);
}

void OrarioPage::buildCoursePanel(QWidget *panel)
{
    edt_sigla_cso_ora = courseField(QStringLiteral("edt_sigla_cso_ora"), panel);
    edt_decso_ora = courseField(QStringLiteral("edt_decso_ora"), panel);
    edt_age1_ora = courseField(QStringLiteral("edt_age1_ora"), panel);
    edt_age2_ora = courseField(QStringLiteral("edt_age2_ora"), panel);
    lbl_id_cor_ora = hiddenLabel(QStringLiteral("lbl_id_cor_ora"), panel);
    sbt_cor = toolButton(QStringLiteral("sbt_cor"), QStringLiteral("..."), QStringLiteral("Elenco dei corsi"), panel);
    sbt_pul_cor_ora = toolButton(QStringLiteral("sbt_pul_cor_ora"), QStringLiteral("X"),
                                 QStringLiteral("Toglie il corso"), panel);
    auto *grid = new QGridLayout(panel);
    auto *sigla = new QHBoxLayout;
    sigla->addWidget(edt_sigla_cso_ora, 1);
    sigla->addWidget(sbt_cor);
    sigla->addWidget(sbt_pul_cor_ora);
    grid->addWidget(new QLabel(QStringLiteral("Sigla Corso"), panel), 0, 0);
    grid->addLayout(sigla, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Descrizione breve"), panel), 0, 2);
    grid->addWidget(edt_decso_ora, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Agenzia Assegnataria"), panel), 1, 0);
    grid->addWidget(edt_age1_ora, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Agenzia Esecutiva"), panel), 1, 2);
    grid->addWidget(edt_age2_ora, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);
    connect(sbt_cor, &QToolButton::clicked, this, &OrarioPage::SpeedButton29Click);
    connect(sbt_pul_cor_ora, &QToolButton::clicked, this, &OrarioPage::sbt_pul_cor_oraClick);
}

void OrarioPage::buildDayPanel(QWidget *panel)
{
    mke_data_ora = new MaskedDateEdit(QStringLiteral("mke_data_ora"), panel);
    lbl_gg_data = namedLabel(QStringLiteral("lbl_gg_data"), kNoWeekday, panel);
    lbl_gg_data->setMinimumWidth(80);
    sbt_data_down = toolButton(QStringLiteral("sbt_data_down"), QStringLiteral("◀"),
                               QStringLiteral("Giorno precedente"), panel);
    sbt_data_up = toolButton(QStringLiteral("sbt_data_up"), QStringLiteral("▶"), QStringLiteral("Giorno successivo"),
                             panel);
    btn_ult_data = pushButton(QStringLiteral("btn_ult_data"), QStringLiteral("Ultima data + 1"), panel);
    btn_ult_data->setToolTip(QStringLiteral("Imposta il giorno successivo all'ultima data registrata"));
    btn_giorno_libero = pushButton(QStringLiteral("btn_giorno_libero"), QStringLiteral("Prossimo giorno libero"), panel);
    btn_giorno_libero->setToolTip(
        QStringLiteral("Imposta il primo giorno lavorativo, dopo la data indicata, ancora senza orario registrato"));
    lbl_test_data = namedLabel(QStringLiteral("lbl_test_data"),
                               QStringLiteral("La data indicata è stata già caricata...verificare!"), panel);
    lbl_test_data->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold"));
    lbl_test_data->hide();
    lbl_sm_ora = namedLabel(QStringLiteral("lbl_sm_ora"), kInserimento, panel);
    QFont bold = lbl_sm_ora->font();
    bold.setBold(true);
    lbl_sm_ora->setFont(bold);
    lbl_gg_data->setFont(bold);
    lbl_id_ora = hiddenLabel(QStringLiteral("lbl_id_ora"), panel);
    lbl_larghezza_ora = hiddenLabel(QStringLiteral("lbl_larghezza_ora"), panel);

    auto *date = new QHBoxLayout;
    date->addWidget(new QLabel(QStringLiteral("Data"), panel));
    date->addWidget(mke_data_ora);
    date->addWidget(sbt_data_down);
    date->addWidget(sbt_data_up);
    date->addWidget(lbl_gg_data);
    date->addWidget(btn_ult_data);
    date->addWidget(btn_giorno_libero);
    date->addStretch(1);
    date->addWidget(lbl_sm_ora);
    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(date);
    layout->addWidget(lbl_test_data);

    whenLeft(mke_data_ora, [this] { mke_data_oraExit(); });
    connect(mke_data_ora->lineEdit(), &QLineEdit::textChanged, this, &OrarioPage::mke_data_oraChange);
    connect(sbt_data_down, &QToolButton::clicked, this, &OrarioPage::sbt_dataDownClick);
    connect(sbt_data_up, &QToolButton::clicked, this, &OrarioPage::sbt_dataUpClick);
    connect(btn_ult_data, &QPushButton::clicked, this, &OrarioPage::btn_ult_dataClick);
    connect(btn_giorno_libero, &QPushButton::clicked, this, &OrarioPage::btn_giorno_liberoClick);
}

void OrarioPage::apri()
{
    btn_pul_oraClick();
    dm->t_cor.close();
    dm->t_cor.setSql(dm->sql.sql_cor);
    dm->t_cor.open();
    cmb_filtro_corso_ora->clear();
    cmb_filtro_corso_ora->addItem(QStringLiteral("TUTTI"));
    for (int r = 0; r < dm->t_cor.recordCount(); ++r)
        if (dm->t_cor.rows().value(r, QStringLiteral("attivo")).toString() == QLatin1String("S"))
            cmb_filtro_corso_ora->addItem(dm->t_cor.rows().value(r, QStringLiteral("Sigla_Corso")).toString());
    cmb_filtro_corso_ora->setCurrentIndex(-1);
}

void OrarioPage::impostaOrari(const QStringList &times, const QString &hourWidth)
{
    for (int n = 1; n <= kSlotCount; ++n)
        m_slots->setTime(n, times.value(n - 1));
    lbl_larghezza_ora->setText(hourWidth);
}

void OrarioPage::riempiRicerche(const QStringList &docenti, const QStringList &materie)
{
    for (auto [combo, items] : {std::pair{pgc_tab_ora->cmb_cerca_doc, docenti},
                                std::pair{pgc_tab_ora->cmb_cerca_mat, materie}}) {
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
}

void OrarioPage::imposta_larghezze_ora()
{
    const int w = lbl_larghezza_ora->text().trimmed().toInt();
    dbg_ora->imposta_larghezze_ora(w);
    pgc_tab_ora->dbg_ora_doc->imposta_larghezze_ora(w);
}

// --- the course ---

void OrarioPage::dbg_cor_oraCellClick()
{
    if (dm->t_cor.isEmpty() || dm->t_cor.currentRow() < 0)
        return;
    if (timetable::idOf(dm->t_cor.field(QStringLiteral("id"))) != m_day.courseId) {
        const qint64 chosen = dm->t_cor.field(QStringLiteral("id")).toLongLong();
        if (!lasciaGiorno()) {
            if (m_day.courseId)
                dm->t_cor.locate(QStringLiteral("id"), QVariant(*m_day.courseId));
            return;
        }
        if (!dm->t_cor.locate(QStringLiteral("id"), QVariant(chosen))) // a save reread the list
            return;
    }
    scegliCorso();
    if (!isEmptyDate(mke_data_ora->text()))
        mke_data_oraExit();
}

void OrarioPage::scegliCorso()
{
    const Dataset &cor = dm->t_cor;
    m_day.courseId = timetable::idOf(cor.field(QStringLiteral("id")));
    id_corso_scelto = m_day.courseId;
    pgc_tab_ora->rud_margini->forget(); // chosen again after a save: its margins may have moved
    lbl_id_cor_ora->setText(cor.text(QStringLiteral("id")));
    setCourseFields(cor.text(QStringLiteral("Sigla_Corso")), cor.text(QStringLiteral("descrizione_breve")));
    if (!cor.field(QStringLiteral("Agenzia_ass")).isNull())
        edt_age1_ora->setText(cor.text(QStringLiteral("Agenzia_ass")));
    if (!cor.field(QStringLiteral("Agenzia_esec")).isNull())
        edt_age2_ora->setText(cor.text(QStringLiteral("Agenzia_esec")));
    // The course's own slot times override the organisation's.
    for (int n = 1; n <= kSlotCount; ++n) {
        const QString column = QStringLiteral("ora") + QString::number(n);
        if (!cor.field(column).isNull())
            m_slots->setTime(n, cor.text(column));
    }
}

void OrarioPage::setCourseFields(const QString &sigla, const QString &descr)
{
    edt_sigla_cso_ora->setText(sigla);
    edt_decso_ora->setText(descr);
}

void OrarioPage::SpeedButton29Click()
{
    dm->t_cor.close();
    dm->t_cor.setSql(dm->sql.sql_cor2);
    dm->t_cor.open();
    pgc_tab_ora->setTabVisible(pgc_tab_ora->indexOf(pgc_tab_ora->p_cor_ora), true);
    pgc_tab_ora->setCurrentWidget(pgc_tab_ora->p_cor_ora);
}

void OrarioPage::sbt_pul_cor_oraClick()
{
    m_day.courseId.reset();
    lbl_id_cor_ora->clear();
    for (QLineEdit *edit : {edt_sigla_cso_ora, edt_decso_ora, edt_age1_ora, edt_age2_ora})
        edit->clear();
}

// --- the date ---

void OrarioPage::mke_data_oraExit()
{
    QString date = mke_data_ora->text();
    if (edt_sigla_cso_ora->text().isEmpty()) {
        if (!isEmptyDate(date))
            dm->messaggio(QStringLiteral("Selezionare prima il corso!"));
        mke_data_ora->setText(kEmptyDate);
        return;
    }
    QString result = date;
    dm->controlla_data(date, Tdm::Verifica | Tdm::Festivi, result);
    mke_data_ora->setText(result);
    if (isEmptyDate(result))
        return;
    showWeekday();
    if (!verificaDataCorso(result)) {
        dm->messaggio(kOutsideCoursePeriod);
        mke_data_ora->setText(kEmptyDate);
        return;
    }
    lbl_test_data->hide();
    if (inModifica() || !m_day.courseId)
        return;
    // Asked of the database, not of the list: the list may be filtered, or
    // older than another workstation's save.
    if (const timetable::Id saved = timetable::savedDayOn(*dm, *m_day.courseId, parseDate(result))) {
        lbl_test_data->show();
        offriGiornoSalvato(*saved);
    }
}

bool OrarioPage::verificaDataCorso(const QString &date)
{
    if (!m_day.courseId || !dm->t_cor.locate(QStringLiteral("id"), QVariant(*m_day.courseId)))
        return true;
    const QDate day = parseDate(date);
    const QVariant from = dm->t_cor.field(QStringLiteral("data_dal"));
    const QVariant to = dm->t_cor.field(QStringLiteral("data_al"));
    if (!from.isNull() && day < from.toDate())
        return false;
    if (!to.isNull() && day > to.toDate())
        return false;
    return true;
}

void OrarioPage::mke_data_oraChange()
{
    if (isEmptyDate(mke_data_ora->text()))
        lbl_gg_data->setText(kNoWeekday);
    else if (parseDate(mke_data_ora->text()).isValid())
        showWeekday();
}

void OrarioPage::showWeekday()
{
    const QDate day = parseDate(mke_data_ora->text());
    lbl_gg_data->setText(day.isValid() ? giorno_settimana(day) : kNoWeekday);
}

void OrarioPage::setDate(const QDate &date)
{
    mke_data_ora->setText(dateText(date));
    showWeekday();
}

void OrarioPage::btn_ult_dataClick()
{
    if (!m_day.courseId) {
        dm->messaggio(QStringLiteral("Selezionare prima il Corso!"));
        return;
    }
    const QDate next = timetable::dayAfterLastSaved(*dm, *m_day.courseId, dataDiRiferimento());
    if (!next.isValid())
        return;
    setDate(next);
    mke_data_oraExit();
}

void OrarioPage::stepDay(int direction)
{
    if (isEmptyDate(mke_data_ora->text())) {
        btn_ult_dataClick();
        if (isEmptyDate(mke_data_ora->text()))
            return;
    }
    QDate day = parseDate(mke_data_ora->text());
    if (!day.isValid())
        return;
    day = day.addDays(direction);
    if (day.dayOfWeek() == Qt::Sunday)
        day = day.addDays(direction);
    setDate(day);
    mke_data_oraExit();
}

void OrarioPage::sbt_dataDownClick()
{
    stepDay(-1);
}

void OrarioPage::sbt_dataUpClick()
{
    stepDay(+1);
}

// --- the list of saved days ---

void OrarioPage::cmb_filtro_corso_oraChange()
{
    dm->imposta_sql_comuni();
    const QString sigla = cmb_filtro_corso_ora->currentText();
    dm->t_ora.close();
    if (!sigla.isEmpty() && sigla != QLatin1String("TUTTI"))
        dm->t_ora.setSql(dm->sql.sql_ora_elenco + QStringLiteral(" AND f12corsi.sigla_cso=? ORDER BY data"), {sigla});
    else
        dm->t_ora.setSql(dm->sql.sql_ora_elenco + QStringLiteral(" ORDER BY data"));
    dm->t_ora.open();
    dm->t_ora.last();
    imposta_larghezze_ora();
}

void OrarioPage::dbg_oraClickCell()
{
    if (dm->t_ora.isEmpty() || dm->t_ora.currentRow() < 0)
        return;
    const QVariant id = dm->t_ora.field(QStringLiteral("id"));
    if (!lasciaGiorno()) {
        if (m_day.dayId) // the list back on the day still open
            dm->t_ora.locate(QStringLiteral("id"), QVariant(*m_day.dayId));
        return;
    }
    apriGiornoSalvato(id);
}

void OrarioPage::apriGiornoSalvato(const QVariant &id)
{
    btn_pul_oraClick();
    dm->t_ora.locate(QStringLiteral("id"), id);
    if (!dm->blocca(1, QStringLiteral("f20orario"), id)) {
        dialogs().plainBox(kRecordLocked);
        return;
    }
    // The day as it is stored now, under the lock: the list may be older
    // than another workstation's last save of it.
    dm->query.run(dm->sql.sql_ora + QStringLiteral(" AND f20orario.id=?"), {id});
    const fb::Rows stored = dm->query.rows();
    dm->query.close();
    if (stored.isEmpty()) {
        dm->fine_blocco(QStringLiteral("1"));
        dm->messaggio(timetable::kDayGone);
        return;
    }
    caricaGiorno(stored);
}

void OrarioPage::apriGiorno(qint64 dayId)
{
    if (!dm->t_ora.locate(QStringLiteral("id"), QVariant(dayId))) {
        dm->messaggio(timetable::kDayGone);
        return;
    }
    dbg_oraClickCell();
}

void OrarioPage::caricaGiorno(const fb::Rows &stored)
{
    auto value = [&stored](const QString &column) { return stored.value(0, column); };
    auto text = [&value](const QString &column) { return Dataset::displayText(value(column)); };
    setEditingLocked(true);
    m_day.dayId = timetable::idOf(value(QStringLiteral("id")));
    lbl_id_ora->setText(text(QStringLiteral("id")));
    mke_data_ora->setText(text(QStringLiteral("data")));
    showWeekday();

    m_day.courseId = timetable::idOf(value(QStringLiteral("id_cor")));
    lbl_id_cor_ora->setText(text(QStringLiteral("id_cor")));
    setCourseFields(text(QStringLiteral("SIGLA_CORSO")), text(QStringLiteral("DESCR_CORSO")));
    if (m_day.courseId && dm->t_cor.locate(QStringLiteral("id"), QVariant(*m_day.courseId)))
        scegliCorso();

    using timetable::slotColumn;
    timetable::readSlots(stored, 0, m_day);
    for (int n = 1; n <= kSlotCount; ++n) {
        // Days saved before the last two slots existed keep the course's times there.
        const QVariant time = value(slotColumn(n, QStringLiteral("ora")));
        if (n <= timetable::kRequiredTimes || !time.isNull())
            m_slots->setTime(n, Dataset::displayText(time));
        showSlot(n);
    }
    setMode(true);
    m_aperto.remember(giornata());
}

void OrarioPage::btn_pul_oraClick()
{
    dm->fine_blocco(QStringLiteral("1"));
    imposta_larghezze_ora();
    lbl_test_data->hide();
    pgc_tab_ora->cmb_cerca_doc->setEditText(QString());
    pgc_tab_ora->cmb_cerca_mat->setEditText(QString());
    setEditingLocked(false);
    m_slots->clearCurrent();
    setMode(false);
    m_day.dayId.reset();
    lbl_id_ora->clear();
    mke_data_ora->setText(kEmptyDate);
    lbl_gg_data->setText(kNoWeekday);
    sbt_pul_cor_oraClick();
    for (int n = 1; n <= kSlotCount; ++n) {
        timetable::Slot &slot = m_day.slot(n);
        slot.empty();
        slot.id_rud_caricato.reset();
        showSlot(n);
    }
    pgc_tab_ora->lbl_decorso->setText(QStringLiteral("..."));
    pgc_tab_ora->lbl_ggora->setText(QStringLiteral("__/__/____"));
    pgc_tab_ora->setCurrentWidget(pgc_tab_ora->p_cor_ora);
    m_aperto.remember(giornata());
}

void OrarioPage::svuotaOra(int slot)
{
    m_day.slot(slot).empty();
    showSlot(slot);
}

void OrarioPage::showSlot(int slot)
{
    m_slots->showSlot(slot, m_day.slot(slot));
    aggiornaOreResidue();
}

void OrarioPage::setEditingLocked(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{pgc_tab_ora->dbg_cor_ora, sbt_data_down, sbt_data_up,
                                                       btn_ult_data, btn_giorno_libero, mke_data_ora, sbt_cor, sbt_pul_cor_ora})
        w->setEnabled(!locked);
}

void OrarioPage::setMode(bool modifica)
{
    lbl_sm_ora->setText(modifica ? kModifica : kInserimento);
}

timetable::Day OrarioPage::giornata() const
{
    timetable::Day day = m_day;
    day.date = parseDate(mke_data_ora->text());
    day.weekday = day.date.isValid() ? giorno_settimana(day.date) : QString();
    day.courseCode = edt_sigla_cso_ora->text();
    for (int n = 1; n <= kSlotCount; ++n)
        day.slot(n).ora = m_slots->time(n);
    return day;
}
