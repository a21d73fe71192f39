/*
 * Edits courses in f12corsi on the shared master-data page. Fields are bound to list and table
 * columns, while the tutor and the two agencies are chosen from pick sheets that reload the shared
 * t_doc and t_age datasets. A second tab holds the twelve slot times and the teaching-slot flags,
 * and ceased courses are marked in the grid header. A course is ceased or reactivated by
 * double-click or by date. Saving extends the generic statement with attivo and ore_lezione, and
 * checks the course's modules inside the write transaction.
 */
#include "CorsiPage.h"

#include "AgenziePage.h"
#include "Dataset.h"
#include "DatasetGrid.h"
#include "DateText.h"
#include "DialogService.h"
#include "FbError.h"
#include "FieldEvents.h"
#include "FieldValues.h"
#include "KeyFilters.h"
#include "MarkedRowsHeader.h"
#include "MaskedDateEdit.h"
#include "PageWidgets.h"
#include "OrganisationRow.h"
#include "PlannedHours.h"
#include "SlotAssignment.h"
#include "SlotTimeFields.h"
#include "Tdm.h"
#include "TeachingSlotsBox.h"
#include "Tfrm_tabelle.h"
#include "WriteTransaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The picture of a ceased course: a red "no entry" sign.
QPixmap cessatoMarker()
{
    // A 12×12 transparent pixmap with a red disc and a white bar 8 wide and 2 high across its
    // middle (x 2–10, y 5–7).
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x00, 0x00));
    p.drawEllipse(0, 0, 12, 12);
    p.setBrush(Qt::white);
    p.drawRect(2, 5, 8, 2);
    p.end();
    return pixmap;
}

} // namespace

