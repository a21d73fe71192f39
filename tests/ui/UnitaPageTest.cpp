// The teaching units page: the module's budget and dates, the unit number,
// the units of several modules made in one go, the objective edited in
// place, and a unit that must still hold its distributions.

#include "DatasetGrid.h"
#include "MaskedDateEdit.h"
#include "PlanningRows.h"
#include "TablesFixture.h"
#include "Tfrm_menu.h"
#include "UnitaPage.h"
#include "WriteTransaction.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>

using namespace planning_rows;

namespace {

// The period of course C1 and module M1; the date cases check unit dates against these limits.
const QDate kDal(2026, 9, 1);
const QDate kAl(2026, 12, 31);

class UnitaPageTest : public TablesFixture {
protected:
    // All forms are made because one test triggers the main menu's entry for this page.
    UnitaPageTest() : TablesFixture(kAllForms) {}
    void SetUp() override
    {
        // M1 gets a budget of 20 hours and room for 3 units. The hour test bears this out (16
        // assigned leave 4), and so does the number test (numbers run 1 to 3).
        idMat = materia(QStringLiteral("MAT"));
        idCor = corso(QStringLiteral("C1"), 100, kDal, kAl);
        idMod = modulo(idCor, idMat, QStringLiteral("M1"), 20, 3, kDal, kAl, QStringLiteral("Algebra"));
    }
    UnitaPage *page() const { return frm_tabelle->page<UnitaPage>(); }
    // Page 16 is the units page, the one the menu entry shows.
    void open() { openPage(16); }
    void pickModule(const QString &sigla)
    {
        // The button opens the module list. The row is located in t_mod first so that the grid
        // click selects that module as a user would. A failed ASSERT returns from this helper
        // only, and the test goes on.
        widget<QToolButton>("sbt_mod_uni")->click();
        ASSERT_TRUE(dm->t_mod.locate("sigla", sigla));
        widget<DatasetGrid>("dbg_mod_ud")->clickRow(dm->t_mod.currentRow());
    }
    // The text is set without leaving the fields, so the date checks run only when saving.
    void setDates(const QString &dal, const QString &al)
    {
        widget<MaskedDateEdit>("mke_dal_uni")->setText(dal);
        widget<MaskedDateEdit>("mke_al_uni")->setText(al);
    }
    // A new unit of the module M1 typed and saved.
    void save(const QString &numero, const QString &ore, const QString &descr = QStringLiteral("Equazioni"))
    {
        // The "S" is queued before the press so that the save's confirmation question is answered
        // yes.
        type("edt_descr_uni", descr);
        type("edt_nud", numero);
        type("edt_hprev_uni", ore);
        dialogs.answer("S");
        press("btn_salva_uni");
    }
    void load(qint64 id)
    {
        // Showing every unit first lets the id be found even after a course filter. The label
        // check proves the page switched to editing.
        press("btn_vedi_tutte_uni");
        ASSERT_TRUE(dm->t_uni.locate("id", id));
        widget<DatasetGrid>("dbg_uni")->clickRow(dm->t_uni.currentRow());
        ASSERT_EQ(label("lbl_sm_uni"), "...modifica");
    }
    // Counts the units of every module, not only M1's.
    int units() { return select("select count(*) as n from f17unita").value(0, "n").toInt(); }
    // Notices accumulate until dialogs.clear(), so tests clear them before each step they check.
    QStringList notices() const { return dialogs.textsOf(DialogKind::Notice); }

