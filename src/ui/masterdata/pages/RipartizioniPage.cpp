/*
 * Edits distributions (f13rip_ud), each tying a teaching unit to a teacher with an objective,
 * planned hours, a contract number and dates. The unit, teacher and objective are chosen on pick
 * sheets beside the fields, and only one sheet is shown at a time. Picking a unit copies its
 * fields, proposes a teacher from its subject's pairs, narrows the list to the unit's course and
 * shows the unit's totals. checks tests dates, duplicates, the timetable and the hours budget
 * before the write; checkBeforeWrite repeats the date and budget tests against the unit row held
 * by the write transaction.
 */
#include "RipartizioniPage.h"

#include "ChildHours.h"
#include "PlannedHours.h"
#include "RowReader.h"
#include "SlotCopies.h"
#include "TrainerSubjectPairs.h"
#include "CourseFilters.h"
#include "Dataset.h"
#include "DatasetGrid.h"
#include "DateFieldCheck.h"
#include "DateText.h"
#include "FieldEvents.h"
#include "FieldValues.h"
#include "KeyFilters.h"
#include "PageWidgets.h"
#include "MaskedDateEdit.h"
#include "ObjectiveEditor.h"
#include "PlanningRules.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"
#include "WriteTransaction.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ReportLayout.h"
#include "ReportPreview.h"
#include "prints/PlanningPrints.h"

namespace {

// Appended after any filter, so every list is ordered by course, module code and unit number.
const QString kOrdine = QStringLiteral("order by corso, sigla_modulo, nud");

} // namespace

