/*
 * Edits the modules table, with dm->t_mod as the list. The course and subject are picked from
 * sheets over the shared datasets dm->t_cor and dm->t_mat. Picking a course shows its hour totals
 * and narrows the list to that course. Picking a subject may offer its code for the module code.
 * Validation runs twice through refusal. checks uses the course dates found in dm->t_cor and the
 * hours shown on the page. checkBeforeWrite uses the course row read inside the write transaction,
 * after the rows named by rowsToTake. After a save the course and dates are remembered, and the
 * next afterClear presets them.
 */
#include "ModuliPage.h"

#include "ChildHours.h"
#include "PlannedHours.h"
#include "RowReader.h"
#include "CourseFilters.h"
#include "Dataset.h"
#include "DatasetGrid.h"
#include "DateText.h"
#include "FieldEvents.h"
#include "FieldValues.h"
#include "KeyFilters.h"
#include "MaskedDateEdit.h"
#include "PageWidgets.h"
#include "PlanningRules.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"
#include "WriteTransaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ReportLayout.h"
#include "ReportPreview.h"
#include "prints/PlanningPrints.h"

namespace {

// Shared by both validation passes whenever the module period lies outside the course period.
const QString kFuoriCorso = QStringLiteral("Le date devono rientrare nei limiti di data impostati nel Corso!");

} // namespace

