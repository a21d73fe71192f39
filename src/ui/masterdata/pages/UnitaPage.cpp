/*
 * Edits teaching units tied to a module picked from a course-filtered sheet. Picking a module
 * copies its code, name, subject, hours, dates and unit quantity into read-only fields, and
 * narrows the unit list to that module. A save is checked twice: checks() reads shared data before
 * the save, then checkBeforeWrite reads inside the write transaction, with rowsToTake naming the
 * module row and, when editing, the unit row. AdvGlowButton34Click runs the same pick-and-save
 * path for every listed module, while m_insMultiplo turns "number taken" refusals into entries of
 * m_saltati. afterSave reloads the whole list and reselects the saved unit.
 */
#include "UnitaPage.h"

#include "ChildHours.h"
#include "PlannedHours.h"
#include "RowReader.h"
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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ReportLayout.h"
#include "ReportPreview.h"
#include "prints/PlanningPrints.h"

namespace {

// The unit list's order, appended after sql_uni by listQuery and by the reload narrowed to one
// module, so both lists sort alike.
const QString kOrdine = QStringLiteral("ORDER BY corso, modulo, n_ud");

// Both course filters come from here; riempiFiltriCorsi fills them each time the page opens.
QComboBox *courseFilter(const QString &name, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMinimumContentsLength(10);
    return c;
}

} // namespace

