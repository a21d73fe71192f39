// The distributions page: the unit's budget (also between two
// workstations), one distribution per unit and teacher, the three hour
// counters, the timetable's use of a distribution and its forcing.

#include "DatasetGrid.h"
#include "MaskedDateEdit.h"
#include "PlanningRows.h"
#include "RipartizioniPage.h"
#include "TablesFixture.h"
#include "Tfrm_menu.h"
#include "WriteTransaction.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>

using namespace planning_rows;

namespace {

// Course, module and unit all span kDal to kAl, 1 September to 31 December 2026. These are the
// limits the date cases test against.
const QDate kDal(2026, 9, 1);

// A double click of the left button on a label, as the user gives it.
void doubleClick(QWidget *w)
{
    // A point just inside the label's top-left corner, also mapped to global coordinates as a real
    // mouse event carries them.
    const QPointF at(2, 2);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}
const QDate kAl(2026, 12, 31);

// Every test starts from course C1, module M1 of 40 hours, its unit 1 of 10 hours, two teachers
// and one objective. Pairings and distributions are added by each test.
class RipartizioniPageTest : public TablesFixture {
protected:
    RipartizioniPageTest() : TablesFixture(kAllForms) {}
    void SetUp() override
    {
        idMat = materia(QStringLiteral("MAT"));
        idCor = corso(QStringLiteral("C1"), 100, kDal, kAl);
        idMod = modulo(idCor, idMat, QStringLiteral("M1"), 40, 3, kDal, kAl);
        idUni = unita(idMod, 1, 10, kDal, kAl);
        rossi = docente(QStringLiteral("Rossi"));
        bianchi = docente(QStringLiteral("Bianchi"));
        idObi = obiettivo(QStringLiteral("Saper fare"));
    }
    RipartizioniPage *page() const { return frm_tabelle->page<RipartizioniPage>(); }
    // Page 13 is the distributions page, as the tool button test also checks.
    void open() { openPage(13); }
    void pickUnit(qint64 id)
    {
        // Each pick opens the lookup with its speed button, finds the row in the dataset and
        // clicks it in the grid, so the page reacts as it would to a user's choice.
        widget<QToolButton>("SpeedButton26")->click();
        ASSERT_TRUE(dm->t_uni.locate("id", id));
        widget<DatasetGrid>("SMDBGrid7")->clickRow(dm->t_uni.currentRow());
    }
    void pickTeacher(qint64 id)
    {
        widget<QToolButton>("sbt_doc_rud")->click();
        ASSERT_TRUE(dm->t_doc.locate("id", id));
        widget<DatasetGrid>("dbg_doc_rud")->clickRow(dm->t_doc.currentRow());
    }
    void pickObjective()
    {
        widget<QToolButton>("SpeedButton14")->click();
        ASSERT_TRUE(dm->t_obi.locate("id", idObi));
        widget<DatasetGrid>("SMDBGrid23")->clickRow(dm->t_obi.currentRow());
    }
    // A new distribution of the unit to a teacher, saved (questions answered "S").
    void fill(qint64 teacher, const QString &ore)
    {
        dropEdits();
        // "Pulisci" first puts the page back in insert mode. fill itself does not save, so each
        // test can queue or clear dialogs before calling save.
        press("btn_pul_rud");
        pickUnit(idUni);
        pickTeacher(teacher);
        pickObjective();
        type("edt_hprev_rud", ore);
    }
    void save()
    {
        // Two "S" answers are queued for the questions the save may ask before it writes.
        dialogs.answer("S");
        dialogs.answer("S");
        press("btn_salva_rud");
    }
    void load(qint64 id)
    {
        dropEdits();
        // "Vedi tutte" drops any course filter, so the distribution can be located in the full
        // list. The label check proves the page switched to editing.
        press("btn_vedi_tutte_rud");
        ASSERT_TRUE(dm->t_rud.locate("id", id));
        widget<DatasetGrid>("dbg_rud")->clickRow(dm->t_rud.currentRow());
        ASSERT_EQ(label("lbl_sm_rud"), "...modifica");
    }
    int distributions() { return select("select count(*) as n from f13rip_ud").value(0, "n").toInt(); }
    QStringList notices() const { return dialogs.textsOf(DialogKind::Notice); }
    // Returns the three counters of the teacher's distribution; each test creates at most one
    // distribution per teacher.
    fb::Rows counters(qint64 teacher)
    {
        return select("select hprev, hassegn, hresto from f13rip_ud where id_doc=?", {teacher});
    }