ModuliPage::ModuliPage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_moduli"), QStringLiteral("mod"), QStringLiteral("f16moduli"), dm->t_mod)
{
    edt_sigla_mod = lineEdit(QStringLiteral("edt_sigla_mod"), 15, this);
    edt_corso_mod = lineEdit(QStringLiteral("edt_corso_mod"), 10, this);
    edt_materia_mod = lineEdit(QStringLiteral("edt_materia_mod"), 150, this);
    edt_descr_mod = lineEdit(QStringLiteral("edt_descr_mod"), 250, this);
    edt_hprev_mod = lineEdit(QStringLiteral("edt_hprev_mod"), 4, this);
    edt_qud = lineEdit(QStringLiteral("edt_qud"), 4, this);
    mke_dal_mod = new MaskedDateEdit(QStringLiteral("mke_dal_mod"), this);
    mke_al_mod = new MaskedDateEdit(QStringLiteral("mke_al_mod"), this);
    edt_hprev_cor_mod = lineEdit(QStringLiteral("edt_hprev_cor_mod"), 4, this);
    edt_hassegn_mod = lineEdit(QStringLiteral("edt_hassegn_mod"), 4, this);
    edt_hassegn_mod->hide();
    // The course, subject and course hours are filled only by picks, so they cannot be typed.
    for (QLineEdit *e : {edt_corso_mod, edt_materia_mod, edt_hprev_cor_mod})
        e->setReadOnly(true);
    // Only digits can be typed, so toInt and toLongLong in the checks read plain counts. An empty
    // field reads as 0.
    for (QLineEdit *e : {edt_hprev_mod, edt_qud, edt_hassegn_mod}) {
        installKeyFilter(e, KeyFilter::Digits);
        e->setMaximumWidth(60);
    }
    edt_hprev_cor_mod->setMaximumWidth(60);

    auto *SpeedButton17 =
        toolButton(QStringLiteral("SpeedButton17"), QStringLiteral("..."), QStringLiteral("Scegli il corso"), this);
    auto *SpeedButton18 =
        toolButton(QStringLiteral("SpeedButton18"), QStringLiteral("X"), QStringLiteral("Togli il corso"), this);
    auto *SpeedButton15 =
        toolButton(QStringLiteral("SpeedButton15"), QStringLiteral("..."), QStringLiteral("Scegli la materia"), this);
    auto *SpeedButton16 =
        toolButton(QStringLiteral("SpeedButton16"), QStringLiteral("X"), QStringLiteral("Togli la materia"), this);
    connect(SpeedButton17, &QToolButton::clicked, this, &ModuliPage::SpeedButton17Click);
    connect(SpeedButton18, &QToolButton::clicked, this, &ModuliPage::SpeedButton18Click);
    connect(SpeedButton15, &QToolButton::clicked, this, &ModuliPage::SpeedButton15Click);
    connect(SpeedButton16, &QToolButton::clicked, this, &ModuliPage::SpeedButton16Click);

    // The running totals of the picked course.
    pnl_ore_mod = new QWidget(this);
    pnl_ore_mod->setObjectName(QStringLiteral("pnl_ore_mod"));
    lbl_ore1_mod = namedLabel(QStringLiteral("lbl_ore1_mod"), QString(), pnl_ore_mod);
    lbl_ore2_mod = namedLabel(QStringLiteral("lbl_ore2_mod"), QString(), pnl_ore_mod);
    auto *totals = new QGridLayout(pnl_ore_mod);
    totals->addWidget(new QLabel(QStringLiteral("Tot. ore già ripartite"), pnl_ore_mod), 0, 0);
    totals->addWidget(lbl_ore1_mod, 0, 1);
    totals->addWidget(new QLabel(QStringLiteral("Ore da ripartire......."), pnl_ore_mod), 1, 0);
    totals->addWidget(lbl_ore2_mod, 1, 1);
    totals->addWidget(new QLabel(QStringLiteral("...del corso selezionato"), pnl_ore_mod), 2, 0, 1, 2);
    pnl_ore_mod->setStyleSheet(QStringLiteral("QLabel { color: #000080; font-weight: bold; }"));
    keepPlaceWhenHidden(pnl_ore_mod);
    // Hidden until prendiCorso fills the totals for a picked course.
    pnl_ore_mod->hide();

    // Picking a subject over a typed code does not interrupt with a
    // question: the replacement is offered beside the code.
    pnl_sigla_materia = new QWidget(this);
    pnl_sigla_materia->setObjectName(QStringLiteral("pnl_sigla_materia"));
    btn_sigla_materia = new QPushButton(pnl_sigla_materia);
    btn_sigla_materia->setObjectName(QStringLiteral("btn_sigla_materia"));
    auto *offerta = new QHBoxLayout(pnl_sigla_materia);
    offerta->setContentsMargins(0, 0, 0, 0);
    offerta->addWidget(namedLabel(QStringLiteral("lbl_sigla_materia"),
                                  QStringLiteral("Sostituire sigla modulo con sigla materia?"), pnl_sigla_materia));
    offerta->addWidget(btn_sigla_materia);
    keepPlaceWhenHidden(pnl_sigla_materia);
    // Hidden until offriSiglaMateria is given a non-empty code.
    pnl_sigla_materia->hide();
    connect(btn_sigla_materia, &QPushButton::clicked, this, &ModuliPage::btn_sigla_materiaClick);
    auto *sigla = new QHBoxLayout;
    sigla->addWidget(edt_sigla_mod, 1);
    sigla->addWidget(pnl_sigla_materia);

    // The subjects and courses sheets, shown only while one is being picked.
    m_materie = makePickSheet(this, QStringLiteral("pgc_mat16"), QStringLiteral("p_mat16"), QStringLiteral("Materie"),
                              QStringLiteral("SMDBGrid10"), dm->t_mat);
    auto *cerca = new QPushButton(QStringLiteral("Cerca Materia"), m_materie.sheet);
    cerca->setObjectName(QStringLiteral("AdvGlowButton30"));
    m_materie.sheet->layout()->addWidget(cerca);
    connect(cerca, &QPushButton::clicked, this, &ModuliPage::AdvGlowButton30Click);
    // The courses sheet lists whatever text was last loaded into dm->t_cor. SpeedButton17Click
    // loads sql_cor2 just before opening it.
    m_corsi = makePickSheet(this, QStringLiteral("pgc_cor16"), QStringLiteral("p_cor16"), QStringLiteral("Corsi"),
                            QStringLiteral("dbg_cor_mod"), dm->t_cor);
    connect(m_materie.grid, &DatasetGrid::rowClicked, this, &ModuliPage::SMDBGrid10CellClick);
    connect(m_corsi.grid, &DatasetGrid::rowClicked, this, &ModuliPage::dbg_cor_modCellClick);

    auto *date = periodRow(mke_dal_mod, mke_al_mod);
    auto *corso = withButtons(edt_corso_mod, {SpeedButton17, SpeedButton18});
    corso->addWidget(new QLabel(QStringLiteral("Ore prev."), this));
    corso->addWidget(edt_hprev_cor_mod);
    // Each pair is a row label and its layout item. The row count also sets how many rows the pick
    // sheets span.
    const QList<QPair<QString, QLayoutItem *>> rows = {
        {QStringLiteral("Sigla modulo"), sigla},
        {QStringLiteral("Corso"), corso},
        {QStringLiteral("Materia"), withButtons(edt_materia_mod, {SpeedButton15, SpeedButton16})},
        {QStringLiteral("Descrizione"), new QWidgetItem(edt_descr_mod)},
        {QStringLiteral("Ore previste"), new QWidgetItem(edt_hprev_mod)},
        {QStringLiteral("Quantità Unità Didattiche"), new QWidgetItem(edt_qud)},
        {QStringLiteral("Dal"), date},
    };
    for (int r = 0; r < rows.size(); ++r) {
        fields()->addWidget(new QLabel(rows[r].first, this), r, 0);
        fields()->addItem(rows[r].second, r, 1);
    }
    // The totals panel takes the first three rows of its own column, beside the course row.
    fields()->addWidget(pnl_ore_mod, 0, 2, 3, 1, Qt::AlignTop);
    fields()->addWidget(m_materie.pages, 0, 3, int(rows.size()), 1);
    fields()->addWidget(m_corsi.pages, 0, 4, int(rows.size()), 1);
    fields()->setColumnStretch(1, 1);
    fields()->setColumnStretch(3, 1);
    fields()->setColumnStretch(4, 1);

    // The list with its filter bar.
    pgc_tab_mod = gridSheets(QStringLiteral("pgc_tab_mod"), QStringLiteral("p_mod16"), QStringLiteral("Moduli"));
    QWidget *p_mod16 = pgc_tab_mod->widget(0);
    lbl_filtri_mod = namedLabel(QStringLiteral("lbl_filtri_mod"), QString(), p_mod16);
    lbl_filtri_mod->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    lbl_filtri_mod->hide();
    cmb_filtro_corso_mod = new QComboBox(p_mod16);
    cmb_filtro_corso_mod->setObjectName(QStringLiteral("cmb_filtro_corso_mod"));
    cmb_filtro_corso_mod->setMinimumContentsLength(10);
    connect(cmb_filtro_corso_mod, &QComboBox::textActivated, this, &ModuliPage::cmb_filtro_corso_modChange);
    auto *vedi = new QPushButton(QStringLiteral("Vedi tutti i Moduli"), p_mod16);
    vedi->setObjectName(QStringLiteral("btn_vedi_mod"));
    connect(vedi, &QPushButton::clicked, this, &ModuliPage::btn_vedi_modClick);
    auto *stampa = new QPushButton(QStringLiteral("Stampa Moduli"), p_mod16);
    stampa->setObjectName(QStringLiteral("btn_stampa_mod"));
    connect(stampa, &QPushButton::clicked, this, &ModuliPage::btn_stampa_modClick);
    auto *filterBar = new QHBoxLayout;
    filterBar->addWidget(lbl_filtri_mod);
    filterBar->addStretch();
    filterBar->addWidget(new QLabel(QStringLiteral("Filtra Corso"), p_mod16));
    filterBar->addWidget(cmb_filtro_corso_mod);
    filterBar->addWidget(vedi);
    filterBar->addWidget(stampa);
    // The filter bar goes above the grid on the list sheet. The cast assumes that sheet's layout
    // is a QVBoxLayout.
    static_cast<QVBoxLayout *>(p_mod16->layout())->insertLayout(0, filterBar);

    verificaDataInUscita(mke_dal_mod);
    verificaDataInUscita(mke_al_mod);
    // On entering the description, an empty one is given the subject name. normalise repeats this
    // at save time for a description never entered.
    whenEntered(edt_descr_mod, [this] { edt_descr_modEnter(); });

    bind(m_idMateria, QStringLiteral("id_mat"), QStringLiteral("id_mat"));
    bind(edt_materia_mod, QStringLiteral("materia"), QString());
    bind(m_idCorso, QStringLiteral("id_cor"), QStringLiteral("id_cor"));
    bind(edt_corso_mod, QStringLiteral("sigla_corso"), QString());
    // Course hours come only from the list (ore_prev_cor). checks reads them back from this field
    // as the course budget.
    bind(edt_hprev_cor_mod, QStringLiteral("ore_prev_cor"), QString());
    bind(edt_sigla_mod, QStringLiteral("sigla"), QStringLiteral("sigla_mod"), FieldKind::Text, true);
    bind(edt_hprev_mod, QStringLiteral("ore_previste"), QStringLiteral("hprev"), FieldKind::Number);
    bind(edt_hassegn_mod, QString(), QStringLiteral("hassegn"), FieldKind::Number);
    bind(edt_qud, QStringLiteral("QUD"), QStringLiteral("qunidid"), FieldKind::Number);
    bind(mke_dal_mod, QStringLiteral("dal"), QStringLiteral("dal"), FieldKind::Date);
    bind(mke_al_mod, QStringLiteral("al"), QStringLiteral("al"), FieldKind::Date);
    bind(edt_descr_mod, QStringLiteral("descrizione"), QStringLiteral("descr_mod"));
    // The shown course and subject, filled and emptied with their ids.
    setMandatory({edt_sigla_mod, edt_materia_mod, edt_corso_mod, edt_qud, edt_hprev_mod, mke_dal_mod, mke_al_mod});
    setLocate(QStringLiteral("sigla"), edt_sigla_mod);
    setWidthsKey(QStringLiteral("t_mod"));
    setNothingLoadedMessage(QStringLiteral("Selezionare prima il modulo da eliminare!"));
    // A single fixed message is shown when any teaching unit still refers to the module.
    addUsageCheck(QStringLiteral("select id from f17unita WHERE id_mod=?"),
                  QStringLiteral("Modulo non eliminabile in quanto già associato a qualche Unità Didattica!"));
}