UnitaPage::UnitaPage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_unita"), QStringLiteral("uni"), QStringLiteral("f17unita"), dm->t_uni)
{
    // The module fields are read-only: only picking a module fills them and only SpeedButton28
    // empties them.
    edt_sigla_mod_uni = readOnly(lineEdit(QStringLiteral("edt_sigla_mod_uni"), 15, this));
    edt_modulo_uni = readOnly(lineEdit(QStringLiteral("edt_modulo_uni"), 250, this));
    edt_materia_uni = readOnly(lineEdit(QStringLiteral("edt_materia_uni"), 150, this));
    edt_hmod_uni = readOnly(lineEdit(QStringLiteral("edt_hmod_uni"), 4, this));
    mke_dmod_dal = shownDate(QStringLiteral("mke_dmod_dal"), this);
    mke_dmod_al = shownDate(QStringLiteral("mke_dmod_al"), this);
    // Hidden; it shows m_quantitaUnita, and setQuantitaUnita keeps the two in step.
    lbl_qud = hiddenLabel(QStringLiteral("lbl_qud"), this);
    edt_descr_uni = lineEdit(QStringLiteral("edt_descr_uni"), 600, this);
    edt_nud = lineEdit(QStringLiteral("edt_nud"), 4, this);
    edt_hprev_uni = lineEdit(QStringLiteral("edt_hprev_uni"), 4, this);
    // Number and hours take digits only, so the later toInt calls read plain numbers, and an empty
    // field reads as 0.
    for (QLineEdit *e : {edt_nud, edt_hprev_uni})
        installKeyFilter(e, KeyFilter::Digits);
    edt_hassegn_uni = lineEdit(QStringLiteral("edt_hassegn_uni"), 4, this);
    edt_hassegn_uni->hide();
    mke_dal_uni = new MaskedDateEdit(QStringLiteral("mke_dal_uni"), this);
    mke_al_uni = new MaskedDateEdit(QStringLiteral("mke_al_uni"), this);
    lbl_ins_multiplo = hiddenLabel(QStringLiteral("lbl_ins_multiplo"), this);
    // The page starts in single-insert mode; only AdvGlowButton34Click turns batch mode on, and it
    // turns it off again before it returns.
    setInserimentoMultiplo(false);

    // The objective editor finds its widgets by these names; its sheet shares the module sheet's
    // grid cell.
    m_obiettivo = new ObjectiveEditor(form, this,
                                      {"edt_obi_ud", "lbl_id_obi_ud", "SpeedButton24", "sbt_pul_obi_ud", "btn_ad_obi_ud",
                                       "btn_ins_obi_ud", "btn_mod_obi_ud", "pgc_obi_ud", "p_obi_ud", "SMDBGrid11",
                                       "AdvGlowButton33"});

    auto *sbt_mod_uni = toolButton(QStringLiteral("sbt_mod_uni"), QStringLiteral("..."), QStringLiteral("Scegli il modulo"), this);
    auto *SpeedButton28 = toolButton(QStringLiteral("SpeedButton28"), QStringLiteral("X"), QStringLiteral("Togli il modulo"), this);
    auto *sbt_date_ud = toolButton(QStringLiteral("sbt_date_ud"), QStringLiteral("<<"), QStringLiteral("Prendi date del modulo"), this);
    connect(sbt_mod_uni, &QToolButton::clicked, this, &UnitaPage::sbt_mod_uniClick);
    connect(SpeedButton28, &QToolButton::clicked, this, &UnitaPage::SpeedButton28Click);
    connect(sbt_date_ud, &QToolButton::clicked, this, &UnitaPage::sbt_date_udClick);

    // The modules sheet, with its course filter.
    m_moduli = makePickSheet(this, QStringLiteral("pgc_mod_uni"), QStringLiteral("p_mod17"), QStringLiteral("Moduli"),
                             QStringLiteral("dbg_mod_ud"), dm->t_mod);
    cmb_filtro_corso = courseFilter(QStringLiteral("cmb_filtro_corso"), m_moduli.sheet);
    auto *sbt_filtra_mod = toolButton(QStringLiteral("sbt_filtra_mod"), QStringLiteral("Filtra"), QStringLiteral("Filtra i moduli"), m_moduli.sheet);
    auto *SpeedButton25 = toolButton(QStringLiteral("SpeedButton25"), QStringLiteral("X"), QStringLiteral("Tutti i moduli"), m_moduli.sheet);
    auto *filtroModuli = new QHBoxLayout;
    filtroModuli->addWidget(new QLabel(QStringLiteral("Visualizzare solo i moduli del corso"), m_moduli.sheet));
    filtroModuli->addWidget(cmb_filtro_corso);
    filtroModuli->addWidget(sbt_filtra_mod);
    filtroModuli->addWidget(SpeedButton25);
    filtroModuli->addStretch();
    // Puts the filter row above the grid; the cast needs the sheet built by makePickSheet to have
    // a QVBoxLayout.
    static_cast<QVBoxLayout *>(m_moduli.sheet->layout())->insertLayout(0, filtroModuli);
    // Choosing a course in the combo re-lists at once, just as "Filtra" does.
    connect(cmb_filtro_corso, &QComboBox::textActivated, this, &UnitaPage::sbt_filtra_modClick);
    connect(sbt_filtra_mod, &QToolButton::clicked, this, &UnitaPage::sbt_filtra_modClick);
    connect(SpeedButton25, &QToolButton::clicked, this, &UnitaPage::SpeedButton25Click);
    connect(m_moduli.grid, &DatasetGrid::rowClicked, this, &UnitaPage::dbg_mod_udCellClick);

    // The running totals of the chosen module.
    m_totali = totalsPanel(QStringLiteral("uni"), QStringLiteral("...del modulo selezionato"), this);

    // The list's filter bar.
    lbl_filtri_uni = new QLabel(this);
    lbl_filtri_uni->setObjectName(QStringLiteral("lbl_filtri_uni"));
    // Shown only while the list is narrowed; apri and btn_vedi_tutte_uniClick hide it.
    lbl_filtri_uni->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    lbl_filtri_uni->hide();
    cmb_filtro_corso_uni = courseFilter(QStringLiteral("cmb_filtro_corso_uni"), this);
    auto *vedi = new QPushButton(QStringLiteral("Vedi tutte le Unità Didattiche"), this);
    vedi->setObjectName(QStringLiteral("btn_vedi_tutte_uni"));
    auto *stampa = new QPushButton(QStringLiteral("Stampa Unità Didattiche"), this);
    stampa->setObjectName(QStringLiteral("btn_stampa_uni"));
    auto *multiplo = new QPushButton(QStringLiteral("Inserisci una Unità Did. per ogni Modulo"), this);
    multiplo->setObjectName(QStringLiteral("AdvGlowButton34"));
    auto *filtri = new QHBoxLayout;
    filtri->addWidget(lbl_filtri_uni);
    filtri->addStretch();
    filtri->addWidget(new QLabel(QStringLiteral("Filtra Corso"), this));
    filtri->addWidget(cmb_filtro_corso_uni);
    filtri->addWidget(vedi);
    filtri->addWidget(stampa);
    filtri->addWidget(multiplo);
    connect(cmb_filtro_corso_uni, &QComboBox::textActivated, this, &UnitaPage::cmb_filtro_corso_uniChange);
    connect(vedi, &QPushButton::clicked, this, &UnitaPage::btn_vedi_tutte_uniClick);
    connect(stampa, &QPushButton::clicked, this, &UnitaPage::btn_stampa_uniClick);
    connect(multiplo, &QPushButton::clicked, this, &UnitaPage::AdvGlowButton34Click);

    auto *modulo = new QHBoxLayout;
    modulo->addWidget(edt_sigla_mod_uni, 1);
    modulo->addWidget(sbt_mod_uni);
    modulo->addWidget(SpeedButton28);
    auto *dateModulo = periodRow(mke_dmod_dal, mke_dmod_al);
    auto *dateUnita = periodRow(mke_dal_uni, mke_al_uni, sbt_date_ud);

    CaptionedRows rows(fields());
    rows.add(QStringLiteral("Sigla Modulo"), modulo);
    rows.add(QStringLiteral("Modulo"), edt_modulo_uni);
    rows.add(QStringLiteral("Materia"), edt_materia_uni);
    rows.add(QStringLiteral("Ore Modulo"), edt_hmod_uni);
    rows.add(QStringLiteral("Dal"), dateModulo);
    rows.add(QStringLiteral("Descrizione Unità Didattica"), edt_descr_uni);
    rows.add(QStringLiteral("Numero Unità Didattiche"), edt_nud);
    rows.add(QStringLiteral("Ore previste"), edt_hprev_uni);
    rows.add(QStringLiteral("Dal"), dateUnita);
    rows.add(QStringLiteral("Obiettivo"), m_obiettivo->row());
    rows.span(m_totali.panel);
    rows.span(filtri, 3);
    // Both sheets sit in column 2, spanning down from the top. Only one shows at a time, because
    // opening either one hides the other.
    fields()->addWidget(m_moduli.pages, 0, 2, rows.count() - 1, 1);
    fields()->addWidget(m_obiettivo->sheet().pages, 0, 2, rows.count() - 1, 1);
    fields()->setColumnStretch(1, 1);
    fields()->setColumnStretch(2, 1);

    connect(m_obiettivo, &ObjectiveEditor::sheetOpening, m_moduli.pages, &QWidget::hide);
    whenEntered(edt_descr_uni, [this] { edt_descr_uniEnter(); });
    whenEntered(edt_nud, [this] { edt_nudEnter(); });
    whenLeft(edt_nud, [this] { edt_nudExit(); });
    whenEntered(edt_hprev_uni, [this] { edt_hprev_uniEnter(); });
    // Each date is checked as soon as its text field is left; the lambda captures the edit itself.
    for (MaskedDateEdit *d : {mke_dal_uni, mke_al_uni})
        whenLeft(d->lineEdit(), [d] { verificaData(d); });

    bind(m_idModulo, QStringLiteral("id_mod"), QStringLiteral("id_mod"));
    bind(edt_sigla_mod_uni, QStringLiteral("modulo"), QString());
    bind(edt_modulo_uni, QStringLiteral("Descr_Modulo"), QString());
    bind(m_idMateria, QStringLiteral("id_mat"), QString());
    bind(edt_materia_uni, QStringLiteral("Materia"), QString());
    bind(edt_hmod_uni, QStringLiteral("ore_modulo"), QString());
    bind(mke_dmod_dal, QStringLiteral("modulo_dal"), QString());
    bind(mke_dmod_al, QStringLiteral("modulo_al"), QString());
    bind(edt_descr_uni, QStringLiteral("descrizione"), QStringLiteral("descr_uni"));
    bind(edt_nud, QStringLiteral("N_ud"), QStringLiteral("n_ud"), FieldKind::Number);
    bind(edt_hprev_uni, QStringLiteral("ore_previste"), QStringLiteral("hprev"), FieldKind::Number);
    bind(edt_hassegn_uni, QString(), QStringLiteral("hassegn"), FieldKind::Number);
    bind(m_obiettivo->id(), QStringLiteral("id_obi"), QStringLiteral("id_obi"));
    bind(m_obiettivo->edit(), QStringLiteral("Obiettivo"), QString());
    bind(mke_dal_uni, QStringLiteral("dal"), QStringLiteral("dal"), FieldKind::Date);
    bind(mke_al_uni, QStringLiteral("al"), QStringLiteral("al"), FieldKind::Date);
    setWidthsKey(QStringLiteral("t_uni"));
    setMandatory({edt_sigla_mod_uni, edt_descr_uni, edt_nud, edt_hprev_uni});
    setNothingLoadedMessage(QStringLiteral("Selezionare prima l'unità didattica da eliminare!"));
    // Delete is refused while any f13rip_ud row refers to this unit's id.
    addUsageCheck(QStringLiteral("select id from f13rip_ud WHERE id_uni=?"),
                  QStringLiteral("Unità Didattica non eliminabile in quanto già associata a qualche Ripartizione!"));
}