    // Set by SetUp from the rows it inserts.
    qint64 idMat = 0, idCor = 0, idMod = 0, idUni = 0, rossi = 0, bianchi = 0, idObi = 0;
};

// Rossi already holds 6 of the unit's 10 hours. The labels show 6 assigned and 4 left, so 5 hours
// for Bianchi are refused and nothing is written.
TEST_F(RipartizioniPageTest, HoursWithinTheUnitAndOneDistributionPerTeacher)
{
    abbina(rossi, idMat, idCor);
    abbina(bianchi, idMat, idCor);
    ripartizione(idUni, rossi, 6);
    open();
    fill(bianchi, "5");
    EXPECT_EQ(label("lbl_ore1_rud"), "6");
    EXPECT_EQ(label("lbl_ore2_rud"), "4");
    save();
    EXPECT_EQ(notices(), QStringList{"Ore previste non assegnabili perché superiori alla disponibilità residua di 4 ore!"});
    EXPECT_EQ(distributions(), 1);

    // A second distribution of the same unit to Rossi is refused, even though its 1 hour would fit
    // in the 4 left.
    fill(rossi, "1");
    // Cleared so notices() holds only this save's messages.
    dialogs.clear();
    save();
    EXPECT_EQ(notices(), QStringList{"Unità didattica/Docente già esistente!"});

    // Four hours fill the unit exactly: 6 + 4 = 10.
    fill(bianchi, "4");
    dialogs.clear();
    save();
    EXPECT_TRUE(notices().isEmpty()) << notices().join("|").toStdString();
    EXPECT_EQ(distributions(), 2);
    EXPECT_EQ(dm->t_rud.field("id_doc").toLongLong(), bianchi); // the list sits on the saved distribution

    // editing: the notice names the distribution's own hours on its second line
    load(select("select id from f13rip_ud where id_doc=?", {bianchi}).value(0, "id").toLongLong());
    // Editing Bianchi's distribution from 4 to 5 hours leaves a residual of 10 - 6 - 4 = 0. The
    // notice then adds the 4 hours this distribution already holds.
    type("edt_hprev_rud", "5");
    dialogs.clear();
    save();
    EXPECT_EQ(notices(), QStringList{"Ore previste non assegnabili perché superiori alla disponibilità residua di 0 ore \r"
                                     "(in aggiunta alle 4 già assegnate)!"});
}

TEST_F(RipartizioniPageTest, RemainingHoursFollowEveryWrite)
{
    abbina(rossi, idMat, idCor);
    open();
    fill(rossi, "6");
    // Assigned hours are read-only while inserting. After the save they are 0, and the remaining
    // hours equal the planned 6.
    EXPECT_TRUE(widget<QLineEdit>("edt_hass_rud")->isReadOnly());
    save();
    fb::Rows row = counters(rossi);
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.value(0, "hassegn").toInt(), 0);
    EXPECT_EQ(row.value(0, "hresto").toInt(), 6);
    // the distribution without dates took the unit's
    const qint64 id = select("select id from f13rip_ud").value(0, "id").toLongLong();
    EXPECT_EQ(select("select dal from f13rip_ud").value(0, "dal").toDate(), kDal);

    // the timetable placed two hours; new planned hours keep them
    dm->query.run("UPDATE f13rip_ud SET hassegn=2, hresto=4 WHERE id=?", {id});
    dm->query.close();
    load(id);
    type("edt_hprev_rud", "8");
    save();
    row = counters(rossi);
    EXPECT_EQ(row.value(0, "hprev").toInt(), 8);
    EXPECT_EQ(row.value(0, "hresto").toInt(), 6);