RipartizioniPage::RipartizioniPage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_rud"), QStringLiteral("rud"), QStringLiteral("f13rip_ud"), dm->t_rud)
{
    // The unit fields are read-only and are filled only from the picked unit row, or emptied by
    // its X button.
    edt_nud_rud = readOnly(lineEdit(QStringLiteral("edt_nud_rud"), 4, this));
    edt_corso_rud = readOnly(lineEdit(QStringLiteral("edt_corso_rud"), 10, this));
    edt_mod_rud = readOnly(lineEdit(QStringLiteral("edt_mod_rud"), 15, this));
    edt_ud_rud = readOnly(lineEdit(QStringLiteral("edt_ud_rud"), 600, this));
    edt_huni_rud = readOnly(lineEdit(QStringLiteral("edt_huni_rud"), 4, this));
    mke_dal_ud_rud = shownDate(QStringLiteral("mke_dal_ud_rud"), this);
    mke_al_ud_rud = shownDate(QStringLiteral("mke_al_ud_rud"), this);
    // The teacher's id is kept in a hidden label; edt_doc_rud shows only the name.
    m_idDocente.showIn(hiddenLabel(QStringLiteral("lbl_id_doc_rud"), this));
    edt_doc_rud = readOnly(lineEdit(QStringLiteral("edt_doc_rud"), 50, this));
    edt_hprev_rud = lineEdit(QStringLiteral("edt_hprev_rud"), 4, this);
    lbl_hass_rud = namedLabel(QStringLiteral("lbl_hass_rud"), QStringLiteral("Ore assegnate"), this);
    edt_hass_rud = lineEdit(QStringLiteral("edt_hass_rud"), 4, this);
    lbl_hres_rud = namedLabel(QStringLiteral("lbl_hres_rud"), QStringLiteral("Ore residue"), this);
    edt_hres_rud = lineEdit(QStringLiteral("edt_hres_rud"), 4, this);
    edt_ncontr_rud = lineEdit(QStringLiteral("edt_ncontr_rud"), 4, this);
    // Hours and contract number accept digits only.
    for (QLineEdit *e : {edt_hprev_rud, edt_hass_rud, edt_hres_rud, edt_ncontr_rud})
        installKeyFilter(e, KeyFilter::Digits);
    mke_dal_rud = new MaskedDateEdit(QStringLiteral("mke_dal_rud"), this);
    mke_al_rud = new MaskedDateEdit(QStringLiteral("mke_al_rud"), this);

    m_obiettivo = new ObjectiveEditor(form, this,
                                      {"edt_obi_rud", nullptr, "SpeedButton14", "sbt_pul_obi_rud", "btn_ad_obi",
                                       "btn_ins_obi", "btn_mod_obi", "pgc_obi_rud", "p_obi13", "SMDBGrid23",
                                       "AdvGlowButton32"});

    auto *SpeedButton26 = toolButton(QStringLiteral("SpeedButton26"), QStringLiteral("..."), QStringLiteral("Scegli l'unità didattica"), this);
    auto *SpeedButton34 = toolButton(QStringLiteral("SpeedButton34"), QStringLiteral("X"), QStringLiteral("Togli l'unità didattica"), this);
    auto *sbt_doc_rud = toolButton(QStringLiteral("sbt_doc_rud"), QStringLiteral("..."), QStringLiteral("Scegli il docente"), this);
    auto *SpeedButton13 = toolButton(QStringLiteral("SpeedButton13"), QStringLiteral("X"), QStringLiteral("Togli il docente"), this);
    auto *sbt_date_rud = toolButton(QStringLiteral("sbt_date_rud"), QStringLiteral("<<"), QStringLiteral("Prendi date dell'unità didattica"), this);
    connect(SpeedButton26, &QToolButton::clicked, this, &RipartizioniPage::SpeedButton26Click);
    connect(SpeedButton34, &QToolButton::clicked, this, &RipartizioniPage::SpeedButton34Click);
    connect(sbt_doc_rud, &QToolButton::clicked, this, &RipartizioniPage::sbt_doc_rudClick);
    connect(SpeedButton13, &QToolButton::clicked, this, &RipartizioniPage::SpeedButton13Click);
    connect(sbt_date_rud, &QToolButton::clicked, this, &RipartizioniPage::sbt_date_rudClick);

    // The units sheet, with its course filter.
    m_unita = makePickSheet(this, QStringLiteral("pgc_uni_rud"), QStringLiteral("p_uni13"),
                            QStringLiteral("Unità Didattiche"), QStringLiteral("SMDBGrid7"), dm->t_uni);
    cmb_filtro_corso2 = new QComboBox(m_unita.sheet);
    cmb_filtro_corso2->setObjectName(QStringLiteral("cmb_filtro_corso2"));
    cmb_filtro_corso2->setMinimumContentsLength(10);
    auto *sbt_filtra_ud = toolButton(QStringLiteral("sbt_filtra_ud"), QStringLiteral("Filtra"), QStringLiteral("Filtra le unità didattiche"), m_unita.sheet);
    auto *SpeedButton33 = toolButton(QStringLiteral("SpeedButton33"), QStringLiteral("X"), QStringLiteral("Tutte le unità didattiche"), m_unita.sheet);
    auto *filtroUnita = new QHBoxLayout;
    filtroUnita->addWidget(new QLabel(QStringLiteral("Visualizzare solo Unità Didattiche del corso"), m_unita.sheet));
    filtroUnita->addWidget(cmb_filtro_corso2);
    filtroUnita->addWidget(sbt_filtra_ud);
    filtroUnita->addWidget(SpeedButton33);
    filtroUnita->addStretch();
    static_cast<QVBoxLayout *>(m_unita.sheet->layout())->insertLayout(0, filtroUnita);
    // Picking a course in the combo filters at once, the same as pressing Filtra.
    connect(cmb_filtro_corso2, &QComboBox::textActivated, this, &RipartizioniPage::sbt_filtra_udClick);
    connect(sbt_filtra_ud, &QToolButton::clicked, this, &RipartizioniPage::sbt_filtra_udClick);
    connect(SpeedButton33, &QToolButton::clicked, this, &RipartizioniPage::SpeedButton33Click);
    connect(m_unita.grid, &DatasetGrid::rowClicked, this, &RipartizioniPage::SMDBGrid7CellClick);

    // The teachers sheet, with the teacher-subject-course pairs of the unit's subject.
    m_docenti = makePickSheet(this, QStringLiteral("pgc_doc_rud"), QStringLiteral("p_doc13"), QStringLiteral("Docenti"),
                              QStringLiteral("dbg_doc_rud"), dm->t_doc);
    auto *docenti = static_cast<QVBoxLayout *>(m_docenti.sheet->layout());
    docenti->insertWidget(0, new QLabel(QStringLiteral("Elenco docenti selezionabili"), m_docenti.sheet));
    lbl_abb_rud = namedLabel(QStringLiteral("lbl_abb_rud"),
                             QStringLiteral("Abbinamenti [docente - materia - corso] relativi all'Unità Didattica/Materia "
                                            "selezionata"),
                             m_docenti.sheet);
    lbl_abb_rud->hide();
    // Teacher-subject-course pairs for the picked unit's subject. A click on a pair only moves the
    // teacher list to that teacher; taking the teacher is still a click on the teachers grid.
    auto *SMDBGrid22 = new DatasetGrid(QStringLiteral("SMDBGrid22"), dm->t_doma, DatasetGrid::Activation::ClickOrEnter,
                                       m_docenti.sheet);
    auto *cercaDocente = new QPushButton(QStringLiteral("Cerca Docente"), m_docenti.sheet);
    cercaDocente->setObjectName(QStringLiteral("AdvGlowButton27"));
    docenti->addWidget(lbl_abb_rud);
    docenti->addWidget(SMDBGrid22);
    docenti->addWidget(cercaDocente, 0, Qt::AlignLeft);
    connect(m_docenti.grid, &DatasetGrid::rowClicked, this, &RipartizioniPage::dbg_doc_rudCellClick);
    connect(SMDBGrid22, &DatasetGrid::rowClicked, this, &RipartizioniPage::SMDBGrid22CellClick);
    connect(cercaDocente, &QPushButton::clicked, this,
            [this] { this->form()->apriRicerca(QStringLiteral("Docente"), 432, 304); });

    // The running totals of the chosen unit.
    m_totali = totalsPanel(QStringLiteral("rud"), QStringLiteral("...dell'Unità Did. selezionata"), this);

    // The list's filter bar.
    lbl_filtri_rud = namedLabel(QStringLiteral("lbl_filtri_rud"), QString(), this);
    // Red and hidden until a filter is applied; riapriRipartizioni shows it with the filter's
    // title.
    lbl_filtri_rud->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    lbl_filtri_rud->hide();
    rdb_salto_rud_si = new QRadioButton(QStringLiteral("Sì"), this);
    rdb_salto_rud_si->setObjectName(QStringLiteral("rdb_salto_rud_si"));
    // Page break after each unit by default; the print reads this button.
    rdb_salto_rud_si->setChecked(true);
    rdb_salto_rud_no = new QRadioButton(QStringLiteral("No"), this);
    rdb_salto_rud_no->setObjectName(QStringLiteral("rdb_salto_rud_no"));
    cmb_filtro_corso_rud = new QComboBox(this);
    cmb_filtro_corso_rud->setObjectName(QStringLiteral("cmb_filtro_corso_rud"));
    cmb_filtro_corso_rud->setMinimumContentsLength(10);
    auto *vedi = new QPushButton(QStringLiteral("Vedi tutte le Ripartizioni"), this);
    vedi->setObjectName(QStringLiteral("btn_vedi_tutte_rud"));
    auto *stampa = new QPushButton(QStringLiteral("Stampa Ripartizioni"), this);
    stampa->setObjectName(QStringLiteral("btn_stampa_rud"));
    auto *filtri = new QHBoxLayout;
    filtri->addWidget(lbl_filtri_rud);
    filtri->addStretch();
    filtri->addWidget(new QLabel(QStringLiteral("Salto pagina a fine Uni.Did."), this));
    filtri->addWidget(rdb_salto_rud_si);
    filtri->addWidget(rdb_salto_rud_no);
    filtri->addWidget(new QLabel(QStringLiteral("Filtra Corso"), this));
    filtri->addWidget(cmb_filtro_corso_rud);
    filtri->addWidget(vedi);
    filtri->addWidget(stampa);
    connect(cmb_filtro_corso_rud, &QComboBox::textActivated, this, &RipartizioniPage::cmb_filtro_corso_rudChange);
    connect(vedi, &QPushButton::clicked, this, &RipartizioniPage::btn_vedi_tutte_rudClick);
    connect(stampa, &QPushButton::clicked, this, &RipartizioniPage::btn_stampa_rudClick);

    auto *unita = new QHBoxLayout;
    unita->addWidget(edt_nud_rud);
    unita->addWidget(SpeedButton26);
    unita->addWidget(SpeedButton34);
    unita->addWidget(new QLabel(QStringLiteral("Corso"), this));
    unita->addWidget(edt_corso_rud);
    unita->addWidget(new QLabel(QStringLiteral("Modulo"), this));
    unita->addWidget(edt_mod_rud);
    auto *oreUnita = new QHBoxLayout;
    oreUnita->addWidget(edt_huni_rud);
    oreUnita->addWidget(new QLabel(QStringLiteral("Dal"), this));
    oreUnita->addWidget(mke_dal_ud_rud);
    oreUnita->addWidget(new QLabel(QStringLiteral("Al"), this));
    oreUnita->addWidget(mke_al_ud_rud);
    oreUnita->addStretch();
    auto *docente = new QHBoxLayout;
    docente->addWidget(edt_doc_rud, 1);
    docente->addWidget(sbt_doc_rud);
    docente->addWidget(SpeedButton13);
    auto *ore = new QHBoxLayout;
    ore->addWidget(edt_hprev_rud);
    ore->addWidget(lbl_hass_rud);
    ore->addWidget(edt_hass_rud);
    ore->addWidget(lbl_hres_rud);
    ore->addWidget(edt_hres_rud);
    ore->addStretch();
    auto *date = periodRow(mke_dal_rud, mke_al_rud, sbt_date_rud);

    CaptionedRows rows(fields());
    rows.add(QStringLiteral("N° Unità Did."), unita);
    rows.add(QStringLiteral("Descrizione Unità Didattica"), edt_ud_rud);
    rows.add(QStringLiteral("Ore"), oreUnita);
    rows.add(QStringLiteral("Docente"), docente);
    rows.add(QStringLiteral("Obiettivo"), m_obiettivo->row());
    rows.add(QStringLiteral("Ore previste"), ore);
    rows.add(QStringLiteral("N. Contratto"), edt_ncontr_rud);
    rows.add(QStringLiteral("Dal"), date);
    rows.span(m_totali.panel);
    rows.span(filtri, 3);
    // All three sheets share the column right of the fields and span rows.count() - 1 grid rows
    // from the top; mostraSoloFoglio and the objective editor's signal keep only one of them
    // visible.
    for (QTabWidget *sheet : {m_unita.pages, m_docenti.pages, m_obiettivo->sheet().pages})
        fields()->addWidget(sheet, 0, 2, rows.count() - 1, 1);
    fields()->setColumnStretch(1, 1);
    fields()->setColumnStretch(2, 1);

    // Opening the objective sheet hides the other two, as mostraSoloFoglio does for these.
    connect(m_obiettivo, &ObjectiveEditor::sheetOpening, this, [this] {
        m_unita.pages->hide();
        m_docenti.pages->hide();
    });
    // Entering planned hours proposes the unit's hours when the field is blank.
    whenEntered(edt_hprev_rud, [this] { edt_hprev_rudEnter(); });
    for (MaskedDateEdit *d : {mke_dal_rud, mke_al_rud})
        whenLeft(d->lineEdit(), [d] { verificaData(d); });
    // The two hour labels and the mode label get double clicks through eventFilter.
    for (QLabel *l : {lbl_hass_rud, lbl_hres_rud, modeLabel()})
        l->installEventFilter(this);

    // An empty third argument gives no f13rip_ud column. The unit, subject, course, module, unit
    // dates and teacher name come only from the list row, while the ids, hours, contract, dates
    // and objective id are written.
    bind(m_idUnita, QStringLiteral("id_uni"), QStringLiteral("id_uni"));
    bind(m_idMateria, QStringLiteral("id_mat"), QString());
    bind(edt_nud_rud, QStringLiteral("nud"), QString());
    bind(edt_huni_rud, QStringLiteral("ore_prev_ud"), QString());
    bind(edt_corso_rud, QStringLiteral("corso"), QString());
    bind(edt_mod_rud, QStringLiteral("sigla_modulo"), QString());
    bind(edt_ud_rud, QStringLiteral("descrizione_unita"), QString());
    bind(mke_dal_ud_rud, QStringLiteral("data_dal_unita"), QString());
    bind(mke_al_ud_rud, QStringLiteral("data_al_unita"), QString());
    bind(m_idDocente, QStringLiteral("id_doc"), QStringLiteral("id_doc"));
    bind(edt_doc_rud, QStringLiteral("docente"), QString());
    bind(edt_hprev_rud, QStringLiteral("ore_previste"), QStringLiteral("hprev"), FieldKind::Number);
    bind(edt_hass_rud, QStringLiteral("ore_assegnate"), QStringLiteral("hassegn"), FieldKind::Number);
    bind(edt_hres_rud, QStringLiteral("ore_residue"), QStringLiteral("hresto"), FieldKind::Number);
    bind(edt_ncontr_rud, QStringLiteral("contratto"), QStringLiteral("ncontr"));
    bind(mke_dal_rud, QStringLiteral("data_dal"), QStringLiteral("dal"), FieldKind::Date);
    bind(mke_al_rud, QStringLiteral("data_al"), QStringLiteral("al"), FieldKind::Date);
    bind(m_obiettivo->id(), QStringLiteral("id_obi"), QStringLiteral("id_obi"));
    bind(m_obiettivo->edit(), QStringLiteral("obiettivo"), QString());
    // The same widths key as the list reopened by riapriElenco, so column widths match after every
    // reload.
    setWidthsKey(QStringLiteral("t_rud"));
    // The unit number stands for a picked unit, since it is filled only from the unit sheet.
    setMandatory({edt_nud_rud, edt_doc_rud, m_obiettivo->edit(), edt_hprev_rud});
    setNothingLoadedMessage(QStringLiteral("Selezionare prima la ripartizione da eliminare!"));
    // A delete is refused while any timetable slot names the distribution in its distribution
    // role.
    addUsageCheck(timetable::daysNamingSql({timetable::SlotRole::Distribution}),
                  QStringLiteral("Ripartizione non eliminabile in quanto già associata a qualche Ora!"));
}

