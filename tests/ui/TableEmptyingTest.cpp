// The table emptying of the main menu: the password cover, the choice of
// tables, the emptying with its generator restarts and what it keeps.

#include "AppSettings.h"
#include "EmptyingTables.h"
#include "FbError.h"
#include "TableEmptying.h"
#include "TableEmptyingPanel.h"
#include "TablesFixture.h"
#include "Tfrm_menu.h"

#include <QAction>
#include <QCheckBox>
#include <QSettings>

namespace {

// The two confirmation questions asked, in this order, before tables are emptied.
const QString kAsk1 = "Confermi operazione?";
const QString kAsk2 = "ATTENZIONE! Proseguendo le tabelle selezionate verranno svuotate... Confermare?";

class TableEmptyingTest : public TablesFixture {
protected:
    // Unlike the other table tests, this fixture builds all forms, since the panel lives on the
    // main menu.
    TableEmptyingTest() : TablesFixture(kAllForms) {}
    void SetUp() override
    {
        // Each test starts with the menu shown and the emptying panel opened through its v_svuota
        // action, still under its password cover.
        frm_menu->show();
        frm_menu->Image2DblClick();
        frm_menu->findChild<QAction *>("v_svuota")->trigger();
    }

    template <typename W = QWidget>
    W *item(const QString &name) const
    {
        // The widget is searched by name anywhere under the menu; a missing one is recorded as a
        // failure and null is returned.
        W *w = frm_menu->findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    TableEmptyingPanel *panel() const { return frm_menu->pannelloSvuota(); }
    // The password cover is checked relative to the panel, so the answer does not depend on the
    // panel itself being shown.
    bool coverShown() const { return item("pnl_psw_svuota")->isVisibleTo(panel()); }
    void click(const QString &button) { item<QAbstractButton>(button)->click(); }
    void unlock(const QString &key = "brevolta")
    {
        item<QLineEdit>("edt_psw_svuota")->setText(key);
        // AdvGlowButton6 is the "Attiva Funzione" button that checks the word typed in the
        // password field.
        click("AdvGlowButton6");
    }
    void tick(const QStringList &boxes)
    {
        for (const QString &b : boxes)
            item<QCheckBox>(b)->setChecked(true);
    }
    QStringList ticked() const
    {
        QStringList names;
        // Names come out in the order of emptyingTables(), not in the order the boxes were ticked.
        for (const EmptyingTable &t : emptyingTables())
            if (item<QCheckBox>(t.checkBox)->isChecked())
                names << t.checkBox;
        return names;
    }
    // "Svuota tabelle selezionate" with the answers to its two questions.
    void empty(const QStringList &answers = {"S", "S"})
    {
        // Answers are queued before the click; the default replies yes to both questions.
        for (const QString &a : answers)
            dialogs.answer(a);
        click("AdvGlowButton26");
    }

    void run(const QString &sql, const QVariantList &params = {})
    {
        dm->query.run(sql, params);
        // The shared query is closed after each statement so it is free for the next one.
        dm->query.close();
    }
    int count(const QString &table) { return select("select count(*) AS n from " + table).value(0, "n").toInt(); }
    qint64 insertRow(const QString &table)
    {
        // After a generator restart the first row inserted gets id 1.
        return select("INSERT INTO " + table + " DEFAULT VALUES RETURNING id").value(0, "id").toLongLong();
    }
    // Two rows in every table offered, and the course with id 0.
    void fill()
    {
        // Entries with no table name are skipped, so the organisation row is left untouched.
        // Course 0 is added on top of the two default rows of F12CORSI.
        for (const EmptyingTable &t : emptyingTables())
            if (!t.table.isEmpty())
                for (int i = 0; i < 2; ++i)
                    run("INSERT INTO " + t.table + " DEFAULT VALUES");
        run("INSERT INTO f12corsi (id, sigla_cso) VALUES (0, 'ZERO')");
    }
    QMap<QString, qint64> generators()
    {
        QMap<QString, qint64> values;
        for (const EmptiableTable &t : emptiableTables())
            if (t.restartIds)
                values[t.table] =
                    select("select gen_id(GEN_" + t.table + "_ID, 0) AS g from rdb$database").value(0, "g").toLongLong();
        return values;
    }
    QMap<QString, int> counts()
    {
        QMap<QString, int> values;
        for (const EmptyingTable &t : emptyingTables())
            values[t.checkBox] = count(t.table.isEmpty() ? "f01ente" : t.table);
        return values;
    }
};

TEST_F(TableEmptyingTest, PanelLayoutAndCover)
{
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(coverShown());
    EXPECT_EQ(item<QLineEdit>("edt_psw_svuota")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(item("AdvGlowButton26")->isEnabled()); // under the cover

    // Ten slots per column, filled by each entry's row, so both lists show the on-screen order top
    // to bottom.
    QStringList left(10), right(10);
    for (const EmptyingTable &t : emptyingTables())
        (t.column == 0 ? left : right)[t.row] = t.checkBox + "=" + item<QCheckBox>(t.checkBox)->text();
    EXPECT_EQ(left, (QStringList{"ckb_ente=Ente gestore", "ckb_str=Strutture", "ckb_occ=Occupaz. Strutt.",
                                 "ckb_mat=Materie", "ckb_cat=Categorie Mat.", "ckb_age=Agenzie", "ckb_doc=Docenti",
                                 "ckb_doma=Docenti/Materie", "ckb_sta=Occupaz. Doc.", "ckb_fes=Festività"}));
    EXPECT_EQ(right, (QStringList{"ckb_ora_doc=Ora Doc. Temp.", "ckb_cor=Corsi", "ckb_tut=Tutor",
                                  "ckb_obi=Obiettivi", "ckb_mod=Moduli", "ckb_uni=Unità Didattiche",
                                  "ckb_rud=Ripartizioni U.D.", "ckb_lim=Limitaz. Materie", "ckb_not=Note",
                                  "ckb_ora=Orario"}));
    for (const auto &[name, caption] : QList<QPair<QString, QString>>{{"sbt_pul_gg_sta", "Seleziona tutto"},
                                                                      {"btn_nosel_tab", "Deseleziona tutto"},
                                                                      {"AdvGlowButton26", "Svuota tabelle selezionate"},
                                                                      {"AdvGlowButton27", "X"},
                                                                      {"AdvGlowButton6", "Attiva Funzione"}})
        EXPECT_EQ(item<QAbstractButton>(name)->text(), caption);
}

TEST_F(TableEmptyingTest, PasswordIsAskedAtEveryUse)
{
    // Only an exact match unlocks: an empty word, a change of case or a trailing space all fail.
    // Each failure clears the field and keeps the cover.
    for (const QString &wrong : QStringList{"", "Brevolta", "brevolta "}) {
        dialogs.clear();
        unlock(wrong);
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Parola chiave non corretta!"});
        EXPECT_TRUE(coverShown());
        EXPECT_EQ(item<QLineEdit>("edt_psw_svuota")->text(), "") << "a wrong word is cleared";
    }
    dialogs.clear();
    unlock();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_FALSE(coverShown());
    EXPECT_TRUE(item("AdvGlowButton26")->isEnabled());

    // Closing with X and opening the panel again brings back the cover and an empty field, so the
    // word is asked at every use.
    click("AdvGlowButton27");
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(frm_menu->findChild<QAction *>("v_svuota")->isVisible());
    frm_menu->findChild<QAction *>("v_svuota")->trigger();
    EXPECT_TRUE(coverShown());
    EXPECT_EQ(item<QLineEdit>("edt_psw_svuota")->text(), "");
}

TEST_F(TableEmptyingTest, PasswordComesFromTheSettingsFile)
{
    AppSettings::ensureFile();
    {
        QSettings s(AppSettings::filePath(), QSettings::IniFormat);
        s.setValue("svuota_tabelle/password_hash", AppSettings::hashPassword("altra chiave", "sale", 1000));
    }
    unlock();
    // Once a hash is set in the file, the default word no longer unlocks.
    EXPECT_TRUE(coverShown());
    unlock("altra chiave");
    EXPECT_FALSE(coverShown());
}

TEST_F(TableEmptyingTest, SelectAllDeselectAllAndClose)
{
    unlock();
    click("sbt_pul_gg_sta");
    // Select all ticks all 20 boxes, ten per column.
    EXPECT_EQ(ticked().size(), 20);
    click("btn_nosel_tab");
    EXPECT_TRUE(ticked().isEmpty());

    tick({"ckb_ente", "ckb_ora"});
    click("AdvGlowButton27");
    EXPECT_FALSE(panel()->isVisible());
    // Closing the panel also clears every tick.
    EXPECT_TRUE(ticked().isEmpty());
}

TEST_F(TableEmptyingTest, NothingChosen)
{
    unlock();
    empty();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Nessuna Tabella selezionata!"});
    // With nothing ticked, neither confirmation question is asked and the panel stays open.
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
    EXPECT_TRUE(panel()->isVisible());
}

TEST_F(TableEmptyingTest, EmptyingEverythingRestartsIdsAndKeepsCourseZero)
{
    fill();
    unlock();
    click("sbt_pul_gg_sta");
    empty();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), (QStringList{kAsk1, kAsk2}));
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Tabelle svuotate correttamente!"});
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(ticked().isEmpty());

