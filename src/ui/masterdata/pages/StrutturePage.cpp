/*
 * Edits the structures and rooms table (f02strutture) on the shared master-data page: it builds
 * fields bound to dataset columns, an agencies pick sheet that fills the owner field, a printable
 * list and two deletion guards. A change of Sigla on an existing record is tracked across three
 * steps. afterLoad keeps the loaded Sigla, normalise compares it with the edited text and stores
 * "S" or "N" in the form's sigla_cambiata, and writeDependents reads that flag to rewrite the
 * room's timetable slot copies in the same write transaction.
 */
#include "StrutturePage.h"

#include "AgenziePage.h"
#include "Dataset.h"
#include "DatasetGrid.h"
#include "FieldValues.h"
#include "KeyFilters.h"
#include "PickSheet.h"
#include "SlotCopies.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"
#include "WriteTransaction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The base page receives the page name, the field prefix, the table name and the t_str dataset
// that backs the record.
StrutturePage::StrutturePage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_strutture"), QStringLiteral("str"), QStringLiteral("f02strutture"),
                 dm->t_str)
{
    edt_descr_lab_a = lineEdit(QStringLiteral("edt_descr_lab_a"), 100, this);
    edt_sigla_lab = lineEdit(QStringLiteral("edt_sigla_lab"), 15, this);
    edt_descr_lab_b = lineEdit(QStringLiteral("edt_descr_lab_b"), 30, this);
    edt_ente_lab = lineEdit(QStringLiteral("edt_ente_lab"), 60, this);
    edt_luogo_lab = lineEdit(QStringLiteral("edt_luogo_lab"), 60, this);
    edt_indir_lab = lineEdit(QStringLiteral("edt_indir_lab"), 50, this);
    edt_pr_lab = lineEdit(QStringLiteral("edt_pr_lab"), 2, this);
    edt_cap_lab = lineEdit(QStringLiteral("edt_cap_lab"), 5, this);
    // Besides the five-character limit, the key filter lets only digits into the postal code.
    installKeyFilter(edt_cap_lab, KeyFilter::Digits);
    edt_tel_lab = lineEdit(QStringLiteral("edt_tel_lab"), 20, this);
    edt_fax_lab = lineEdit(QStringLiteral("edt_fax_lab"), 20, this);
    edt_email_lab = lineEdit(QStringLiteral("edt_email_lab"), 50, this);
    edt_pec_lab = lineEdit(QStringLiteral("edt_pec_lab"), 50, this);
    edt_refer_lab = lineEdit(QStringLiteral("edt_refer_lab"), 50, this);
    edt_dotaz_lab = lineEdit(QStringLiteral("edt_dotaz_lab"), 120, this);
    edt_att_did_lab = lineEdit(QStringLiteral("edt_att_did_lab"), 80, this);

    auto *SpeedButton7 = new QToolButton(this);
    SpeedButton7->setObjectName(QStringLiteral("SpeedButton7"));
    SpeedButton7->setText(QStringLiteral("..."));
    SpeedButton7->setToolTip(QStringLiteral("Scegli dalle agenzie"));
    connect(SpeedButton7, &QToolButton::clicked, this, &StrutturePage::SpeedButton7Click);
    auto *ente = new QHBoxLayout;
    ente->addWidget(edt_ente_lab, 1);
    ente->addWidget(SpeedButton7);

    auto *stampa = addButton(QStringLiteral("AdvGlowButton25"), QStringLiteral("Stampa elenco strutture/aule"));
    connect(stampa, &QPushButton::clicked, this, &StrutturePage::AdvGlowButton25Click);

    // The agencies sheet, shown only while an owner is being picked.
    m_pickSheet = makePickSheet(this, QStringLiteral("pgc_str"), QStringLiteral("p_age_str"),
                                            QStringLiteral("Agenzie"), QStringLiteral("dbg_age_str"), dm->t_age);
    pgc_str = m_pickSheet.pages;
    p_age_str = m_pickSheet.sheet;
    connect(m_pickSheet.grid, &DatasetGrid::rowClicked, this, &StrutturePage::dbg_age_strCellClick);

    // Left pairs go in rows 0 to 7 of columns 0 and 1.
    const QList<QPair<QString, QWidget *>> left = {
        {QStringLiteral("Descrizione Struttura / Aula"), edt_descr_lab_a},
        {QStringLiteral("Sigla"), edt_sigla_lab},
        {QStringLiteral("Descrizione Breve"), edt_descr_lab_b},
        {QStringLiteral("Località"), edt_luogo_lab},
        {QStringLiteral("Indirizzo"), edt_indir_lab},
        {QStringLiteral("PR"), edt_pr_lab},
        {QStringLiteral("CAP"), edt_cap_lab},
        {QStringLiteral("Dotazioni strumentali"), edt_dotaz_lab},
    };
    // Right pairs start one row lower, at row 1 of columns 2 and 3, because row 0 of those columns
    // holds the owner field with its pick button.
    const QList<QPair<QString, QWidget *>> right = {
        {QStringLiteral("Telefono"), edt_tel_lab},
        {QStringLiteral("Fax"), edt_fax_lab},
        {QStringLiteral("E-Mail"), edt_email_lab},
        {QStringLiteral("PEC"), edt_pec_lab},
        {QStringLiteral("Referente"), edt_refer_lab},
        {QStringLiteral("Attività didattiche svolte nella struttura"), edt_att_did_lab},
    };
    for (int r = 0; r < left.size(); ++r) {
        fields()->addWidget(new QLabel(left[r].first, this), r, 0);
        fields()->addWidget(left[r].second, r, 1);
    }
    fields()->addWidget(new QLabel(QStringLiteral("Ente/Azienda di riferimento"), this), 0, 2);
    fields()->addLayout(ente, 0, 3);
    for (int r = 0; r < right.size(); ++r) {
        fields()->addWidget(new QLabel(right[r].first, this), r + 1, 2);
        fields()->addWidget(right[r].second, r + 1, 3);
    }
    // The agencies sheet takes column 4 and spans as many rows as the left list, which is 8 here.
    fields()->addWidget(pgc_str, 0, 4, int(left.size()), 1);
    fields()->setColumnStretch(1, 1);
    fields()->setColumnStretch(3, 1);
    fields()->setColumnStretch(4, 1);

    // Description and Sigla are the two fields passed the extra true argument, and they are also
    // the two set as mandatory below.
    bind(edt_descr_lab_a, QStringLiteral("Descrizione_Struttura"), QStringLiteral("descr_lab_a"), FieldKind::Text,
         true);
    bind(edt_descr_lab_b, QStringLiteral("Descrizione_Breve"), QStringLiteral("descr_lab_b"));
    bind(edt_sigla_lab, QStringLiteral("Sigla"), QStringLiteral("sigla_lab"), FieldKind::Text, true);
    bind(edt_luogo_lab, QStringLiteral("Localita"), QStringLiteral("luogo_lab"));
    bind(edt_indir_lab, QStringLiteral("Indirizzo"), QStringLiteral("indir_lab"));
    bind(edt_tel_lab, QStringLiteral("Telefono"), QStringLiteral("tel_lab"));
    bind(edt_fax_lab, QStringLiteral("Fax"), QStringLiteral("fax_lab"));
    bind(edt_email_lab, QStringLiteral("email"), QStringLiteral("email_lab"));
    bind(edt_pec_lab, QStringLiteral("pec"), QStringLiteral("pec_lab"));
    bind(edt_refer_lab, QStringLiteral("referente"), QStringLiteral("refer_lab"));
    bind(edt_dotaz_lab, QStringLiteral("dotazioni"), QStringLiteral("dotaz_lab"));
    // The owner field holds the agency's name as plain text, which dbg_age_strCellClick copies in.
    bind(edt_ente_lab, QStringLiteral("Azienda"), QStringLiteral("ente_lab"));
    bind(edt_att_did_lab, QStringLiteral("Attivita_didattiche"), QStringLiteral("att_did_lab"));
    bind(edt_cap_lab, QStringLiteral("cap"), QStringLiteral("cap_lab"));
    bind(edt_pr_lab, QStringLiteral("pr"), QStringLiteral("pr_lab"));
    setMandatory({edt_descr_lab_a, edt_sigla_lab});
    setLocate(QStringLiteral("Descrizione_Struttura"), edt_descr_lab_a);
    setWidthsKey(QStringLiteral("t_str"));
    setNothingLoadedMessage(QStringLiteral("Selezionare prima la struttura da eliminare!"));
    // Each usage check pairs a query with the message shown when deletion is refused. This one
    // covers occupations that reference the structure by id_lab.
    addUsageCheck(QStringLiteral("select id from f03occ_stru WHERE id_lab=?"),
                  QStringLiteral("Struttura non eliminabile in quanto già associata in qualche occupazione!"));
    // The second check uses the timetable's day-naming SQL for the Room role, so rooms already
    // placed in timetable hours are covered too.
    addUsageCheck(timetable::daysNamingSql({timetable::SlotRole::Room}),
                  QStringLiteral("Struttura/Aula non eliminabile in quanto già associata a qualche Ora!"));
}