CorsiPage::CorsiPage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_annualita"), QStringLiteral("cor"), QStringLiteral("f12corsi"), dm->t_cor)
{
    grid()->setObjectName(QStringLiteral("dbg_ann"));

    edt_siglacso_cor = lineEdit(QStringLiteral("edt_siglacso_cor"), 10, this);
    edt_decso_cor = lineEdit(QStringLiteral("edt_decso_cor"), 120, this);
    edt_decso2_cor = lineEdit(QStringLiteral("edt_decso2_cor"), 40, this);
    edt_hprev_cor = lineEdit(QStringLiteral("edt_hprev_cor"), 4, this);
    mke_dal_cor = new MaskedDateEdit(QStringLiteral("mke_dal_cor"), this);
    mke_al_cor = new MaskedDateEdit(QStringLiteral("mke_al_cor"), this);
    edt_nalu_cor = lineEdit(QStringLiteral("edt_nalu_cor"), 4, this);
    edt_note_cor = lineEdit(QStringLiteral("edt_note_cor"), 50, this);
    edt_tutor_cor = lineEdit(QStringLiteral("edt_tutor_cor"), 60, this);
    edt_ag_ass = lineEdit(QStringLiteral("edt_ag_ass"), 120, this);
    edt_ag_esec = lineEdit(QStringLiteral("edt_ag_esec"), 120, this);
    // These show names only: they are filled by the pick sheets and emptied by the X buttons,
    // never typed.
    for (QLineEdit *e : {edt_tutor_cor, edt_ag_ass, edt_ag_esec})
        e->setReadOnly(true);
    // The hidden label only carries the marker pixmap, which MarkedRowsHeader draws beside ceased
    // rows.
    img_cor = hiddenLabel(QStringLiteral("img_cor"), this);
    img_cor->setPixmap(cessatoMarker());
    for (QLineEdit *e : {edt_hprev_cor, edt_nalu_cor})
        installKeyFilter(e, KeyFilter::Digits);
    for (QLineEdit *e : {edt_hprev_cor, edt_nalu_cor})
        e->setMaximumWidth(60);
    // Columns of the table that nothing on the page fills.
    QList<QLineEdit *> hidden;
    // The hidden edits are later bound by index, so this order fixes their columns: 0 hassegn, 1
    // heffett, 2 hsalto, 3 annualita.
    for (const char *name : {"edt_hass_cor", "edt_heff_cor", "edt_hsalt_cor", "edt_annualita"}) {
        QLineEdit *e = lineEdit(QLatin1String(name), 9, this);
        // The size is tested before the append, so indices 0 to 2 get the digit filter and
        // annualita does not.
        if (hidden.size() < 3)
            installKeyFilter(e, KeyFilter::Digits);
        e->hide();
        hidden << e;
    }

    auto *SpeedButton5 = toolButton(QStringLiteral("SpeedButton5"), QStringLiteral("..."),
                                    QStringLiteral("Scegli l'agenzia assegnataria"), this);
    auto *SpeedButton6 = toolButton(QStringLiteral("SpeedButton6"), QStringLiteral("X"),
                                    QStringLiteral("Togli l'agenzia assegnataria"), this);
    auto *SpeedButton9 = toolButton(QStringLiteral("SpeedButton9"), QStringLiteral("..."),
                                    QStringLiteral("Scegli l'agenzia esecutiva"), this);
    auto *SpeedButton10 = toolButton(QStringLiteral("SpeedButton10"), QStringLiteral("X"),
                                     QStringLiteral("Togli l'agenzia esecutiva"), this);
    auto *SpeedButton11 =
        toolButton(QStringLiteral("SpeedButton11"), QStringLiteral("..."), QStringLiteral("Scegli il tutor"), this);
    auto *SpeedButton12 =
        toolButton(QStringLiteral("SpeedButton12"), QStringLiteral("X"), QStringLiteral("Togli il tutor"), this);
    connect(SpeedButton5, &QToolButton::clicked, this, &CorsiPage::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &CorsiPage::SpeedButton6Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &CorsiPage::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &CorsiPage::SpeedButton10Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &CorsiPage::SpeedButton11Click);
    connect(SpeedButton12, &QToolButton::clicked, this, &CorsiPage::SpeedButton12Click);

    auto *oreCorso = addButton(QStringLiteral("AdvGlowButton36"), QStringLiteral("ORE del CORSO"));
    connect(oreCorso, &QPushButton::clicked, this, &CorsiPage::AdvGlowButton36Click);

    // The agencies and tutor sheets, shown only while one is being picked.
    m_agenzie = makePickSheet(this, QStringLiteral("pgc_12age"), QStringLiteral("p_12age"), QStringLiteral("Agenzie"),
                              QStringLiteral("SMDBGrid5"), dm->t_age);
    m_tutor = makePickSheet(this, QStringLiteral("pgc_tut_cor"), QStringLiteral("p_tut_cor"), QStringLiteral("Tutor"),
                            QStringLiteral("SMDBGrid9"), dm->t_doc);
    // A click on a row of either sheet copies that row's id and name into the page and hides the
    // sheet.
    connect(m_agenzie.grid, &DatasetGrid::rowClicked, this, &CorsiPage::SMDBGrid5CellClick);
    connect(m_tutor.grid, &DatasetGrid::rowClicked, this, &CorsiPage::SMDBGrid9CellClick);

    // Both dates share one layout item, so the "Dal" row holds the whole period.
    auto *date = periodRow(mke_dal_cor, mke_al_cor);
    const QList<QPair<QString, QLayoutItem *>> left = {
        {QStringLiteral("Sigla Corso"), new QWidgetItem(edt_siglacso_cor)},
        {QStringLiteral("Descrizione Corso (estesa)"), new QWidgetItem(edt_decso_cor)},
        {QStringLiteral("Descrizione Corso (breve)"), new QWidgetItem(edt_decso2_cor)},
        {QStringLiteral("Ore previste"), new QWidgetItem(edt_hprev_cor)},
        {QStringLiteral("Dal"), date},
        {QStringLiteral("N° Alunni"), new QWidgetItem(edt_nalu_cor)},
    };
    const QList<QPair<QString, QLayout *>> right = {
        {QStringLiteral("Tutor"), withButtons(edt_tutor_cor, {SpeedButton11, SpeedButton12})},
        {QStringLiteral("Agenzia assegnataria"), withButtons(edt_ag_ass, {SpeedButton5, SpeedButton6})},
        {QStringLiteral("Agenzia esecutiva"), withButtons(edt_ag_esec, {SpeedButton9, SpeedButton10})},
    };
    // Left labels and fields go in columns 0–1 and the right ones in 2–3. The Note row follows the
    // three right rows, at row 3.
    for (int r = 0; r < left.size(); ++r) {
        fields()->addWidget(new QLabel(left[r].first, this), r, 0);
        fields()->addItem(left[r].second, r, 1);
    }
    for (int r = 0; r < right.size(); ++r) {
        fields()->addWidget(new QLabel(right[r].first, this), r, 2);
        fields()->addLayout(right[r].second, r, 3);
    }
    fields()->addWidget(new QLabel(QStringLiteral("Note"), this), int(right.size()), 2);
    fields()->addWidget(edt_note_cor, int(right.size()), 3);
    // Each pick sheet takes its own column and spans all six left rows, so opening one does not
    // shift the fields.
    fields()->addWidget(m_agenzie.pages, 0, 4, int(left.size()), 1);
    fields()->addWidget(m_tutor.pages, 0, 5, int(left.size()), 1);
    fields()->setColumnStretch(1, 1);
    fields()->setColumnStretch(3, 1);
    fields()->setColumnStretch(4, 1);
    fields()->setColumnStretch(5, 1);

    pgc_tab_cor = gridSheets(QStringLiteral("pgc_tab_cor"), QStringLiteral("p_cor12"), QStringLiteral("Corsi"));
    p_cor12 = pgc_tab_cor->widget(0);
    // The cast relies on gridSheets giving its first page a vertical layout; the ceasing panel
    // goes above the grid.
    static_cast<QVBoxLayout *>(p_cor12->layout())->insertWidget(0, buildCeasingPanel());
    // Must run before the bindings below: it fills edt_orac, which the ora1–ora12 loop indexes.
    p_ore_cor = buildSlotsSheet();
    pgc_tab_cor->addTab(p_ore_cor, QStringLiteral("Ore del Corso"));

    // Rows whose attivo column is "N" get img_cor in the vertical header; rigaCessata() reads the
    // same marking.
    m_marker = new MarkedRowsHeader(dm->t_cor, img_cor, QStringLiteral("attivo"), QStringLiteral("N"), grid());
    grid()->setVerticalHeader(m_marker);
    m_marker->setDefaultSectionSize(22);
    connect(grid(), &QTableView::doubleClicked, this, &CorsiPage::dbg_annDblClick);

    verificaDataInUscita(mke_dal_cor);
    verificaDataInUscita(mke_al_cor);

    bind(edt_siglacso_cor, QStringLiteral("Sigla_Corso"), QStringLiteral("sigla_cso"), FieldKind::Text, true);
    bind(edt_decso_cor, QStringLiteral("descrizione"), QStringLiteral("descr"));
    bind(edt_decso2_cor, QStringLiteral("descrizione_breve"), QStringLiteral("descr2"), FieldKind::Text, true);
    // For the name edits the table column is empty: they take the list's tutor and agency names,
    // and only the held ids are written.
    bind(m_idTutor, QStringLiteral("id_tut"), QStringLiteral("id_tut"));
    bind(edt_tutor_cor, QStringLiteral("tutor"), QString());
    bind(hidden[3], QString(), QStringLiteral("annualita"));
    bind(edt_hprev_cor, QStringLiteral("ore_previste"), QStringLiteral("hprev"), FieldKind::Number);
    bind(hidden[0], QString(), QStringLiteral("hassegn"), FieldKind::Number);
    bind(hidden[1], QString(), QStringLiteral("heffett"), FieldKind::Number);
    bind(hidden[2], QString(), QStringLiteral("hsalto"), FieldKind::Number);
    bind(edt_nalu_cor, QStringLiteral("num_alunni"), QStringLiteral("nalunni"), FieldKind::Number);
    bind(edt_note_cor, QStringLiteral("note"), QStringLiteral("note"));
    for (int n = 1; n <= 12; ++n)
        bind(edt_orac[n - 1], QStringLiteral("ora%1").arg(n), QStringLiteral("ora%1").arg(n));
    bind(mke_dal_cor, QStringLiteral("data_dal"), QStringLiteral("data_dal"), FieldKind::Date);
    bind(mke_al_cor, QStringLiteral("data_al"), QStringLiteral("data_al"), FieldKind::Date);
    bind(m_idAgAss, QStringLiteral("id_ag_ass"), QStringLiteral("id_ag_ass"));
    bind(edt_ag_ass, QStringLiteral("Agenzia_ass"), QString());
    bind(m_idAgEsec, QStringLiteral("id_ag_esec"), QStringLiteral("id_ag_esec"));
    bind(edt_ag_esec, QStringLiteral("Agenzia_esec"), QString());
    setMandatory({edt_siglacso_cor, edt_decso_cor, edt_decso2_cor, edt_hprev_cor, mke_dal_cor, mke_al_cor});
    setLocate(QStringLiteral("Sigla_Corso"), edt_siglacso_cor);
    setWidthsKey(QStringLiteral("t_cor"));
    setNothingLoadedMessage(QStringLiteral("Selezionare prima il corso da eliminare!"));
    // Every usage check runs and each adds its label, so usageNotice() can list all the tables
    // that block the delete.
    setUsageMode(UsageMode::CollectAll);
    addUsageCheck(QStringLiteral("select id from f16moduli WHERE id_cor=?"), QString(), QStringLiteral("Moduli"));
    addUsageCheck(QStringLiteral("select id from f18limiti_mat WHERE id_cor=?"), QString(),
                  QStringLiteral("Limitazioni Materie"));
}