QString RipartizioniPage::listQuery()
{
    // riapriRipartizioni appends conditions starting with " AND" directly after sql_rud, before
    // this order clause.
    return dm->sql.sql_rud + kOrdine;
}

void RipartizioniPage::apri()
{
    // Both course combos are filled before the base opening, one on the units sheet and one on the
    // filter bar.
    riempiFiltriCorsi(form(), cmb_filtro_corso2, cmb_filtro_corso_rud);
    lbl_filtri_rud->hide();
    RecordPage::apri();
}

// The other sheets are hidden before the chosen one is opened.
void RipartizioniPage::mostraSoloFoglio(const PickSheet &sheet)
{
    for (QTabWidget *pages : {m_unita.pages, m_docenti.pages, m_obiettivo->sheet().pages})
        if (pages != sheet.pages)
            pages->hide();
    openPickSheet(sheet);
}

void RipartizioniPage::riapriRipartizioni(const QString &filter, const QVariant &value, const QString &title)
{
    // For example, filter " AND id_doc=?" with value 12 runs sql_rud + " AND id_doc=? " + the
    // order clause with parameter 12, and the red label shows the title.
    riapriElenco(form(), dm->t_rud, dm->sql.sql_rud + filter + QStringLiteral(" ") + kOrdine, {value},
                 QStringLiteral("t_rud"));
    lbl_filtri_rud->setText(title);
    lbl_filtri_rud->show();
}