QString ModuliPage::listQuery()
{
    // The full list with no filter, in the same order riapriModuli uses.
    return dm->sql.sql_mod + QStringLiteral(" ORDER BY sigla_corso, sigla");
}

void ModuliPage::apri()
{
    // All courses are loaded before the combo is filled from them. The order matters because
    // riempi_filtro_corsi reads dm->t_cor, and checks and afterClear later search these rows.
    dm->t_cor.close();
    dm->t_cor.setSql(dm->sql.sql_cor);
    dm->t_cor.open();
    form()->larghezze_colonne(QStringLiteral("t_cor"));
    riempi_filtro_corsi(dm->t_cor, cmb_filtro_corso_mod, false);
    // No course is preselected in the filter, matching the hidden filter notice.
    cmb_filtro_corso_mod->setCurrentIndex(-1);
    lbl_filtri_mod->hide();
    RecordPage::apri();
}

void ModuliPage::riapriModuli(const QString &filter, const QVariantList &params)
{
    dm->t_mod.close();
    // The filter text must start with " AND" because it sits between sql_mod and the ORDER BY.
    dm->t_mod.setSql(dm->sql.sql_mod + filter + QStringLiteral(" ORDER BY sigla_corso, sigla"), params);
    dm->t_mod.open();
    form()->larghezze_colonne(QStringLiteral("t_mod"));
}