    for (const EmptiableTable &t : emptiableTables()) {
        SCOPED_TRACE(t.table.toStdString());
        // Every emptiable table ends empty except F12CORSI, which keeps its course 0; f01ente
        // still has its single row.
        EXPECT_EQ(count(t.table), t.table == "F12CORSI" ? 1 : 0);
        if (t.restartIds) {
            // An insert returning id 1 shows that the table's generator was restarted.
            EXPECT_EQ(insertRow(t.table), 1);
        }
    }
    EXPECT_EQ(select("select id, sigla_cso from f12corsi where id=0").value(0, "sigla_cso").toString(), "ZERO");
    EXPECT_EQ(count("f01ente"), 1);
}

TEST_F(TableEmptyingTest, PairingsAloneRestartNothing)
{
    fill();
    const QMap<QString, qint64> before = generators();
    const QMap<QString, int> rows = counts();
    unlock();
    tick({"ckb_doma"});
    empty();
    // Emptying only the teacher/subject pairings leaves every generator where it was and every
    // other table's row count unchanged.
    EXPECT_EQ(count("F08DOC_MAT"), 0);
    EXPECT_EQ(generators(), before);
    QMap<QString, int> expected = rows;
    expected["ckb_doma"] = 0;
    EXPECT_EQ(counts(), expected);
}

TEST_F(TableEmptyingTest, OrganisationAloneGetsPlaceholdersAndKeepsItsSlots)
{
    fill();
    run("UPDATE f01ente SET denom=?, sigla=?, indir=?, local=?, cap=?, pr=?, cofisc=?, piva=?, tel=?, fax=?, "
        "sito=?, email=?, pec=?, leg_rappr=?, path_logo=?, larghezza_ora=?, ora1=?, ora12=?, testata2=?",
        {"Centro", "CF", "Via Roma 1", "Torino", "10100", "TO", "RSSMRA", "01234567890", "011", "012", "www.x.it",
         "a@b.it", "p@b.it", "Rossi", "/loghi/a.png", "120", "07:30/08:30", "21:00/22:00", "Sede"});
    const QMap<QString, int> rows = counts();
    const QMap<QString, qint64> gens = generators();
    unlock();
    tick({"ckb_ente"});
    empty();

    const fb::Rows ente = select("select * from f01ente");
    ASSERT_EQ(ente.rowCount(), 1);
    // Descriptive fields become placeholders or empty, while the hour width and the hour slots
    // stay. ora2 was never set by the update and keeps its own value.
    const QList<QPair<QString, QString>> expected = {
        {"denom", "...digitare la denominazione..."}, {"sigla", ""}, {"indir", "...digitare indirizzo..."},
        {"local", "...digitare la località..."}, {"cofisc", ""}, {"piva", ""}, {"tel", ""}, {"fax", ""},
        {"sito", ""}, {"email", ""}, {"pec", ""}, {"leg_rappr", ""}, {"cap", ""}, {"pr", ""}, {"path_logo", ""},
        {"larghezza_ora", "120"}, {"ora1", "07:30/08:30"}, {"ora2", "09:00/10:00"}, {"ora12", "21:00/22:00"},
        {"testata2", "Sede"}};
    for (const auto &[column, value] : expected)
        EXPECT_EQ(ente.value(0, column).toString(), value) << column.toStdString();
    EXPECT_EQ(counts(), rows);
    EXPECT_EQ(generators(), gens);
}

TEST_F(TableEmptyingTest, AnswerNoToEitherQuestionChangesNothing)
{
    fill();
    const QMap<QString, int> rows = counts();
    unlock();
    const QStringList chosen = {"ckb_ente", "ckb_cor", "ckb_not"};
    // A "No" to the first question, or a "Yes" then "No", must stop the emptying. Exactly as many
    // questions as answers are asked.
    for (const QStringList &answers : {QStringList{"N"}, QStringList{"S", "N"}}) {
        dialogs.clear();
        tick(chosen);
        empty(answers);
        EXPECT_EQ(dialogs.textsOf(DialogKind::Question).size(), answers.size());
        for (const ScriptedDialogs::Shown &asked : dialogs.shown)
            EXPECT_EQ(asked.defaultAnswer, DefaultAnswer::No) << "Enter must not empty: " << asked.text.toStdString();
        EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
        EXPECT_EQ(counts(), rows);
        EXPECT_EQ(select("select denom from f01ente").value(0, "denom").toString(), "...digitare la denominazione...");
        // Ticks and the open panel are kept after a refusal, so the user can try again.
        EXPECT_EQ(ticked(), chosen);
        EXPECT_TRUE(panel()->isVisible());
    }
}

TEST_F(TableEmptyingTest, FailingTableStopsTheEmptyingInTableOrder)
{
    fill();
    // Another workstation is editing a distribution.
    auto other = anotherWorkstation(dbPath);
    // The other workstation locks one distribution row with blocca, using lock number 1, so
    // emptying F13RIP_UD fails.
    ASSERT_TRUE(other->blocca(1, "f13rip_ud", select("select first 1 id from f13rip_ud").value(0, "id")));

    unlock();
    // On screen "Unità Didattiche" comes before "Ripartizioni U.D."; by number F13 comes first.
    const QStringList chosen = {"ckb_cor", "ckb_rud", "ckb_uni"}; // in table order, as ticked() lists them
    tick(chosen);
    // Tables go in list order: F12CORSI is emptied down to course 0 before F13RIP_UD fails.
    // F13RIP_UD and F17UNITA keep their two rows each.
    empty();
    ASSERT_EQ(dialogs.textsOf(DialogKind::Error).size(), 1);
    EXPECT_FALSE(dialogs.textsOf(DialogKind::Error).first().isEmpty());
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    EXPECT_EQ(count("F12CORSI"), 1);
    EXPECT_EQ(count("F13RIP_UD"), 2);
    EXPECT_EQ(count("F17UNITA"), 2);
    // After the error the panel stays open with the same ticks, ready to retry.
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(ticked(), chosen);

    // Once the other workstation lets go, the same choice goes through.
    other->fine_blocco("1");
    dialogs.clear();
    empty();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Tabelle svuotate correttamente!"});
    EXPECT_EQ(count("F13RIP_UD") + count("F17UNITA"), 0);
}

// The record of the last automatic planning names timetable days by id:
// it stays while the timetable stays, and goes with it.
TEST_F(TableEmptyingTest, TheTimetableTakesThePlanningRecordWithIt)
{
    fill();
    for (int i = 0; i < 2; ++i)
        run("INSERT INTO f22pianificazioni (utente) VALUES ('SYSDBA')");
    run("INSERT INTO f23pian_giorni (id_pian, id_ora, nuovo, dopo) VALUES (2, 1, 'S', 'giorno')");
    unlock();
    tick({"ckb_cor", "ckb_not"});
    empty();
    // Emptying courses and notes keeps both planning tables while the timetable stays.
    EXPECT_EQ(count("F22PIANIFICAZIONI"), 2);
    EXPECT_EQ(count("F23PIAN_GIORNI"), 1);

    dialogs.clear();
    frm_menu->findChild<QAction *>("v_svuota")->trigger();
    unlock();
    tick({"ckb_ora"});
    empty();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Tabelle svuotate correttamente!"});
    EXPECT_EQ(count("F20ORARIO"), 0);
    // Emptying the timetable empties both planning tables, and F22PIANIFICAZIONI's generator
    // restarts at 1.
    EXPECT_EQ(count("F22PIANIFICAZIONI") + count("F23PIAN_GIORNI"), 0);
    EXPECT_EQ(insertRow("F22PIANIFICAZIONI"), 1);
}

TEST_F(TableEmptyingTest, OnlyTheListedTablesCanBeEmptied)
{
    fill();
    const QMap<QString, int> rows = counts();
    EXPECT_TRUE(isEmptyingTable("F02STRUTTURE"));
    // Names are checked exactly against the list: an empty name, an added WHERE clause, F01ENTE,
    // lowercase and system tables are all refused. svuota_tabella throws fb::Error for each.
    for (const char *name : {"", "F02STRUTTURE WHERE 1=1", "F01ENTE", "f02strutture", "RDB$RELATIONS"}) {
        EXPECT_FALSE(isEmptyingTable(name)) << name;
        EXPECT_THROW(svuota_tabella(*dm, name), fb::Error) << name;
    }
    // A choice naming one table outside the list touches nothing, not even
    // the tables of the list before it or the organisation row.
    run("UPDATE f01ente SET denom=?", {"Ente di prova"});
    // A choice with one unlisted name throws before anything is emptied, even the listed
    // F02STRUTTURE, and the organisation name set just before stays.
    EXPECT_THROW(emptyTables(*dm, true, {"F02STRUTTURE", "RDB$RELATIONS"}), fb::Error);
    EXPECT_EQ(select("select denom from f01ente").value(0, "denom").toString(), "Ente di prova");
    EXPECT_EQ(counts(), rows);
}

} // namespace