// --- the unit ---

void RipartizioniPage::SpeedButton26Click()
{
    // Picking a unit is the same as refiltering the units by the course in the sheet's combo.
    sbt_filtra_udClick();
}

void RipartizioniPage::sbt_filtra_udClick()
{
    const QString corso = cmb_filtro_corso2->currentText();
    // An empty combo or the entry TUTTI lists every unit, and any other text is taken as a course
    // code. For example, "ABC" adds " AND f12corsi.sigla_cso=?" with the parameter "ABC".
    const bool filtrato = !corso.isEmpty() && corso != QLatin1String("TUTTI");
    riapriElenco(form(), dm->t_uni,
                 dm->sql.sql_uni + (filtrato ? QStringLiteral(" AND f12corsi.sigla_cso=?") : QString())
                         + QStringLiteral(" ORDER BY corso, modulo, n_ud"),
                 filtrato ? QVariantList{corso} : QVariantList{}, QStringLiteral("t_uni"));
    // The last unit picked becomes current again if it is in the reopened list.
    if (m_unitaRicordata.isValid())
        dm->t_uni.locate(QStringLiteral("id"), m_unitaRicordata);
    mostraSoloFoglio(m_unita);
}

void RipartizioniPage::SpeedButton33Click()
{
    // Index -1 empties the combo's text, so the refilter lists every unit.
    cmb_filtro_corso2->setCurrentIndex(-1);
    sbt_filtra_udClick();
}