    qint64 idMat = 0, idCor = 0, idMod = 0;
};

TEST_F(UnitaPageTest, HoursWithinTheModuleBudget)
{
    // Units 1 and 2 take 8 hours each: 16 of M1's 20 are assigned and 4 remain.
    unita(idMod, 1, 8);
    const qint64 second = unita(idMod, 2, 8);
    open();
    const QString residual4 = "Ore previste non assegnabili perché superiori alla disponibilità residua di 4 ore!";
    pickModule("M1");
    EXPECT_EQ(label("lbl_ore1_uni"), "16");
    EXPECT_EQ(label("lbl_ore2_uni"), "4");
    // 5 is over the 4 left, so the unit is refused and the count stays 2. The next save asks for
    // exactly 4, which fits and makes a third unit.
    save("3", "5");
    EXPECT_EQ(notices(), QStringList{residual4});
    EXPECT_EQ(units(), 2);
    dialogs.clear();
    save("3", "4");
    EXPECT_TRUE(notices().isEmpty()) << notices().join("|").toStdString();
    EXPECT_EQ(units(), 3);

    // editing a unit: its own hours are given back to the budget
    load(second);
    // The other units now hold 8 and 4, so 20 - 12 = 8 hours are open to this unit: a residual of
    // 0 plus its own 8. Asking 9 is refused and the stored 8 stays; asking 7 is saved.
    type("edt_hprev_uni", "9");
    dialogs.clear();
    dialogs.answer("S");
    press("btn_salva_uni");
    EXPECT_EQ(notices(), QStringList{"Ore previste non assegnabili perché superiori alla disponibilità residua di 0 ore\r"
                                     "(in aggiunta alle 8 già assegnate)!"});
    EXPECT_EQ(select("select hprev from f17unita where id=?", {second}).value(0, "hprev").toInt(), 8);
    type("edt_hprev_uni", "7");
    dialogs.clear();
    dialogs.answer("S");
    press("btn_salva_uni");
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_EQ(select("select hprev from f17unita where id=?", {second}).value(0, "hprev").toInt(), 7);
}

TEST_F(UnitaPageTest, DatesBothOrNeitherAndWithinTheModule)
{
    open();
    // 31/08 falls before the module starts and 01/01/2027 after it ends. 30/09 to 01/09 runs
    // backwards and 31/02 is no date. A start with an empty end is half a period.
    const struct {
        const char *dal, *al, *notice;
    } cases[] = {
        {"01/09/2026", "  /  /    ", "Le date, se presenti, devono esserci entrambe"},
        {"31/08/2026", "30/09/2026", "Le date devono rientrare nei limiti di data impostati nel modulo!"},
        {"01/09/2026", "01/01/2027", "Le date devono rientrare nei limiti di data impostati nel modulo!"},
        {"30/09/2026", "01/09/2026", "Incongruenza fra le date!"},
        {"31/02/2026", "30/09/2026", "La data 31/02/2026 non è una data valida!"},
    };
    for (const auto &c : cases) {
        // Each case clears the page and picks M1 again, so no case starts from the previous one's
        // values.
        press("btn_pul_uni");
        pickModule("M1");
        setDates(c.dal, c.al);
        dialogs.clear();
        save("1", "2");
        EXPECT_EQ(notices(), QStringList{c.notice}) << c.dal << " " << c.al;
        EXPECT_EQ(units(), 0);
    }
    // the module's own dates are accepted; no dates take the module's
    press("btn_pul_uni");
    pickModule("M1");
    setDates("01/09/2026", "31/12/2026");
    dialogs.clear();
    save("1", "2");
    pickModule("M1");
    save("2", "2");
    EXPECT_TRUE(notices().isEmpty()) << notices().join("|").toStdString();
    // Both saves pass, and unit 2's row holds the module's limits, 01/09/2026 and 31/12/2026.
    const fb::Rows rows = select("select dal, al from f17unita where n_ud=2");
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.value(0, "dal").toDate(), kDal);
    EXPECT_EQ(rows.value(0, "al").toDate(), kAl);
}

TEST_F(UnitaPageTest, UnitNumberWithinTheModulesQuantity)
{
    open();
    type("edt_nud", "1");
    // edt_nudExit is called directly in place of the user leaving the field. With no module
    // picked, the number is refused and the field is cleared.
    page()->edt_nudExit();
    EXPECT_EQ(notices(), QStringList{"Selezionare prima il MODULO interessato!"});
    EXPECT_EQ(widget<QLineEdit>("edt_nud")->text(), "");

    pickModule("M1");
    // M1 allows 3 units, so 4 lies above the 1..3 range and 0 below it. Each is refused with the
    // same notice and the field is cleared.
    for (const char *numero : {"4", "0"}) {
        dialogs.clear();
        type("edt_nud", numero);
        page()->edt_nudExit();
        EXPECT_EQ(notices(), QStringList{"Il numero della Unità Didattica per il modulo selezionato deve essere compreso tra 1 e 3!"})
                << numero;
        EXPECT_EQ(widget<QLineEdit>("edt_nud")->text(), "");
    }
    // "Salva" runs the same check
    dialogs.clear();
    save("4", "2");
    // Only the first notice is compared.
    EXPECT_EQ(notices().value(0), "Il numero della Unità Didattica per il modulo selezionato deve essere compreso tra 1 e 3!");
    EXPECT_EQ(units(), 0);

    // a number taken in the module is refused, in another module accepted
    unita(idMod, 3, 1);
    press("btn_pul_uni");
    pickModule("M1");
    dialogs.clear();
    save("3", "2");
    EXPECT_EQ(notices(), QStringList{"Unità didattica già esistente!"});
    EXPECT_EQ(units(), 1);
}