// One row: a hint about double-click, then a date and button to cease courses and another to
// activate them. Both buttons go through cambiaAttivitaPerData.
QWidget *CorsiPage::buildCeasingPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnl_cessa_cor"));
    mke_dcessa = new MaskedDateEdit(QStringLiteral("mke_dcessa"), panel);
    mke_dattiva = new MaskedDateEdit(QStringLiteral("mke_dattiva"), panel);
    auto *cessa = new QPushButton(QStringLiteral("Cessa"), panel);
    cessa->setObjectName(QStringLiteral("SpeedButton38"));
    auto *attiva = new QPushButton(QStringLiteral("Attiva"), panel);
    attiva->setObjectName(QStringLiteral("SpeedButton27"));
    connect(cessa, &QPushButton::clicked, this, &CorsiPage::SpeedButton38Click);
    connect(attiva, &QPushButton::clicked, this, &CorsiPage::SpeedButton27Click);
    auto *hint = new QLabel(QStringLiteral("Per Cessare/Attivare un singolo corso fare doppio click su di esso"), panel);
    hint->setStyleSheet(QStringLiteral("font-style: italic;"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(hint);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("Cessa tutti i corsi precedenti alla data"), panel));
    row->addWidget(mke_dcessa);
    row->addWidget(cessa);
    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("Attiva tutti i corsi successivi alla data"), panel));
    row->addWidget(mke_dattiva);
    row->addWidget(attiva);
    return panel;
}