void RipartizioniPage::SMDBGrid7CellClick()
{
    if (dm->t_uni.isEmpty())
        return;
    const Dataset &uni = dm->t_uni;
    // Kept across clears, so the next opening of the units sheet lands on this unit again.
    m_unitaRicordata = uni.field(QStringLiteral("id"));
    m_idUnita.set(uni.field(QStringLiteral("id")));
    m_idMateria.set(uni.field(QStringLiteral("id_mat")));
    edt_nud_rud->setText(uni.text(QStringLiteral("N_ud")));
    edt_huni_rud->setText(uni.text(QStringLiteral("ore_previste")));
    edt_corso_rud->setText(uni.text(QStringLiteral("corso")));
    edt_mod_rud->setText(uni.text(QStringLiteral("modulo")));
    edt_ud_rud->setText(uni.text(QStringLiteral("descrizione")));
    // A unit with no objective clears the editor; otherwise the unit's objective becomes the
    // distribution's default.
    if (uni.field(QStringLiteral("Obiettivo")).isNull())
        m_obiettivo->remove();
    else
        m_obiettivo->set(uni.field(QStringLiteral("id_obi")), uni.text(QStringLiteral("Obiettivo")));
    mke_dal_ud_rud->setText(uni.text(QStringLiteral("dal")));
    mke_al_ud_rud->setText(uni.text(QStringLiteral("al")));
    const QVariant idCorso = uni.field(QStringLiteral("id_cor"));
    m_unita.pages->hide();

    // Opens the teachers sheet with the pairs of the unit's subject, since m_idUnita is now set.
    sbt_doc_rudClick();
    // When exactly one pair exists and its teacher is in the list, that teacher is taken as if
    // clicked. The list filter by teacher this applies is then replaced by the course filter
    // below.
    if (dm->t_doma.recordCount() == 1 && dm->t_doc.locate(QStringLiteral("id"), dm->t_doma.field(QStringLiteral("id_doc"))))
        dbg_doc_rudCellClick();

    riapriRipartizioni(QStringLiteral(" AND id_cor=?"), idCorso, QStringLiteral("Elenco ripartizioni del Corso selezionato"));

    // The totals set the unit's hours, read from its field, against the hours of the unit's
    // distributions counted by childHours, with no own id passed.
    const planning::ChildHours ore =
        planning::childHours(RowReader::shared(*dm), planning::Level::Unit, m_idUnita.id(), QVariant());
    m_totali.show(edt_huni_rud->text().toInt(), ore.all);
}