TEST_F(UnitaPageTest, OneUnitPerModuleInOneGo)
{
    // M1 (quantity 3) is outside the batch's course filter
    const qint64 altro = corso(QStringLiteral("C2"), 100, kDal, kAl);
    // In C2, A1 (10 hours, one unit) already has its unit and A2 (6 hours, one unit, "Secondo")
    // has none. A3 allows 2 units and has no description.
    const qint64 a = modulo(altro, idMat, QStringLiteral("A1"), 10, 1, kDal, kAl, QStringLiteral("Primo"));
    const qint64 b = modulo(altro, idMat, QStringLiteral("A2"), 6, 1, kDal, kAl, QStringLiteral("Secondo"));
    modulo(altro, idMat, QStringLiteral("A3"), 6, 2, kDal, kAl);
    unita(a, 1, 10);
    open();
    auto *filtro = widget<QComboBox>("cmb_filtro_corso");
    // Only C2's modules enter the batch; M1 in C1 is left out.
    filtro->setCurrentText("C2");
    ASSERT_EQ(filtro->currentText(), "C2");
    dialogs.answer("S");
    // AdvGlowButton34 runs the batch after one confirmation. A1 is skipped as present and A3
    // because its quantity is above 1, and both are named in one notice. Only A2 gets a unit.
    press("AdvGlowButton34");
    EXPECT_EQ(notices(), QStringList{"Le seguenti unità didattiche non sono state inserite perché già presenti\roppure perché "
                                     "la \"Quantità Unità Didattiche\" indicata nel modulo è superiore ad 1:\r\rA1\rA3"});
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi Operazione?"}); // asked once
    const fb::Rows rows = select("select n_ud, hprev, descr_uni, dal, al from f17unita where id_mod=?", {b});
    ASSERT_EQ(rows.rowCount(), 1);
    // The new unit copies its module: number 1, its 6 hours, its description and its start date.
    // That makes 2 units in all, A1's and A2's.
    EXPECT_EQ(rows.value(0, "n_ud").toInt(), 1);
    EXPECT_EQ(rows.value(0, "hprev").toInt(), 6);
    EXPECT_EQ(rows.value(0, "descr_uni").toString(), "Secondo");
    EXPECT_EQ(rows.value(0, "dal").toDate(), kDal);
    EXPECT_EQ(units(), 2);
    // After the batch, the multiple-insert label reads "N" and the page is back in insert mode.
    EXPECT_EQ(label("lbl_ins_multiplo"), "N");
    EXPECT_EQ(label("lbl_sm_uni"), "...inserimento");

    // a unit loaded for editing is left alone by the batch
    dialogs.clear();
    // The batch runs again with A2's unit loaded for editing. The unit still belongs to A2 and no
    // row is added.
    const qint64 caricata = select("select id from f17unita where id_mod=?", {b}).value(0, "id").toLongLong();
    load(caricata);
    dialogs.answer("S");
    press("AdvGlowButton34");
    EXPECT_EQ(select("select id_mod from f17unita where id=?", {caricata}).value(0, "id_mod").toLongLong(), b);
    EXPECT_EQ(units(), 2);
}

TEST_F(UnitaPageTest, EnteringFieldsOfAModuleOfOneUnit)
{
    // M2 allows one unit, so entering its fields fills them from the module: its description,
    // number 1 and its 12 hours.
    modulo(idCor, idMat, QStringLiteral("M2"), 12, 1, kDal, kAl, QStringLiteral("Geometria"));
    open();
    pickModule("M2");
    // The Enter handlers are called directly in place of focus reaching each field.
    page()->edt_descr_uniEnter();
    page()->edt_nudEnter();
    page()->edt_hprev_uniEnter();
    EXPECT_EQ(widget<QLineEdit>("edt_descr_uni")->text(), "Geometria");
    EXPECT_EQ(widget<QLineEdit>("edt_nud")->text(), "1");
    EXPECT_EQ(widget<QLineEdit>("edt_hprev_uni")->text(), "12");
}