void ModuliPage::SpeedButton17Click()
{
    dm->t_cor.close();
    // Replaces the rows of dm->t_cor with the sql_cor2 list. checks and afterClear then search
    // these rows, not the sql_cor list loaded by apri.
    dm->t_cor.setSql(dm->sql.sql_cor2);
    dm->t_cor.open();
    form()->larghezze_colonne(QStringLiteral("t_cor"));
    openPickSheet(m_corsi);
}

void ModuliPage::SpeedButton18Click()
{
    // Emptying the course leaves the totals panel and the filtered list as they were.
    edt_corso_mod->clear();
    m_idCorso.clear();
}

void ModuliPage::dbg_cor_modCellClick()
{
    if (dm->t_cor.isEmpty())
        return;
    // The course code and its planned hours come from the same row as the id.
    prendiCorso(dm->t_cor.field(QStringLiteral("id")), dm->t_cor.text(QStringLiteral("Sigla_Corso")),
                dm->t_cor.field(QStringLiteral("ore_previste")));
}

void ModuliPage::prendiCorso(const QVariant &id, const QString &sigla, const QVariant &ore)
{
    m_idCorso.set(id);
    edt_corso_mod->setText(sigla);
    edt_hprev_cor_mod->setText(Dataset::displayText(ore));
    m_corsi.pages->hide();

    // Hours already given to this course's modules. For example, with 120 planned and 90 given,
    // the labels show 90 and 30. A null planned value reads as 0 in the difference.
    const QVariant totale = planning::childrenHoursTotal(RowReader::shared(*dm), planning::Level::Course, id);
    lbl_ore1_mod->setText(Dataset::displayText(totale));
    lbl_ore2_mod->setText(QString::number(ore.toLongLong() - totale.toLongLong()));
    pnl_ore_mod->show();

    // The list is narrowed to the course by id, and the last module is made current.
    riapriModuli(QStringLiteral(" AND id_cor=?"), {id});
    dm->t_mod.last();
    lbl_filtri_mod->setText(QStringLiteral("Elenco Moduli del corso selezionato"));
    lbl_filtri_mod->show();
}