void RipartizioniPage::SpeedButton34Click()
{
    // Only the unit and its subject are emptied; the teacher, the objective and the distribution's
    // own dates stay.
    m_idUnita.clear();
    m_idMateria.clear();
    for (QWidget *w : std::initializer_list<QWidget *>{edt_nud_rud, edt_ud_rud, edt_huni_rud, edt_corso_rud, edt_mod_rud,
                                                       mke_dal_ud_rud, mke_al_ud_rud})
        clearField(w);
}

// --- the teacher ---

void RipartizioniPage::sbt_doc_rudClick()
{
    // Co-docente figures are left out, compared in lower case.
    riapriElenco(form(), dm->t_doc,
                 dm->sql.sql_doc + QStringLiteral(" WHERE lower(figura)<>'co-docente' ORDER BY Cognome, Nome"), {},
                 QStringLiteral("t_doc"));
    mostraSoloFoglio(m_docenti);
    // Closed first, so with no unit picked the pairs grid stays empty and its caption hidden.
    dm->t_doma.close();
    lbl_abb_rud->hide();
    if (m_idUnita.isEmpty())
        return;
    // The first pair's teacher only becomes the current teacher row; nothing is taken until a
    // click.
    dm->t_doma.setSql(dm->sql.sql_doma + QStringLiteral("where id_mat=?  ORDER BY Corso, Materia, Docente"),
                      {m_idMateria.id()});
    dm->t_doma.open();
    lbl_abb_rud->show();
    if (!dm->t_doma.isEmpty())
        dm->t_doc.locate(QStringLiteral("id"), dm->t_doma.field(QStringLiteral("id_doc")));
}

void RipartizioniPage::SpeedButton13Click()
{
    m_idDocente.clear();
    edt_doc_rud->clear();
}

void RipartizioniPage::dbg_doc_rudCellClick()
{
    if (dm->t_doc.isEmpty())
        return;
    // Taking a teacher also narrows the list to that teacher's distributions.
    const QVariant id = dm->t_doc.field(QStringLiteral("id"));
    m_idDocente.set(id);
    edt_doc_rud->setText(dm->t_doc.text(QStringLiteral("nominativo")));
    m_docenti.pages->hide();
    riapriRipartizioni(QStringLiteral(" AND id_doc=?"), id, QStringLiteral("Elenco ripartizioni del Docente selezionato"));
}

void RipartizioniPage::SMDBGrid22CellClick()
{
    if (!dm->t_doma.isEmpty())
        dm->t_doc.locate(QStringLiteral("id"), dm->t_doma.field(QStringLiteral("id_doc")));
}

void RipartizioniPage::sbt_date_rudClick()
{
    // The unit's dates are copied as text, so empty unit dates empty the distribution's dates too.
    mke_dal_rud->setText(mke_dal_ud_rud->text());
    mke_al_rud->setText(mke_al_ud_rud->text());
}

void RipartizioniPage::edt_hprev_rudEnter()
{
    // Only a blank field is filled: for example, a unit of 40 hours gives 40 planned hours, while
    // a typed 25 stays.
    if (edt_hprev_rud->text().isEmpty())
        edt_hprev_rud->setText(edt_huni_rud->text());
}