    // the assigned hours corrected by hand; the remaining ones typed are not saved
    load(id);
    // Double-clicking the two labels unlocks both fields. The remaining hours are then recomputed
    // from the typed 3 as 8 - 3 = 5, ignoring the typed 99.
    doubleClick(widget<QLabel>("lbl_hass_rud"));
    doubleClick(widget<QLabel>("lbl_hres_rud"));
    EXPECT_FALSE(widget<QLineEdit>("edt_hass_rud")->isReadOnly());
    type("edt_hass_rud", "3");
    type("edt_hres_rud", "99");
    save();
    row = counters(rossi);
    EXPECT_EQ(row.value(0, "hassegn").toInt(), 3);
    EXPECT_EQ(row.value(0, "hresto").toInt(), 5);
    // After the save, the assigned-hours field is locked again.
    EXPECT_TRUE(widget<QLineEdit>("edt_hass_rud")->isReadOnly());
}

TEST_F(RipartizioniPageTest, UsedByTheTimetableOnlyWhenForced)
{
    const qint64 id = ripartizione(idUni, rossi, 6);
    // One placed hour, plus a timetable day whose slot 7 refers to the distribution, ties the
    // distribution to the timetable.
    dm->query.run("UPDATE f13rip_ud SET hassegn=1, hresto=5, id_obi=? WHERE id=?", {idObi, id});
    dm->query.run("INSERT INTO f20orario (data, giorno, id_cor, h7_id_rud) VALUES (?, ?, ?, ?)",
                  {QDate(2026, 9, 8), QStringLiteral("martedì"), idCor, id});
    dm->query.close();
    open();
    load(id);
    type("edt_hprev_rud", "8");
    // A change to a distribution in use is refused, and the planned hours stay 6.
    save();
    EXPECT_EQ(notices(), QStringList{"Ripartizione non modificabile in quanto già associata a qualche Ora!"});
    EXPECT_EQ(counters(rossi).value(0, "hprev").toInt(), 6);

    // forcing: the question defaults to No; "N" writes nothing
    dialogs.clear();
    dialogs.answer("N");
    doubleClick(widget<QLabel>("lbl_sm_rud"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].defaultAnswer, DefaultAnswer::No);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("ATTENZIONE... Si sta forzando la modifica: \r"));
    EXPECT_EQ(counters(rossi).value(0, "hprev").toInt(), 6);
    // the flag stays until "Pulisci": a later save is no longer refused
    dialogs.clear();
    dialogs.answer("S");
    dialogs.answer("S");
    dialogs.answer("S");
    // With three "S" answers queued, the forced save goes through: planned hours 8, remaining 8 -
    // 1 = 7.
    doubleClick(widget<QLabel>("lbl_sm_rud"));
    EXPECT_TRUE(notices().isEmpty()) << notices().join("|").toStdString();
    const fb::Rows row = counters(rossi);
    EXPECT_EQ(row.value(0, "hprev").toInt(), 8);
    EXPECT_EQ(row.value(0, "hresto").toInt(), 7);

    load(id);
    dialogs.clear();
    // Even after reloading the distribution, deleting it is refused while a timetable slot uses
    // it.
    press("btn_del_rud");
    EXPECT_EQ(notices(), QStringList{"Ripartizione non eliminabile in quanto già associata a qualche Ora!"});
    EXPECT_EQ(distributions(), 1);
}

TEST_F(RipartizioniPageTest, TwoWorkstationsShareOneUnitBudget)
{
    abbina(rossi, idMat, idCor);
    abbina(bianchi, idMat, idCor);
    ripartizione(idUni, rossi, 6);
    const qint64 verdi = docente(QStringLiteral("Verdi"));
    open();
    fill(bianchi, "4");

    // A second connection to the same database file stands for another workstation.
    auto other = anotherWorkstation(dbPath);
    {
        // Holding the unit's row in an open write transaction makes this workstation's save find
        // it locked. The save shows a plain box and writes nothing.
        WriteTransaction held(*other);
        ASSERT_TRUE(held.take("f17unita", idUni));
        save();
        EXPECT_EQ(dialogs.textsOf(DialogKind::PlainBox), QStringList{"Record bloccato da un altro utente!"});
        EXPECT_EQ(distributions(), 1);
        // The other workstation spends the remaining 4 hours on Verdi before committing.
        held.execute("INSERT INTO f13rip_ud (id_uni, id_doc, hprev, hassegn, hresto) VALUES (?, ?, 4, 0, 4)",
                     {idUni, verdi});
        held.commit();
    }
    dialogs.clear();
    // Retried after the commit, the save reads the budget again: 10 - 6 - 4 = 0 hours are left, so
    // Bianchi's 4 are refused and the sum stays 10.
    save();
    EXPECT_EQ(notices(), QStringList{"Ore previste non assegnabili perché superiori alla disponibilità residua di 0 ore!"});
    EXPECT_EQ(select("select SUM(hprev) as s from f13rip_ud").value(0, "s").toInt(), 10);
    EXPECT_EQ(distributions(), 2);
}