// Created without a parent; the tab widget takes it over when addTab is called.
QWidget *CorsiPage::buildSlotsSheet()
{
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("p_ore_cor"));
    cmb_amorac = morningStartCombo(QStringLiteral("cmb_amorac"), sheet);
    cmb_pmorac = afternoonStartCombo(QStringLiteral("cmb_pmorac"), sheet);
    auto *manual = new QGroupBox(QStringLiteral("ASSEGNAZIONE ORE MANUALE"), sheet);
    auto *slotGrid = new QGridLayout(manual);
    for (int n = 1; n <= 12; ++n) {
        QLineEdit *e = lineEdit(QStringLiteral("edt_orac%1").arg(n), 11, manual);
        installKeyFilter(e, KeyFilter::Time);
        edt_orac.append(e);
        // The twelve edits fill two columns of six. For example, n = 8 gives half 1 and row 1, so
        // its label goes in column 2 and its edit in column 3.
        const int half = (n - 1) / 6, row = (n - 1) % 6;
        slotGrid->addWidget(new QLabel(QStringLiteral("%1ª").arg(n), manual), row, half * 2);
        slotGrid->addWidget(e, row, half * 2 + 1);
    }
    auto *automatic = new QGroupBox(QStringLiteral("ASSEGNAZIONE ORE AUTOMATICA"), sheet);
    auto *autoGrid = new QGridLayout(automatic);
    autoGrid->addWidget(new QLabel(QStringLiteral("Inizio \"Mattino\" ore:"), automatic), 0, 0);
    autoGrid->addWidget(cmb_amorac, 0, 1);
    autoGrid->addWidget(new QLabel(QStringLiteral("Inizio \"Pomeriggio\" ore:"), automatic), 1, 0);
    autoGrid->addWidget(cmb_pmorac, 1, 1);
    auto *assegna = new QPushButton(QStringLiteral("Assegna Ore"), automatic);
    assegna->setObjectName(QStringLiteral("AdvGlowButton35"));
    connect(assegna, &QPushButton::clicked, this, &CorsiPage::AdvGlowButton35Click);
    autoGrid->addWidget(assegna, 2, 0, 1, 2);
    m_oreLezione = new TeachingSlotsBox(sheet);
    auto *layout = new QHBoxLayout(sheet);
    layout->addWidget(manual);
    layout->addWidget(m_oreLezione, 0, Qt::AlignTop);
    layout->addWidget(automatic, 0, Qt::AlignTop);
    layout->addStretch();
    return sheet;
}