QString UnitaPage::listQuery()
{
    // The other reloads append " AND ..." to sql_uni, so it has to end inside a WHERE clause.
    return dm->sql.sql_uni + kOrdine;
}

void UnitaPage::apri()
{
    // The filters are refilled on every opening, and the label is hidden because the base opening
    // brings back the full list.
    riempiFiltriCorsi(form(), cmb_filtro_corso, cmb_filtro_corso_uni);
    lbl_filtri_uni->hide();
    RecordPage::apri();
}

// --- the module ---

void UnitaPage::elencaModuli()
{
    const QString corso = cmb_filtro_corso->currentText();
    // An empty text or "TUTTI" means no filter. For course "ABC" the query becomes sql_mod + " AND
    // f12corsi.sigla_cso=? ORDER BY sigla_corso, sigla" with {"ABC"}.
    const bool filtrato = !corso.isEmpty() && corso != QLatin1String("TUTTI");
    riapriElenco(form(), dm->t_mod,
                 dm->sql.sql_mod + (filtrato ? QStringLiteral(" AND f12corsi.sigla_cso=?") : QString())
                         + QStringLiteral(" ORDER BY sigla_corso, sigla"),
                 filtrato ? QVariantList{corso} : QVariantList{}, QStringLiteral("t_mod"));
    // Reselects the module remembered by afterSave, matched on code and subject ignoring case;
    // with no match the current row stays where the reload left it.
    const fb::Rows &rows = dm->t_mod.rows();
    for (int i = 0; i < rows.rowCount(); ++i) {
        if (rows.value(i, QStringLiteral("sigla")).toString().compare(m_moduloRicordato, Qt::CaseInsensitive) == 0
            && rows.value(i, QStringLiteral("materia")).toString().compare(m_materiaRicordata, Qt::CaseInsensitive)
                       == 0) {
            dm->t_mod.setCurrentRow(i);
            break;
        }
    }
}