void ModuliPage::SpeedButton15Click()
{
    dm->t_mat.close();
    // Unlike the subjects page, this appends " ORDER BY Sigla" to sql_mat and leaves the shared
    // dataset in that order.
    dm->t_mat.setSql(dm->sql.sql_mat + QStringLiteral(" ORDER BY Sigla"));
    dm->t_mat.open();
    openPickSheet(m_materie);
}

void ModuliPage::SpeedButton16Click()
{
    edt_materia_mod->clear();
    m_idMateria.clear();
    // The code offer belongs to the subject, so it is withdrawn with it.
    offriSiglaMateria(QString());
}

void ModuliPage::SMDBGrid10CellClick()
{
    if (dm->t_mat.isEmpty())
        return;
    m_idMateria.set(dm->t_mat.field(QStringLiteral("id")));
    edt_materia_mod->setText(dm->t_mat.text(QStringLiteral("Materia")));
    const QString sigla = dm->t_mat.text(QStringLiteral("Sigla"));
    // An empty module code takes the subject code. A different code is not overwritten; the
    // subject code is offered instead. For example, "INF1" with subject "INF" shows "Sì: INF",
    // while an empty code becomes "INF" with no offer. The compare is case-sensitive.
    if (edt_sigla_mod->text().isEmpty())
        edt_sigla_mod->setText(sigla);
    offriSiglaMateria(edt_sigla_mod->text() == sigla ? QString() : sigla);
    m_materie.pages->hide();
}

void ModuliPage::offriSiglaMateria(const QString &sigla)
{
    // An empty code both forgets the offer and hides the panel.
    m_siglaMateria = sigla;
    btn_sigla_materia->setText(QStringLiteral("Sì: ") + sigla);
    pnl_sigla_materia->setVisible(!sigla.isEmpty());
}

void ModuliPage::btn_sigla_materiaClick()
{
    // Guards a click arriving after the offer was withdrawn.
    if (m_siglaMateria.isEmpty())
        return;
    edt_sigla_mod->setText(m_siglaMateria);
    offriSiglaMateria(QString());
    edt_sigla_mod->setFocus(Qt::OtherFocusReason);
}

void ModuliPage::AdvGlowButton30Click()
{
    form()->apriRicerca(QStringLiteral("Materia"), 288, 136);
}

void ModuliPage::edt_descr_modEnter()
{
    if (edt_descr_mod->text().isEmpty())
        edt_descr_mod->setText(edt_materia_mod->text());
}

void ModuliPage::cmb_filtro_corso_modChange()
{
    const QString sigla = cmb_filtro_corso_mod->currentText();
    // A cleared combo text does not refilter.
    if (sigla.isEmpty())
        return;
    // Filters by the course code text (sigla_cso), while prendiCorso filters by course id.
    riapriModuli(QStringLiteral(" AND sigla_cso=?"), {sigla});
    lbl_filtri_mod->setText(QStringLiteral("Elenco Moduli del Corso selezionato"));
    lbl_filtri_mod->show();
}

void ModuliPage::btn_vedi_modClick()
{
    riapriModuli(QString(), {});
    lbl_filtri_mod->hide();
    // Also drops the combo's choice, so the combo does not show a filter that is no longer
    // applied.
    cmb_filtro_corso_mod->setCurrentIndex(-1);
}

void ModuliPage::btn_stampa_modClick()
{
    // With no modules listed nothing is printed.
    if (dm->t_mod.isEmpty())
        return;
    // Planned hours by course id. The lambda gives 0 for a course missing from the map, because
    // value() returns a default-constructed int.
    const QHash<qint64, int> oreCorsi = planning::courseHours(RowReader::shared(*dm));
    reports::showPreview(
        reports::layoutReport(stampaModuli(
            dm->t_mod, [oreCorsi](qint64 idCor) { return oreCorsi.value(idCor); }, form()->intestazione_ente)),
        form());
}