QString CorsiPage::listQuery()
{
    return dm->sql.sql_cor;
}

bool CorsiPage::rigaCessata(int row) const
{
    return m_marker->isMarked(row);
}

// t_age is shared, so it is closed, given the agency pick query, reopened and given its stored
// widths before the sheet opens. The remembered side tells SMDBGrid5CellClick which field to fill.
void CorsiPage::scegliAgenzia(Agenzia chi)
{
    dm->t_age.close();
    dm->t_age.setSql(AgenziePage::pickListQuery());
    dm->t_age.open();
    form()->larghezze_colonne(QStringLiteral("t_age"));
    m_agenziaScelta = chi;
    openPickSheet(m_agenzie);
}

void CorsiPage::SpeedButton5Click()
{
    scegliAgenzia(Agenzia::Assegnataria);
}

void CorsiPage::SpeedButton9Click()
{
    scegliAgenzia(Agenzia::Esecutiva);
}

void CorsiPage::SpeedButton6Click()
{
    edt_ag_ass->clear();
    m_idAgAss.clear();
}

void CorsiPage::SpeedButton10Click()
{
    edt_ag_esec->clear();
    m_idAgEsec.clear();
}

void CorsiPage::SMDBGrid5CellClick()
{
    // An empty list means there is nothing to pick; the sheet stays open.
    if (dm->t_age.isEmpty())
        return;
    const bool assegnataria = m_agenziaScelta == Agenzia::Assegnataria;
    (assegnataria ? m_idAgAss : m_idAgEsec).set(dm->t_age.field(QStringLiteral("id")));
    (assegnataria ? edt_ag_ass : edt_ag_esec)->setText(dm->t_age.text(QStringLiteral("Denominazione")));
    m_agenzie.pages->hide();
}

void CorsiPage::SpeedButton11Click()
{
    dm->t_doc.close();
    // Only staff whose figura is "tutor", in any case, ordered by surname then name.
    dm->t_doc.setSql(dm->sql.sql_doc + QStringLiteral(" WHERE lower(figura)='tutor' ORDER BY Cognome, Nome"));
    dm->t_doc.open();
    form()->larghezze_colonne(QStringLiteral("t_doc"));
    openPickSheet(m_tutor);
}

void CorsiPage::SpeedButton12Click()
{
    edt_tutor_cor->clear();
    m_idTutor.clear();
}

void CorsiPage::SMDBGrid9CellClick()
{
    if (dm->t_doc.isEmpty())
        return;
    m_idTutor.set(dm->t_doc.field(QStringLiteral("id")));
    edt_tutor_cor->setText(dm->t_doc.text(QStringLiteral("Cognome")) + QStringLiteral(" ")
                           + dm->t_doc.text(QStringLiteral("Nome")));
    m_tutor.pages->hide();
}

void CorsiPage::AdvGlowButton36Click()
{
    pgc_tab_cor->setCurrentWidget(p_ore_cor);
}

void CorsiPage::AdvGlowButton35Click()
{
    assegnaOre(cmb_amorac, cmb_pmorac, edt_orac);
}

// Runs one immediate write. A lock conflict gets the plain record-locked box, and any other
// fb::Error gets a message with its text. Returns false on either, so callers skip their requery.
bool CorsiPage::scriviSubito(const std::function<void()> &write)
{
    try {
        write();
        return true;
    } catch (const fb::Error &e) {
        if (e.isLockConflict())
            dialogs().plainBox(kRecordLocked);
        else
            dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return false;
    }
}