void UnitaPage::sbt_mod_uniClick()
{
    // The "..." button lists modules with the current course filter, like "Filtra".
    sbt_filtra_modClick();
}

void UnitaPage::sbt_filtra_modClick()
{
    elencaModuli();
    // The objective sheet shares the same cell, so it is hidden first.
    m_obiettivo->sheet().pages->hide();
    openPickSheet(m_moduli);
}

void UnitaPage::SpeedButton25Click()
{
    // Index -1 empties the combo text, so elencaModuli lists every module.
    cmb_filtro_corso->setCurrentIndex(-1);
    sbt_filtra_modClick();
}

void UnitaPage::dbg_mod_udCellClick()
{
    // An empty list leaves every field untouched.
    if (dm->t_mod.isEmpty())
        return;
    const Dataset &mod = dm->t_mod;
    m_idModulo.set(mod.field(QStringLiteral("id")));
    edt_sigla_mod_uni->setText(mod.text(QStringLiteral("sigla")));
    edt_modulo_uni->setText(mod.text(QStringLiteral("descrizione")));
    edt_hmod_uni->setText(mod.text(QStringLiteral("ore_previste")));
    edt_materia_uni->setText(mod.text(QStringLiteral("materia")));
    m_idMateria.set(mod.field(QStringLiteral("id_mat")));
    // QUD is the module's number of units; edt_nudExit uses it as the upper bound.
    setQuantitaUnita(mod.field(QStringLiteral("QUD")).toInt());
    mke_dmod_dal->setText(mod.text(QStringLiteral("dal")));
    mke_dmod_al->setText(mod.text(QStringLiteral("al")));
    // A number that is too big for the new module is dropped: with QUD 2, a typed 3 is cleared and
    // a typed 2 stays.
    if (!edt_nud->text().isEmpty() && edt_nud->text().toInt() > m_quantitaUnita)
        edt_nud->clear();
    m_moduli.pages->hide();

    const qint64 idMod = m_idModulo.id();
    // The list is narrowed to this module's units, and last() makes the highest-numbered unit
    // current, given the order corso, modulo, n_ud.
    riapriElenco(form(), dm->t_uni, dm->sql.sql_uni + QStringLiteral(" AND id_mod=? ") + kOrdine, {idMod},
                 QStringLiteral("t_uni"));
    dm->t_uni.last();
    lbl_filtri_uni->setText(QStringLiteral("Elenco Unità Didattiche del modulo selezionato"));
    lbl_filtri_uni->show();

    // No record is left out (empty QVariant), so every unit of the module counts in the total.
    const planning::ChildHours ore =
        planning::childHours(RowReader::shared(*dm), planning::Level::Module, idMod, QVariant());
    m_totali.show(edt_hmod_uni->text().toInt(), ore.all);
}