// --- double clicks ---

bool RipartizioniPage::eventFilter(QObject *watched, QEvent *event)
{
    // After the dispatch every event still goes on to the base filter.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == lbl_hass_rud)
            lbl_hass_rudDblClick();
        else if (watched == lbl_hres_rud)
            lbl_hres_rudDblClick();
        else if (watched == modeLabel())
            lbl_sm_rudDblClick();
    }
    return RecordPage::eventFilter(watched, event);
}

void RipartizioniPage::lbl_hass_rudDblClick()
{
    // Unlocked until the next clear, where afterClear locks it again.
    edt_hass_rud->setReadOnly(false);
}

void RipartizioniPage::lbl_hres_rudDblClick()
{
    edt_hres_rud->setReadOnly(false);
}

void RipartizioniPage::lbl_sm_rudDblClick()
{
    // Only for an existing record. The flag stays S whatever the answer, until afterClear clears
    // it.
    if (inserimento())
        return;
    forza_modifica = QStringLiteral("S");
    // The answer S saves at once, and checks then skips only the timetable test.
    if (dm->chiedi(QStringLiteral("ATTENZIONE... Si sta forzando la modifica: \rse non si è sicuri di proseguire si consiglia "
                                  "di abbandonare l'operazione\rperché proseguendo non verrà controllata la congruità dei "
                                  "dati...\rProcedere con la modifica?"),
                   DefaultAnswer::No)
        == QLatin1String("S"))
        salva();
}

// --- the record pattern ---

void RipartizioniPage::afterClear()
{
    // Each clear resets the forced edit, locks both hour fields again and hides every sheet and
    // panel.
    forza_modifica.clear();
    edt_hass_rud->setReadOnly(true);
    edt_hres_rud->setReadOnly(true);
    m_totali.panel->hide();
    lbl_abb_rud->hide();
    m_unita.pages->hide();
    m_docenti.pages->hide();
    m_obiettivo->sheet().pages->hide();
    m_obiettivo->remove();
}

bool RipartizioniPage::checks()
{
    // The period must be valid before anything else; the tests that follow use the dates it read.
    if (!verificaPeriodo(mke_dal_rud, mke_al_rud))
        return false;
    const planning::Period ripartizione = periodoDi(mke_dal_rud, mke_al_rud);
    if (m_obiettivo->editing()) {
        dm->messaggio(QStringLiteral("Prima di proseguire confermare inserimento/modifica obiettivo!"));
        return false;
    }
    const planning::Period unita = periodoDi(mke_dal_ud_rud, mke_al_ud_rud);
    // The test runs only when the distribution has a start and the unit has both dates. For
    // example, a unit from 1 March to 30 June with a distribution starting 15 February is refused.
    if (ripartizione.from.isValid() && unita.from.isValid() && unita.to.isValid() && !planning::within(unita, ripartizione)) {
        dm->messaggio(QStringLiteral("Le date devono rientrare nei limiti di data impostati nell'unità didattica!"));
        return false;
    }
    const qint64 idUni = m_idUnita.id();
    const qint64 idDoc = m_idDocente.id();
    // A unit may be given to a given teacher only once.
    if (refuseDuplicate(QStringLiteral("select id, annualita, id_uni, id_doc from f13rip_ud WHERE id_uni=? AND id_doc=?"),
                        {idUni, idDoc}, QStringLiteral("Unità didattica/Docente già esistente!")))
        return false;
    // Editing a distribution that the timetable already names is refused unless the edit is
    // forced; inserts never run this test.
    if (!inserimento() && forza_modifica != QLatin1String("S")) {
        if (timetable::isNamedInSlots(*dm, timetable::SlotRole::Distribution, recordId().id())) {
            dm->messaggio(QStringLiteral("Ripartizione non modificabile in quanto già associata a qualche Ora!"));
            return false;
        }
    }
    // The budget is the unit's hours as shown in its field; childHours gets this record's id as
    // the own id, and budgetRefusal returns the notice or an empty string.
    const QString refusal = budgetRefusal(
            edt_huni_rud->text().toInt(),
            planning::childHours(RowReader::shared(*dm), planning::Level::Unit, idUni, recordId().value()),
            edt_hprev_rud->text().toInt(), inserimento(), QStringLiteral(" "));
    if (!refusal.isEmpty()) {
        dm->messaggio(refusal);
        return false;
    }
    // A missing teacher-subject pairing only warns: any answer but N goes on.
    return teachesSubject(*dm, idDoc, m_idMateria.id())
           || dm->chiedi(QStringLiteral("La corrispondenza fra docente e materia non esiste o non è stata caricata...\r"
                                        "Continuare ugualmente?"))
                      != QLatin1String("N");
}