// Toggles the current course: attivo "S" becomes inactive, and any other value, "N" included,
// becomes active.
void CorsiPage::dbg_annDblClick()
{
    if (dm->t_cor.isEmpty() || dm->t_cor.currentRow() < 0)
        return;
    const QVariant id = dm->t_cor.field(QStringLiteral("id"));
    const bool attivo = dm->t_cor.text(QStringLiteral("attivo")) != QLatin1String("S");
    dm->fine_blocco(QStringLiteral("1"));
    if (!scriviSubito([&] { setCourseActive(*dm, id.toLongLong(), attivo); }))
        return;
    // After the requery the grid is searched for the same id, and the page reloads that course if
    // it is found.
    requery();
    if (dm->t_cor.locate(QStringLiteral("id"), id))
        caricaDaGriglia();
}

// Stops on an empty or invalid date, on an "N" answer, or when the page's pending edits may not be
// left.
void CorsiPage::cambiaAttivitaPerData(MaskedDateEdit *field, const QString &question, EndingSide side, bool attivo)
{
    if (isEmptyDate(field->text()) || !verificaData(field))
        return;
    // The date is copied before pulisci(), so the write uses the text the user confirmed.
    const QString data = field->text();
    if (dm->chiedi(question + data + QStringLiteral("?")) == QLatin1String("N") || !mayLeave(*this))
        return;
    // Clears the loaded record before the bulk change, so no record is left on the page while the
    // rows change under it.
    pulisci();
    if (scriviSubito([&] { setCoursesActiveByEnd(*dm, side, parseDate(data), attivo); }))
        requery();
}

void CorsiPage::SpeedButton38Click()
{
    cambiaAttivitaPerData(mke_dcessa, QStringLiteral("Confermi disattivazione corsi precedenti al "),
                          EndingSide::Before, false);
}

void CorsiPage::SpeedButton27Click()
{
    cambiaAttivitaPerData(mke_dattiva, QStringLiteral("Confermi attivazione corsi successivi al "),
                          EndingSide::After, true);
}

void CorsiPage::afterClear()
{
    // Any open pick sheet is closed and the grid tab shown, so a new record starts from the list.
    m_agenzie.pages->hide();
    m_tutor.pages->hide();
    pgc_tab_cor->setCurrentWidget(p_cor12);
    // A new course starts with the organisation's hour slots.
    const QStringList times = organisationSlotTimes(*dm);
    // The copy stops at the shorter list: with 10 organisation times, edt_orac 11 and 12 stay
    // empty.
    for (int n = 0; n < times.size() && n < edt_orac.size(); ++n)
        edt_orac[n]->setText(times[n]);
    // A new course has no saved day: its default teaching slots are its first ones.
    m_oreLezione->showSlots(timetable::teachingSlots(QVariant(), timedSlots(edt_orac), {}));
}

void CorsiPage::afterLoad()
{
    m_oreLezione->showSlots(timetable::loadTeachingSlots(*dm, recordId().id()));
}

// Adds the teaching-slot box's own state to the page's edit state.
QStringList CorsiPage::ownEditState() const
{
    return {m_oreLezione->editState()};
}

// Runs only when the course stores its own flags. A ticked slot without a time fails: slot 3
// ticked with edt_orac3 empty shows "La 3ª ora…" and focuses edt_orac[2]. A course with no ticked
// slot fails too.
bool CorsiPage::checkTeachingSlots()
{
    if (!m_oreLezione->flagsToStore())
        return true;
    const timetable::rules::SlotMask ticked = m_oreLezione->ticked();
    const timetable::rules::SlotMask timed = timedSlots(edt_orac);
    for (int n = 1; n <= timetable::kSlotCount; ++n) {
        if (ticked.test(std::size_t(n)) && !timed.test(std::size_t(n))) {
            pgc_tab_cor->setCurrentWidget(p_ore_cor);
            dm->messaggio(QStringLiteral("La %1ª ora è segnata come ora di lezione ma non ha un orario: "
                                         "indicarne l'orario o togliere il segno.")
                              .arg(n));
            edt_orac[n - 1]->setFocus(Qt::ActiveWindowFocusReason);
            return false;
        }
    }
    if (ticked.none()) {
        pgc_tab_cor->setCurrentWidget(p_ore_cor);
        dm->messaggio(QStringLiteral("Segnare almeno un'ora di lezione del corso!"));
        return false;
    }
    return true;
}