void ModuliPage::afterClear()
{
    // Withdraws the offer, hides both sheets and the totals, and forgets the loaded code, before
    // the course from the last save is looked at.
    offriSiglaMateria(QString());
    m_materie.pages->hide();
    m_corsi.pages->hide();
    pnl_ore_mod->hide();
    m_siglaCaricata.clear();
    if (!m_corsoDaRiprendere.isValid())
        return;
    // Ready for the next module of the same course, with the same dates.
    const QVariant corso = m_corsoDaRiprendere;
    // Cleared first, so only the clear that follows a save presets the course.
    m_corsoDaRiprendere.clear();
    mke_dal_mod->setText(m_dalRipreso);
    mke_al_mod->setText(m_alRipreso);
    const fb::Rows &corsi = dm->t_cor.rows();
    for (int r = 0; r < corsi.rowCount(); ++r) {
        // The course is looked up in the rows now in dm->t_cor. If it is not there, only the dates
        // come back and no course is picked.
        if (corsi.value(r, QStringLiteral("id")).toLongLong() == corso.toLongLong()) {
            prendiCorso(corso, corsi.value(r, QStringLiteral("Sigla_Corso")).toString(),
                        corsi.value(r, QStringLiteral("ore_previste")));
            return;
        }
    }
}

void ModuliPage::afterLoad()
{
    // The code as loaded. normalise compares the edited code with it.
    m_siglaCaricata = dm->t_mod.text(QStringLiteral("sigla"));
}

bool ModuliPage::checks()
{
    if (!verificaData(mke_dal_mod) || !verificaData(mke_al_mod))
        return false;
    // The start must not come after the end, in the terms planning::ordered uses.
    if (!planning::ordered({parseDate(mke_dal_mod->text()), parseDate(mke_al_mod->text())})) {
        dm->messaggio(QStringLiteral("Incongruenza fra le date!"));
        return false;
    }
    // The course as the page knows it: its hours as picked, its dates from
    // the courses list when it is there.
    CourseFrame course;
    course.hours = edt_hprev_cor_mod->text().toLongLong();
    const fb::Rows &corsi = dm->t_cor.rows();
    // The course is matched by id text in the rows currently loaded. If it is not found, known
    // stays false and the period check in refusal is skipped, while the hours are still taken from
    // the shown field.
    for (int r = 0; r < corsi.rowCount() && !course.known; ++r) {
        if (corsi.value(r, QStringLiteral("id")).toString() == m_idCorso.text()) {
            course.known = true;
            course.from = corsi.value(r, QStringLiteral("data_dal")).toDate();
            course.to = corsi.value(r, QStringLiteral("data_al")).toDate();
        }
    }
    const QString notice = refusal(RowReader::shared(*dm), course);
    if (notice.isEmpty())
        return true;
    dm->messaggio(notice);
    return false;
}