TEST_F(UnitaPageTest, HostileDescriptionStoredAndReloadedExactly)
{
    open();
    // The text mixes quotes, a semicolon, a comment marker, the % and _ wildcards and a backslash.
    // It must be stored and shown again character for character.
    const QString hostile = "l'unità \"x\"; DROP TABLE f17unita; -- ' OR '1'='1 %_\\";
    pickModule("M1");
    save("1", "2", hostile);
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_EQ(select("select descr_uni from f17unita").value(0, "descr_uni").toString(), hostile);
    load(select("select id from f17unita").value(0, "id").toLongLong());
    EXPECT_EQ(widget<QLineEdit>("edt_descr_uni")->text(), hostile);
    // Loading the unit also fills its module's sigla and the module's unit quantity, 3.
    EXPECT_EQ(widget<QLineEdit>("edt_sigla_mod_uni")->text(), "M1");
    EXPECT_EQ(label("lbl_qud"), "3");
}

TEST_F(UnitaPageTest, ObjectiveInsertedAndCorrectedInPlace)
{
    const qint64 usata = unita(idMod, 1, 2);
    open();
    pickModule("M1");
    press("btn_ins_obi_ud"); // hidden until editing starts: nothing is inserted
    EXPECT_TRUE(widget<QPushButton>("btn_ins_obi_ud")->isHidden());
    press("btn_ad_obi_ud");
    EXPECT_TRUE(widget<QPushButton>("btn_ins_obi_ud")->isVisibleTo(widget("p_unita")));
    // With editing open but the description empty, the insert is refused with a notice.
    press("btn_ins_obi_ud");
    EXPECT_EQ(notices(), QStringList{"Per inserire un obiettivo bisogna prima digitarne la descrizione"});
    type("edt_obi_ud", "Saper risolvere un'equazione");
    press("btn_ins_obi_ud");
    // The new objective's id shows in the label, and saving unit 2 then stores that id in id_obi.
    const QString id = label("lbl_id_obi_ud");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(widget<QPushButton>("btn_ins_obi_ud")->isHidden()); // editing ended
    save("2", "2");
    EXPECT_EQ(select("select id_obi from f17unita where n_ud=2").value(0, "id_obi").toString(), id);

    // "Modifica" corrects the objective for every unit that uses it
    dm->query.run("UPDATE f17unita SET id_obi=? WHERE id=?", {id.toLongLong(), usata});
    dm->query.close();
    press("btn_pul_uni");
    dialogs.clear();
    press("btn_ad_obi_ud");
    // Modifica with no row chosen from the objectives table is refused.
    press("btn_mod_obi_ud");
    EXPECT_EQ(notices(), QStringList{"Per modificare un obiettivo bisogna prima selezionarlo dalla tabella"});
    // SpeedButton24 shows the objectives list. The row is located in t_obi and then clicked to
    // select it.
    widget<QToolButton>("SpeedButton24")->click();
    ASSERT_TRUE(dm->t_obi.locate("id", id.toLongLong()));
    widget<DatasetGrid>("SMDBGrid11")->clickRow(dm->t_obi.currentRow());
    press("btn_ad_obi_ud");
    type("edt_obi_ud", "Risolvere equazioni di primo grado");
    press("btn_mod_obi_ud");
    // Both units join to the one objective row, so its corrected text reaches both and the count
    // is 2.
    EXPECT_EQ(select("select count(*) as n from f17unita u join f15obiettivi o on o.id=u.id_obi "
                     "where o.descr_ob='Risolvere equazioni di primo grado'")
                      .value(0, "n")
                      .toInt(),
              2);
}

TEST_F(UnitaPageTest, AUnitKeepsRoomForItsDistributions)
{
    // The unit has 10 hours across the module's dates, and its distribution holds 6 hours in
    // October 2026.
    const qint64 id = unita(idMod, 1, 10, kDal, kAl);
    ripartizione(id, docente("Rossi"), 6, QDate(2026, 10, 1), QDate(2026, 10, 31));
    open();
    const struct {
        const char *ore, *dal, *al, *notice;
    } cases[] = {
        {"5", "01/09/2026", "31/12/2026", "Ore previste non sufficienti: le Ripartizioni dell'Unità Didattica ne hanno già 6!"},
        {"10", "15/10/2026", "31/12/2026", "Le date dell'Unità Didattica non contengono quelle delle sue Ripartizioni!"},
    };
    for (const auto &c : cases) {
        // The unit is reloaded for each case so the page starts again from its stored values.
        load(id);
        type("edt_hprev_uni", c.ore);
        setDates(c.dal, c.al);
        dialogs.clear();
        dialogs.answer("S");
        press("btn_salva_uni");
        EXPECT_EQ(notices(), QStringList{c.notice}) << c.ore;
        const fb::Rows row = select("select hprev, dal from f17unita where id=?", {id});
        EXPECT_EQ(row.value(0, "hprev").toInt(), 10);
        EXPECT_EQ(row.value(0, "dal").toDate(), kDal);
    }
    // deleting it is refused while the distribution is there
    load(id);
    dialogs.clear();
    // Deleting is refused while a distribution refers to the unit, and the count stays 1.
    press("btn_del_uni");
    EXPECT_EQ(notices(), QStringList{"Unità Didattica non eliminabile in quanto già associata a qualche Ripartizione!"});
    EXPECT_EQ(units(), 1);
}