QString StrutturePage::listQuery()
{
    // The base structures query is reused unchanged, and only the ordering by Sigla is appended.
    return dm->sql.sql_str + QStringLiteral(" ORDER BY Sigla");
}

ElencoDaStampare StrutturePage::elencoStrutture()
{
    ElencoDaStampare elenco;
    elenco.definition.name = QStringLiteral("Elenco Strutture");
    elenco.definition.title = QStringLiteral("ELENCO STRUTTURE / AULE");
    elenco.definition.columns = {
        {QStringLiteral("Descrizione Struttura"), QStringLiteral("descrizione_struttura"), 5},
        {QStringLiteral("Sigla"), QStringLiteral("sigla"), 2},
        {QStringLiteral("Località"), QStringLiteral("localita"), 3},
        {QStringLiteral("Telefono"), QStringLiteral("telefono"), 2.5},
        {QStringLiteral("E-Mail"), QStringLiteral("email"), 4},
    };
    // The heading item is given by name only; the layout uses it when the list is printed.
    elenco.headingItem = QStringLiteral("q_ente4");
    return elenco;
}

void StrutturePage::SpeedButton7Click()
{
    // The agencies dataset is closed before its SQL is replaced and then reopened, so the sheet
    // lists the pick-list query's rows. The saved t_age column widths are applied before the sheet
    // is shown.
    dm->t_age.close();
    dm->t_age.setSql(AgenziePage::pickListQuery());
    dm->t_age.open();
    form()->larghezze_colonne(QStringLiteral("t_age"));
    openPickSheet(m_pickSheet);
}