void UnitaPage::SpeedButton28Click()
{
    m_idModulo.clear();
    m_idMateria.clear();
    for (QWidget *w : std::initializer_list<QWidget *>{edt_sigla_mod_uni, edt_modulo_uni, edt_materia_uni, edt_hmod_uni,
                                                       mke_dmod_dal, mke_dmod_al})
        clearField(w);
    // Quantity 0 makes edt_nudExit refuse any number until a module is picked again.
    setQuantitaUnita(0);
}

void UnitaPage::sbt_date_udClick()
{
    // Copies the module's dates as text. normalise calls this when the unit has no start date, so
    // both dates are then replaced.
    mke_dal_uni->setText(mke_dmod_dal->text());
    mke_al_uni->setText(mke_dmod_al->text());
}

// --- entering and leaving ---

void UnitaPage::edt_descr_uniEnter()
{
    // The description defaults to the module's name only when it is still empty.
    if (edt_descr_uni->text().isEmpty())
        edt_descr_uni->setText(edt_modulo_uni->text());
}

void UnitaPage::edt_nudEnter()
{
    // The number defaults to 1 only for a module with exactly one unit; with QUD 3 the field stays
    // empty.
    if (edt_nud->text().isEmpty() && m_quantitaUnita == 1)
        edt_nud->setText(QStringLiteral("1"));
}