// Order matters: valid dates, then a start not after the end, then the teaching slots, then all
// twelve times present. checkSlotTimeFields comes last and switches to the slots tab when it
// fails.
bool CorsiPage::checks()
{
    if (!verificaData(mke_dal_cor) || !verificaData(mke_al_cor))
        return false;
    if (!planning::ordered({parseDate(mke_dal_cor->text()), parseDate(mke_al_cor->text())})) {
        dm->messaggio(QStringLiteral("Incongruenza fra le date!"));
        return false;
    }
    // Runs before the empty-time test, so a ticked slot without a time gets its own message rather
    // than the general one.
    if (!checkTeachingSlots())
        return false;
    for (QLineEdit *e : edt_orac) {
        if (e->text().isEmpty()) {
            pgc_tab_cor->setCurrentWidget(p_ore_cor);
            dm->messaggio(QStringLiteral("Tutte le ore del corso devono essere indicate!"));
            return false;
        }
    }
    return checkSlotTimeFields(edt_orac, [this] { pgc_tab_cor->setCurrentWidget(p_ore_cor); });
}

BoundSql CorsiPage::saveStatement(bool inserting)
{
    // Both additions are textual replacements on the generic statement.
    BoundSql statement = RecordPage::saveStatement(inserting);
    // A new course is active; an update leaves the flag as it is.
    if (inserting) {
        statement.sql.replace(QStringLiteral("INSERT INTO f12corsi ("), QStringLiteral("INSERT INTO f12corsi (attivo, "));
        statement.sql.replace(QStringLiteral(") VALUES ("), QStringLiteral(") VALUES ('S', "));
    }
    // The teaching slots only when the course has its own: untouched
    // defaults leave the column as it is (null).
    if (const std::optional<QString> flags = m_oreLezione->flagsToStore()) {
        // The flag replacement runs after the attivo one, so an insert becomes "(ore_lezione,
        // attivo, …) VALUES (?, 'S', …)". Prepending the flags to params matches that first "?".
        if (inserting) {
            statement.sql.replace(QStringLiteral("INSERT INTO f12corsi ("),
                                  QStringLiteral("INSERT INTO f12corsi (ore_lezione, "));
            statement.sql.replace(QStringLiteral(") VALUES ("), QStringLiteral(") VALUES (?, "));
        } else {
            // For an update, "ore_lezione=?" becomes the first placeholder after SET, which is
            // again why the flags are prepended.
            statement.sql.replace(QStringLiteral("UPDATE f12corsi SET "),
                                  QStringLiteral("UPDATE f12corsi SET ore_lezione=?, "));
        }
        statement.params.prepend(*flags);
    }
    return statement;
}

// An insert has no existing row to take; an update takes its own f12corsi row by id.
QList<RowRef> CorsiPage::rowsToTake(bool inserting) const
{
    if (inserting)
        return {};
    return {{QStringLiteral("f12corsi"), recordId().id()}};
}

// Returns an empty string to let the save go on, or the notice that stops it. Inserts skip the
// checks because a new course has no modules yet.
QString CorsiPage::checkBeforeWrite(WriteTransaction &write, bool inserting)
{
    if (inserting)
        return QString();
    // The course's own row is taken: no module can be added or changed
    // under it until this save ends.
    const QList<planning::PlannedRow> modules =
        planning::children(RowReader::inside(write), planning::Level::Course, recordId().id());
    qint64 moduleHours = 0;
    for (const planning::PlannedRow &m : modules)
        moduleHours += m.hours;
    // Planned hours may not fall below the modules' total: with modules of 40 and 30 hours, 60 is
    // refused with the notice for 70. Empty text reads as 0.
    if (edt_hprev_cor->text().toLongLong() < moduleHours)
        return planning::belowChildrenNotice(int(moduleHours), QStringLiteral("i moduli del corso"));
    const planning::Period course{parseDate(mke_dal_cor->text()), parseDate(mke_al_cor->text())};
    // Each module's period must lie within the course's dal–al period; the first one outside stops
    // the save.
    for (const planning::PlannedRow &m : modules)
        if (!planning::within(course, m.period))
            return QStringLiteral("Le date del corso non contengono quelle dei suoi moduli!");
    return QString();
}

QString CorsiPage::usageNotice(const QStringList &lines) const
{
    // The header is followed by one table per line, joined with "\r", such as "Moduli\rLimitazioni
    // Materie".
    return QStringLiteral("Annualità non eliminabile in quanto già associata alle tabelle: \r")
           + lines.join(QStringLiteral("\r"));
}