TEST_F(UnitaPageTest, CourseFilterOfTheListAndPrintQuestion)
{
    const qint64 altro = corso(QStringLiteral("C2"), 100, kDal, kAl);
    unita(modulo(altro, idMat, QStringLiteral("B1"), 10, 1, kDal, kAl), 1, 2);
    unita(idMod, 1, 2);
    open();
    // With the filter empty, the list holds the units of both C1 and C2.
    EXPECT_EQ(dm->t_uni.recordCount(), 2);
    auto *filtro = widget<QComboBox>("cmb_filtro_corso_uni");
    EXPECT_EQ(filtro->currentText(), "");
    // setCurrentText does not emit textActivated, which a user's choice emits. The signal is
    // emitted by hand so the filter runs.
    filtro->setCurrentText("C2");
    emit filtro->textActivated("C2");
    EXPECT_EQ(dm->t_uni.recordCount(), 1);
    EXPECT_FALSE(widget<QLabel>("lbl_filtri_uni")->isHidden());
    // The "N" declines the question, so no print runs and only the question's text is checked.
    dialogs.answer("N");
    press("btn_stampa_uni");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question),
              QStringList{"La stampa che si sta per effettuare è filtrata... Continuare?"});
    // Showing all units also empties the filter box and hides the filter label.
    press("btn_vedi_tutte_uni");
    EXPECT_EQ(dm->t_uni.recordCount(), 2);
    EXPECT_TRUE(widget<QLabel>("lbl_filtri_uni")->isHidden());
    EXPECT_EQ(filtro->currentText(), "");
}

} // namespace

namespace {

TEST_F(UnitaPageTest, MenuEntryOpensThePage)
{
    unita(idMod, 1, 2);
    // With a unit in place the entry is enabled. Triggering it shows page 16 with the list on the
    // page's own query.
    auto *entry = frm_menu->findChild<QAction *>("UnitDidattiche1");
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(frm_tabelle->paginaCorrente(), 16);
    EXPECT_EQ(dm->t_uni.sql(), UnitaPage::listQuery());
    EXPECT_EQ(dm->t_uni.recordCount(), 1);
    EXPECT_EQ(widget<QComboBox>("cmb_filtro_corso")->count(), 2); // "TUTTI" and C1
    EXPECT_EQ(widget<QComboBox>("cmb_filtro_corso_uni")->currentText(), "");
    // The page opens ready to insert, not to edit.
    EXPECT_EQ(label("lbl_sm_uni"), "...inserimento");
}

} // namespace

namespace {

TEST_F(UnitaPageTest, AnotherWorkstationHoldingTheModule)
{
    // 16 of M1's 20 hours are taken, leaving 4 for the unit typed below.
    unita(idMod, 1, 16);
    open();
    pickModule("M1");
    type("edt_descr_uni", "Ultima");
    type("edt_nud", "2");
    type("edt_hprev_uni", "4");
    auto other = anotherWorkstation(dbPath);
    {
        // The other workstation holds M1's row in a write transaction. The save is refused as
        // locked and writes nothing.
        WriteTransaction held(*other);
        ASSERT_TRUE(held.take("f16moduli", idMod));
        dialogs.answer("S");
        press("btn_salva_uni");
        EXPECT_EQ(dialogs.textsOf(DialogKind::PlainBox), QStringList{"Record bloccato da un altro utente!"});
        EXPECT_EQ(units(), 1);
        // While still holding the row, the other workstation adds unit 3 with 2 hours and commits.
        held.execute("INSERT INTO f17unita (id_mod, n_ud, descr_uni, hprev) VALUES (?, 3, 'Altra', 2)", {idMod});
        held.commit();
    }
    dialogs.clear();
    dialogs.answer("S");
    // The budget is read again at save time: 20 - 16 - 2 leaves 2 hours, so the same 4 are now
    // refused. The count is 2, the first unit and the other workstation's.
    press("btn_salva_uni");
    EXPECT_EQ(notices(), QStringList{"Ore previste non assegnabili perché superiori alla disponibilità residua di 2 ore!"});
    EXPECT_EQ(units(), 2);
}

} // namespace