bool UnitaPage::edt_nudExit()
{
    // An empty number passes here; the mandatory-field check deals with it.
    if (edt_nud->text().isEmpty())
        return true;
    // Quantity 0 means no module was picked, or the module has QUD 0: any number is refused.
    if (m_quantitaUnita == 0) {
        dm->messaggio(QStringLiteral("Selezionare prima il MODULO interessato!"));
        edt_nud->clear();
        return false;
    }
    const int numero = edt_nud->text().toInt();
    // The valid range is 1 to QUD. With QUD 4, a 0 or a 5 is refused and cleared, while 1 to 4
    // pass.
    if (numero < 1 || numero > m_quantitaUnita) {
        dm->messaggio(QStringLiteral("Il numero della Unità Didattica per il modulo selezionato deve essere compreso tra 1 e ")
                      + QString::number(m_quantitaUnita) + QStringLiteral("!"));
        edt_nud->clear();
        return false;
    }
    return true;
}

void UnitaPage::edt_hprev_uniEnter()
{
    // A single-unit module gives all of its hours to that unit by default.
    if (edt_hprev_uni->text().isEmpty() && m_quantitaUnita == 1)
        edt_hprev_uni->setText(edt_hmod_uni->text());
}

// --- the record pattern ---

void UnitaPage::setQuantitaUnita(int quantita)
{
    m_quantitaUnita = quantita;
    lbl_qud->setText(QString::number(quantita));
}

void UnitaPage::setInserimentoMultiplo(bool on)
{
    m_insMultiplo = on;
    lbl_ins_multiplo->setText(on ? QStringLiteral("S") : QStringLiteral("N"));
}

void UnitaPage::afterClear()
{
    // After a clear no module is picked, so the quantity goes back to 0, the totals and both
    // sheets are hidden and the objective is removed.
    setQuantitaUnita(0);
    m_totali.panel->hide();
    m_obiettivo->remove();
    m_moduli.pages->hide();
    m_obiettivo->sheet().pages->hide();
}

void UnitaPage::afterLoad()
{
    // The quantity is looked up by the loaded unit's module id, so edt_nudExit checks against that
    // module.
    setQuantitaUnita(planning::unitQuantity(RowReader::shared(*dm), m_idModulo.id()));
}

bool UnitaPage::checks()
{
    // The period is checked first, then the number; the number check may empty edt_nud.
    if (!verificaPeriodo(mke_dal_uni, mke_al_uni) || !edt_nudExit())
        return false;
    const planning::Period unita = periodoDi(mke_dal_uni, mke_al_uni);
    // With no start date the module's date frame is not checked here.
    if (unita.from.isValid() && !planning::within(periodoDi(mke_dmod_dal, mke_dmod_al), unita)) {
        dm->messaggio(QStringLiteral("Le date devono rientrare nei limiti di data impostati nel modulo!"));
        return false;
    }
    const qint64 idMod = m_idModulo.id();
    const RowReader read = RowReader::shared(*dm);
    // The own id keeps an edited unit from clashing with itself. In batch mode the module code
    // goes to m_saltati instead of a message, so the loop runs on without a message per module.
    if (planning::unitNumberTaken(read, idMod, edt_nud->text().toInt(), recordId().value())) {
        if (inserimentoMultiplo())
            m_saltati += QStringLiteral("\r") + edt_sigla_mod_uni->text();
        else
            dm->messaggio(QStringLiteral("Unità didattica già esistente!"));
        return false;
    }
    // Checks the module's hours against its other units' hours plus this unit's; a non-empty text
    // is the refusal shown.
    const QString refusal =
            budgetRefusal(edt_hmod_uni->text().toInt(),
                          planning::childHours(read, planning::Level::Module, idMod, recordId().value()),
                          edt_hprev_uni->text().toInt(), inserimento());
    if (!refusal.isEmpty()) {
        dm->messaggio(refusal);
        return false;
    }
    return true;
}