void RipartizioniPage::normalise()
{
    // Blank assigned hours count as 0. Remaining hours are recomputed from planned and assigned on
    // every save, replacing any value typed after the label's double click.
    if (edt_hass_rud->text().isEmpty())
        edt_hass_rud->setText(QStringLiteral("0"));
    edt_hres_rud->setText(
            QString::number(planning::remainingHours(edt_hprev_rud->text().toInt(), edt_hass_rud->text().toInt())));
    // An empty start date takes both of the unit's dates.
    if (isEmptyDate(mke_dal_rud->text()))
        sbt_date_rudClick();
}

QList<RowRef> RipartizioniPage::rowsToTake(bool) const
{
    // The unit row is taken by the write whether inserting or editing, so checkBeforeWrite reads
    // it as held by this save.
    return {{QStringLiteral("f17unita"), m_idUnita.id()}};
}

QString RipartizioniPage::checkBeforeWrite(WriteTransaction &write, bool inserting)
{
    // The unit as it is now, held by this save.
    const qint64 idUni = m_idUnita.id();
    const RowReader read = RowReader::inside(write);
    const std::optional<planning::PlannedRow> unita = planning::parentRow(read, planning::Level::Unit, idUni);
    // The unit may have been deleted since it was picked.
    if (!unita)
        return QStringLiteral("L'unità didattica selezionata non esiste più!");
    const planning::Period ripartizione = periodoDi(mke_dal_rud, mke_al_rud);
    // Unlike in checks, this test always runs, against the unit's stored period rather than the
    // dates shown.
    if (!planning::within(unita->period, ripartizione))
        return QStringLiteral("Le date devono rientrare nei limiti di data impostati nell'unità didattica!");
    // The own id is passed only when editing; an insert has none yet.
    const QVariant ownId = inserting ? QVariant() : recordId().value();
    // The budget here is the unit's stored hours, not the text of edt_huni_rud.
    return budgetRefusal(int(unita->hours), planning::childHours(read, planning::Level::Unit, idUni, ownId),
                         edt_hprev_rud->text().toInt(), inserting, QStringLiteral(" "));
}

void RipartizioniPage::afterSave(bool)
{
    // The ids are read as text before the reload, which drops the filter and empties the course
    // combo.
    const QString idUni = m_idUnita.text();
    const QString idDoc = m_idDocente.text();
    btn_vedi_tutte_rudClick();
    const fb::Rows &rows = dm->t_rud.rows();
    // The first row with the same unit and teacher becomes current; checks refuses a second row
    // with that pair.
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.value(r, QStringLiteral("id_uni")).toString() == idUni
            && rows.value(r, QStringLiteral("id_doc")).toString() == idDoc) {
            dm->t_rud.setCurrentRow(r);
            break;
        }
    }
}

// --- the list ---

void RipartizioniPage::cmb_filtro_corso_rudChange()
{
    const QString corso = cmb_filtro_corso_rud->currentText();
    // An empty text leaves the list as it is.
    if (!corso.isEmpty())
        riapriRipartizioni(QStringLiteral(" AND sigla_cso=?"), corso, QStringLiteral("Elenco ripartizioni del Corso selezionato"));
}

void RipartizioniPage::btn_vedi_tutte_rudClick()
{
    // Lists every distribution, hides the filter title and empties the course combo.
    riapriElenco(form(), dm->t_rud, listQuery(), {}, QStringLiteral("t_rud"));
    lbl_filtri_rud->hide();
    cmb_filtro_corso_rud->setCurrentIndex(-1);
}

void RipartizioniPage::btn_stampa_rudClick()
{
    // stampaConfermata gets the list and the filter title, and the print goes on only on its true.
    if (!stampaConfermata(dm->t_rud, lbl_filtri_rud))
        return;
    // Gives each unit's planned hours by id, read outside any transaction, for the report's unit
    // totals.
    const auto oreUnita = [](qint64 idUni) {
        return planning::plannedHours(RowReader::shared(*dm), planning::Level::Unit, idUni);
    };
    // The page break choice comes from the Sì button, and the report heading from the form.
    reports::showPreview(reports::layoutReport(stampaRipartizioni(dm->t_rud, oreUnita, rdb_salto_rud_si->isChecked(),
                                                                  form()->intestazione_ente)),
                         form());
}