TEST_F(RipartizioniPageTest, TeacherPairingAndDates)
{
    abbina(rossi, idMat, idCor);
    open();
    // one pair of the unit's subject: its teacher is taken at once
    pickUnit(idUni);
    EXPECT_EQ(widget<QLineEdit>("edt_doc_rud")->text(), "Rossi A.");
    EXPECT_EQ(label("lbl_id_doc_rud"), QString::number(rossi));

    // a teacher without a pair is asked about; "N" writes nothing
    fill(bianchi, "2");
    dialogs.clear();
    dialogs.answer("N");
    // The test presses the button directly, not through save(), so only the single "N" answers the
    // pairing question.
    press("btn_salva_rud");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question),
              QStringList{"La corrispondenza fra docente e materia non esiste o non è stata caricata...\r"
                          "Continuare ugualmente?"});
    EXPECT_EQ(distributions(), 0);

    const struct {
        const char *dal, *al, *notice;
    } cases[] = {
        {"01/09/2026", "  /  /    ", "Le date, se presenti, devono esserci entrambe"},
        {"31/08/2026", "30/09/2026", "Le date devono rientrare nei limiti di data impostati nell'unità didattica!"},
        {"30/09/2026", "01/09/2026", "Incongruenza fra le date!"},
    };
    // Each case starts from a fresh fill. "  /  /    " is the empty mask, so the first case has
    // only one date, the second starts a day before the unit and the third has its dates reversed.
    for (const auto &c : cases) {
        fill(rossi, "2");
        widget<MaskedDateEdit>("mke_dal_rud")->setText(c.dal);
        widget<MaskedDateEdit>("mke_al_rud")->setText(c.al);
        dialogs.clear();
        save();
        EXPECT_EQ(notices(), QStringList{c.notice}) << c.dal;
        EXPECT_EQ(distributions(), 0);
    }
    // objective editing left open stops the save
    fill(rossi, "2");
    press("btn_ad_obi");
    dialogs.clear();
    save();
    EXPECT_EQ(notices(), QStringList{"Prima di proseguire confermare inserimento/modifica obiettivo!"});
    EXPECT_EQ(distributions(), 0);
}

TEST_F(RipartizioniPageTest, CourseFilterAndPrintQuestion)
{
    // One distribution is in C1 and one in a new course C2, whose module B1 has a 5-hour unit
    // given whole to Bianchi.
    ripartizione(idUni, rossi, 2);
    const qint64 altro = corso(QStringLiteral("C2"), 100, kDal, kAl);
    ripartizione(unita(modulo(altro, idMat, QStringLiteral("B1"), 10, 1, kDal, kAl), 1, 5), bianchi, 5);
    open();
    EXPECT_EQ(dm->t_rud.recordCount(), 2);
    EXPECT_TRUE(widget<QRadioButton>("rdb_salto_rud_si")->isChecked());
    auto *filtro = widget<QComboBox>("cmb_filtro_corso_rud");
    filtro->setCurrentText("C2");
    // setCurrentText does not emit textActivated, which Qt emits only for user choices, so the
    // test emits it to apply the filter.
    emit filtro->textActivated("C2");
    EXPECT_EQ(dm->t_rud.recordCount(), 1);
    EXPECT_EQ(label("lbl_filtri_rud"), "Elenco ripartizioni del Corso selezionato");
    // With a course filter active, printing first asks whether to go on, and "N" stops the print.
    dialogs.answer("N");
    press("btn_stampa_rud");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question),
              QStringList{"La stampa che si sta per effettuare è filtrata... Continuare?"});
    // "Vedi tutte" clears the filter and brings back both rows.
    press("btn_vedi_tutte_rud");
    EXPECT_EQ(dm->t_rud.recordCount(), 2);
}

} // namespace