void UnitaPage::normalise()
{
    if (isEmptyDate(mke_dal_uni->text()))
        sbt_date_udClick();
}

QList<RowRef> UnitaPage::rowsToTake(bool inserting) const
{
    // The module row is always named; the unit's own row is named only when editing, since a new
    // unit has no id yet.
    QList<RowRef> rows{{QStringLiteral("f16moduli"), m_idModulo.id()}};
    if (!inserting)
        rows.append({QStringLiteral("f17unita"), recordId().id()});
    return rows;
}

QString UnitaPage::checkBeforeWrite(WriteTransaction &write, bool inserting)
{
    // The module as it is now, held by this save.
    const qint64 idMod = m_idModulo.id();
    // Reads inside the write, so the module's hours and period come from its current row rather
    // than from the page's copied fields.
    const RowReader read = RowReader::inside(write);
    const std::optional<planning::PlannedRow> modulo = planning::parentRow(read, planning::Level::Module, idMod);
    // The module may have been deleted since it was picked.
    if (!modulo)
        return QStringLiteral("Il modulo selezionato non esiste più!");
    // On insert no row is left out of the number and hours checks.
    const QVariant ownId = inserting ? QVariant() : recordId().value();
    if (planning::unitNumberTaken(read, idMod, edt_nud->text().toInt(), ownId))
        return QStringLiteral("Unità didattica già esistente!");
    const planning::Period unita = periodoDi(mke_dal_uni, mke_al_uni);
    if (!planning::within(modulo->period, unita))
        return QStringLiteral("Le date devono rientrare nei limiti di data impostati nel modulo!");
    const int ore = edt_hprev_uni->text().toInt();
    const QString refusal = budgetRefusal(int(modulo->hours),
                                          planning::childHours(read, planning::Level::Module, idMod, ownId), ore,
                                          inserting);
    // An insert stops here, since a new unit has no distributions yet.
    if (!refusal.isEmpty() || inserting)
        return refusal;

    // The unit is itself the budget and the date frame of its distributions.
    const int ripartite = planning::childHours(read, planning::Level::Unit, ownId, QVariant()).all;
    if (ore < ripartite)
        return planning::belowChildrenNotice(ripartite, QStringLiteral("le Ripartizioni dell'Unità Didattica"));
    // The unit's period must contain the span of its distributions' dates.
    if (!planning::within(unita, planning::childrenSpan(read, planning::Level::Unit, ownId.toLongLong())))
        return QStringLiteral("Le date dell'Unità Didattica non contengono quelle delle sue Ripartizioni!");
    return QString();
}

void UnitaPage::afterSave(bool)
{
    // Remembered so that elencaModuli can reselect this module, and so that the search below can
    // match the saved row.
    m_moduloRicordato = edt_sigla_mod_uni->text();
    m_materiaRicordata = edt_materia_uni->text();
    // Reloads the full list, then finds the saved unit by its number, compared as text with
    // edt_nud, and by its module code, ignoring case.
    btn_vedi_tutte_uniClick();
    const fb::Rows &rows = dm->t_uni.rows();
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.value(r, QStringLiteral("N_ud")).toString() == edt_nud->text()
            && rows.value(r, QStringLiteral("modulo")).toString().compare(m_moduloRicordato, Qt::CaseInsensitive) == 0) {
            dm->t_uni.setCurrentRow(r);
            break;
        }
    }
}

// --- one unit per module ---