QString ModuliPage::refusal(const RowReader &read, const CourseFrame &course) const
{
    const planning::Period period{parseDate(mke_dal_mod->text()), parseDate(mke_al_mod->text())};
    // Steps run in order and the first failing step's message is returned: period inside the
    // course, unit quantity, code in the course, course hour budget, then the units' hours and
    // dates.
    if (course.known && !planning::within({course.from, course.to}, period))
        return kFuoriCorso;

    const bool editing = !inserimento();
    const qint64 id = recordId().id();
    const qint64 idCor = m_idCorso.id();
    const int hours = edt_hprev_mod->text().toInt();
    if (editing) {
        // Units are numbered up to the quantity: it may not fall below
        // their count nor below the highest number given.
        const planning::UnitNumbers units = planning::unitNumbers(read, id);
        // For example, 5 units numbered up to 7 need a quantity of at least 7, so a quantity of 6
        // is refused.
        const qint64 needed = std::max(units.count, units.highest);
        if (edt_qud->text().toLongLong() < needed)
            return QStringLiteral(
                "La quantità delle Unità Didattiche può essere superiore al numero già assegnato, ma non inferiore!");
    }

    if (planning::moduleCodeTaken(read, edt_sigla_mod->text(), idCor, recordId().value()))
        return QStringLiteral("Sigla Modulo e Corso già esistente per questa annualità!");

    // The module's own hours count as "già assegnate" only when it is
    // already one of this course's modules.
    const bool alreadyInCourse = editing && planning::moduleInCourse(read, id, idCor);
    const planning::ChildHours modules =
        planning::childHours(read, planning::Level::Course, idCor, alreadyInCourse ? QVariant(id) : QVariant());
    // The course budget, the other modules' hours and this module's hours go to budgetRefusal. The
    // last argument tells whether the module is new to the course.
    if (const QString over = budgetRefusal(int(course.hours), modules, hours, !alreadyInCourse); !over.isEmpty())
        return over;

    if (editing) {
        qint64 unitHours = 0;
        bool datesHold = true;
        for (const planning::PlannedRow &unit : planning::children(read, planning::Level::Module, id)) {
            unitHours += unit.hours;
            // Every unit's period must lie inside the module's period. A single unit outside it
            // makes datesHold false.
            datesHold = datesHold && planning::within(period, unit.period);
        }
        // For example, units of 10 and 15 hours need at least 25 planned hours, so 20 is refused.
        if (hours < unitHours)
            return planning::belowChildrenNotice(int(unitHours), QStringLiteral("le Unità Didattiche del modulo"));
        if (!datesHold)
            return QStringLiteral("Le date del modulo non contengono quelle delle sue Unità Didattiche!");
    }
    return QString();
}

// A renamed module is not carried into the timetable: the slots' column
// hN_de_rud holds the number of the slot's teaching unit, not a module
// code, so there is nothing of the module's there to rewrite.
void ModuliPage::normalise()
{
    // Fills an empty description with the subject name before the write, even if the field was
    // never entered.
    if (edt_descr_mod->text().isEmpty())
        edt_descr_mod->setText(edt_materia_mod->text());
    // Set only when editing. The compare is case-sensitive, as on the subjects page.
    if (!inserimento())
        form()->sigla_cambiata = edt_sigla_mod->text() != m_siglaCaricata ? QStringLiteral("S") : QStringLiteral("N");
}

QList<RowRef> ModuliPage::rowsToTake(bool inserting) const
{
    // The course whose budget the module draws on, and, when editing, the
    // module whose units must still fit.
    QList<RowRef> rows = {{QStringLiteral("f12corsi"), m_idCorso.id()}};
    if (!inserting)
        rows.append({QStringLiteral("f16moduli"), recordId().id()});
    return rows;
}

QString ModuliPage::checkBeforeWrite(WriteTransaction &write, bool)
{
    const RowReader read = RowReader::inside(write);
    const std::optional<planning::PlannedRow> corso = planning::parentRow(read, planning::Level::Course, m_idCorso.id());
    // The course can have been deleted since it was picked. In that case the write is refused
    // before any other check.
    if (!corso)
        return QStringLiteral("Il corso scelto non esiste più!");
    CourseFrame course;
    // Built from the course row read inside the write, so the period check always runs here, even
    // when checks skipped it.
    course.known = true;
    course.hours = corso->hours;
    course.from = corso->period.from;
    course.to = corso->period.to;
    return refusal(read, course);
}

void ModuliPage::afterSave(bool)
{
    // The saved module: its code in its course (the same code may be in
    // other courses too).
    const fb::Rows &moduli = dm->t_mod.rows();
    for (int r = 0; r < moduli.rowCount(); ++r) {
        // The row is matched on the code in any letter case and on the course id. The first match
        // becomes current.
        if (moduli.value(r, QStringLiteral("sigla")).toString().compare(edt_sigla_mod->text(), Qt::CaseInsensitive)
                == 0
            && moduli.value(r, QStringLiteral("id_cor")).toString() == m_idCorso.text()) {
            dm->t_mod.setCurrentRow(r);
            break;
        }
    }
    m_dalRipreso = mke_dal_mod->text();
    m_alRipreso = mke_al_mod->text();
    // Takes the course of the current row, or the page's course when the list has no current row.
    // The dates and course are kept for afterClear to preset.
    m_corsoDaRiprendere = dm->t_mod.currentRow() >= 0 ? dm->t_mod.field(QStringLiteral("id_cor")) : QVariant(m_idCorso.id());
}