namespace {

TEST_F(RipartizioniPageTest, MenuEntryAndToolButtonOpenThePage)
{
    ripartizione(idUni, rossi, 2);
    // The main menu's tool button and its action must be enabled. Clicking the button lands on
    // page 13, with the list using the page's own query.
    auto *button = frm_menu->findChild<QToolButton *>("AdvGlowButton7");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(frm_menu->findChild<QAction *>("v_rud")->isEnabled());
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(frm_tabelle->paginaCorrente(), 13);
    EXPECT_EQ(dm->t_rud.sql(), RipartizioniPage::listQuery());
    EXPECT_EQ(dm->t_rud.recordCount(), 1);
    // Collects the combo's items and appends the current text, so a trailing "" means no text is
    // shown as chosen.
    auto items = [this](const char *name) {
        QStringList l;
        auto *c = widget<QComboBox>(name);
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l << c->currentText();
    };
    // The second filter offers "TUTTI" before the courses, while the distributions filter offers
    // only the courses.
    EXPECT_EQ(items("cmb_filtro_corso2"), (QStringList{"TUTTI", "C1", ""}));
    EXPECT_EQ(items("cmb_filtro_corso_rud"), (QStringList{"C1", ""}));
    // The page opens in insert mode.
    EXPECT_EQ(label("lbl_sm_rud"), "...inserimento");
}

} // namespace

namespace {

TEST_F(RipartizioniPageTest, BudgetReadAgainInsideTheSave)
{
    abbina(bianchi, idMat, idCor);
    ripartizione(idUni, rossi, 6);
    open();
    // The page has already read the unit's 10 hours before the other workstation lowers them to 8.
    fill(bianchi, "4"); // the page shows a unit of 10 hours
    auto other = anotherWorkstation(dbPath);
    other->query.run("UPDATE f17unita SET hprev=8 WHERE id=?", {idUni});
    other->query.close();
    dialogs.clear();
    // The save reads the unit again: 8 - 6 = 2 hours are left. The 4 hours are refused, although
    // the page showed 4 free.
    save();
    EXPECT_EQ(notices(), QStringList{"Ore previste non assegnabili perché superiori alla disponibilità residua di 2 ore!"});
    EXPECT_EQ(distributions(), 1);
}

} // namespace

namespace {

TEST_F(RipartizioniPageTest, SeveralPairsLeaveTheTeachersSheetOnTheFirst)
{
    abbina(bianchi, idMat, idCor);
    // Bianchi is paired for C1 and Rossi for another course, C0, so the subject has two pairings.
    abbina(rossi, idMat, corso(QStringLiteral("C0"), 10, kDal, kAl));
    open();
    // With several pairings, no teacher is filled in. The pairing sheet and its label are shown,
    // and the teacher list stands on the first pairing's teacher.
    pickUnit(idUni);
    EXPECT_EQ(widget<QLineEdit>("edt_doc_rud")->text(), "");
    EXPECT_FALSE(widget("pgc_doc_rud")->isHidden());
    EXPECT_FALSE(widget("lbl_abb_rud")->isHidden());
    EXPECT_EQ(dm->t_doma.recordCount(), 2);
    EXPECT_EQ(dm->t_doc.field("id").toLongLong(), dm->t_doma.rows().value(0, "id_doc").toLongLong());
}

TEST_F(RipartizioniPageTest, HostileObjectiveTypedOnThePageStoredExactly)
{
    abbina(rossi, idMat, idCor);
    open();
    pickUnit(idUni);
    // The objective typed contains quotes, a statement terminator, an SQL comment marker and a
    // percent sign.
    const QString hostile = "d'obbligo \"x\"'); DELETE FROM f13rip_ud; -- %";
    press("btn_ad_obi");
    type("edt_obi_rud", hostile);
    press("btn_ins_obi");
    type("edt_hprev_rud", "3");
    // The new objective is saved with the distribution. The test then reads it back through the
    // join and reloads the page to compare it unchanged.
    save();
    EXPECT_TRUE(notices().isEmpty()) << notices().join("|").toStdString();
    const qint64 id = select("select id from f13rip_ud").value(0, "id").toLongLong();
    EXPECT_EQ(select("select descr_ob from f15obiettivi o join f13rip_ud r on r.id_obi=o.id").value(0, "descr_ob").toString(),
              hostile);
    load(id);
    EXPECT_EQ(widget<QLineEdit>("edt_obi_rud")->text(), hostile);
}

} // namespace