void UnitaPage::AdvGlowButton34Click()
{
    // The batch covers exactly the modules listed under the current course filter.
    elencaModuli();
    if (dm->t_mod.isEmpty()) {
        dm->messaggio(QStringLiteral("Tabella modalità vuota o non attiva!"));
        return;
    }
    // The record on the page, if edited, is saved or dropped first.
    if (!mayLeave(*this))
        return;
    if (dm->chiedi(QStringLiteral("Confermi Operazione?")) == QLatin1String("N"))
        return;
    // A unit loaded for editing is not the first module's new unit.
    pulisci();
    setInserimentoMultiplo(true);
    // An empty question lets each salva in the loop run without asking. EndOfBatch restores the
    // question and the mode however the function is left.
    setConfirmQuestion(QString());
    m_saltati.clear();
    struct EndOfBatch {
        UnitaPage *page;
        ~EndOfBatch()
        {
            page->setInserimentoMultiplo(false);
            page->setConfirmQuestion(QStringLiteral("Confermi Operazione?"));
        }
    } endOfBatch{this};
    // The count is taken once. The loop reloads only dm->t_uni, never t_mod, so the row indexes
    // stay valid.
    const int moduli = dm->t_mod.recordCount();
    for (int r = 0; r < moduli; ++r) {
        dm->t_mod.setCurrentRow(r);
        dbg_mod_udCellClick();
        // The fields are emptied so that the defaults apply afresh. Only a module with QUD 1 gets
        // a number and hours, so every other module falls into m_saltati.
        for (QLineEdit *e : {edt_descr_uni, edt_nud, edt_hprev_uni})
            e->clear();
        edt_descr_uniEnter();
        edt_nudEnter();
        edt_hprev_uniEnter();
        // A module still missing a field is skipped. A save refused by checks() because the number
        // is taken is listed there as well.
        if (edt_sigla_mod_uni->text().isEmpty() || edt_descr_uni->text().isEmpty() || edt_nud->text().isEmpty()
            || edt_hprev_uni->text().isEmpty())
            m_saltati += QStringLiteral("\r") + edt_sigla_mod_uni->text();
        else
            salva();
    }
    // Batch mode is off before the final clear; the destructor later sets the same state again.
    setInserimentoMultiplo(false);
    // What a skipped module left in the fields is nobody's edit.
    pulisci();
    // Skipped module codes are joined by "\r", one per line in the message.
    if (!m_saltati.isEmpty())
        dm->messaggio(QStringLiteral("Le seguenti unità didattiche non sono state inserite perché già presenti\roppure "
                                     "perché la \"Quantità Unità Didattiche\" indicata nel modulo è superiore ad 1:\r")
                      + m_saltati);
}

// --- the list ---

void UnitaPage::cmb_filtro_corso_uniChange()
{
    const QString corso = cmb_filtro_corso_uni->currentText();
    // An emptied combo (index -1) triggers nothing.
    if (corso.isEmpty())
        return;
    riapriElenco(form(), dm->t_uni, dm->sql.sql_uni + QStringLiteral(" AND sigla_cso=? order by corso, modulo, n_ud"),
                 {corso}, QStringLiteral("t_uni"));
    lbl_filtri_uni->setText(QStringLiteral("Elenco Unità Didattiche del modulo selezionato"));
    lbl_filtri_uni->show();
}

void UnitaPage::btn_vedi_tutte_uniClick()
{
    riapriElenco(form(), dm->t_uni, listQuery(), {}, QStringLiteral("t_uni"));
    lbl_filtri_uni->hide();
    // Index -1 empties the course combo, so it again shows that no filter is set.
    cmb_filtro_corso_uni->setCurrentIndex(-1);
}

void UnitaPage::btn_stampa_uniClick()
{
    if (!stampaConfermata(dm->t_uni, lbl_filtri_uni))
        return;
    // The module's hours are looked up by module id whenever the report asks for them.
    const auto oreModulo = [](qint64 idMod) {
        return planning::plannedHours(RowReader::shared(*dm), planning::Level::Module, idMod);
    };
    // The report on the current t_uni rows is laid out, then shown in a preview.
    reports::showPreview(reports::layoutReport(stampaUnita(dm->t_uni, oreModulo, form()->intestazione_ente)), form());
}