void StrutturePage::dbg_age_strCellClick()
{
    // A click on an empty grid changes nothing and leaves the sheet open.
    if (dm->t_age.isEmpty())
        return;
    // Only Denominazione is copied, and hiding the sheet ends the pick.
    edt_ente_lab->setText(dm->t_age.text(QStringLiteral("Denominazione")));
    pgc_str->hide();
}

void StrutturePage::AdvGlowButton25Click()
{
    stampaElenco(form(), dm->t_str, elencoStrutture());
}

void StrutturePage::afterClear()
{
    // Clearing hides a sheet left open and forgets the loaded Sigla, so a new record has nothing
    // to compare against.
    pgc_str->hide();
    m_siglaCaricata.clear();
}

void StrutturePage::afterLoad()
{
    // This is the baseline that normalise compares with, for example "A1" for the record just
    // loaded.
    m_siglaCaricata = dm->t_str.text(QStringLiteral("Sigla"));
}

void StrutturePage::normalise()
{
    // Only edits set the flag, and an insert leaves the form's value untouched. For example,
    // loaded "A1" and edited to "A2" gives "S", while unchanged text gives "N".
    if (!inserimento())
        form()->sigla_cambiata = edt_sigla_lab->text() != m_siglaCaricata ? QStringLiteral("S") : QStringLiteral("N");
}

void StrutturePage::writeDependents(WriteTransaction &write, bool wasEditing)
{
    // Slot copies are rewritten only for an edit whose Sigla changed. The new Sigla and the
    // record's id are passed, so the copies match the saved record within the same transaction.
    if (wasEditing && form()->sigla_cambiata == QLatin1String("S"))
        timetable::rewriteSlotCopies(write, timetable::SlotRole::Room, edt_sigla_lab->text(), recordId().id());
}
