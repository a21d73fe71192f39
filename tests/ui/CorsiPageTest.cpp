// The courses page: its fields stored as typed, the hour times, the
// agencies and tutor sheets, ceasing and reactivating, the tables that
// still use a course, and a save that would leave its modules outside.

#include "CorsiPage.h"
#include "DatasetGrid.h"
#include "MaskedDateEdit.h"
#include "SlotTime.h"
#include "TablesFixture.h"

#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>
#include <tuple>

namespace {

class CorsiPageTest : public TablesFixture {
protected:
    // Opens the courses page (12) with filtro_corsi at "N" and the shared queries set by
    // imposta_sql_comuni.
    void SetUp() override
    {
        dm->filtro_corsi = "N";
        dm->imposta_sql_comuni();
        openPage(12);
    }
    CorsiPage *page() const { return frm_tabelle->page<CorsiPage>(); }
    void date(const QString &field, const QString &text) { widget<MaskedDateEdit>(field)->setText(text); }
    QString dateOf(const QString &field) const { return widget<MaskedDateEdit>(field)->text(); }
    // Fills the six fields a save needs; the two descriptions are built from the code, so each
    // course gets distinct text.
    void fill(const QString &sigla, const QString &hours, const QString &dal, const QString &al)
    {
        type("edt_siglacso_cor", sigla);
        type("edt_decso_cor", "Corso " + sigla);
        type("edt_decso2_cor", "breve " + sigla);
        type("edt_hprev_cor", hours);
        date("mke_dal_cor", dal);
        date("mke_al_cor", al);
    }
    void save(const QString &answer = "S")
    {
        dialogs.answer(answer);
        press("btn_salva_cor");
    }
    // One complete insert: clear the page, fill it and answer "S" to the confirmation.
    void add(const QString &sigla, const QString &hours = "100", const QString &dal = "01/09/2025",
             const QString &al = "30/06/2026")
    {
        press("btn_pul_cor");
        fill(sigla, hours, dal, al);
        save();
    }
    void load(const QString &sigla)
    {
        // Finds the course in t_cor and clicks that grid row, loading it for editing.
        ASSERT_TRUE(dm->t_cor.locate("Sigla_Corso", sigla, true));
        widget<DatasetGrid>("dbg_ann")->clickRow(dm->t_cor.currentRow());
    }
    void doubleClick(const QString &sigla)
    {
        ASSERT_TRUE(dm->t_cor.locate("Sigla_Corso", sigla));
        auto *grid = widget<DatasetGrid>("dbg_ann");
        grid->clickRow(dm->t_cor.currentRow());
        // Emitted directly with an index in column 1 of the current row, the cell a real
        // double-click would report.
        emit grid->doubleClicked(grid->model()->index(dm->t_cor.currentRow(), 1));
    }
    QVariant column(const QString &sigla, const QString &name)
    {
        // The code is bound as a parameter, so codes containing quotes can be looked up.
        return select("select " + name + " from f12corsi where sigla_cso=?", {sigla}).value(0, name);
    }
    int count() { return select("select count(*) AS n from f12corsi").value(0, "n").toInt(); }
    // Texts of the twelve slot fields edt_orac1 to edt_orac12, in slot order.
    QStringList slotTexts() const
    {
        QStringList texts;
        for (int n = 1; n <= 12; ++n)
            texts << widget<QLineEdit>(QString("edt_orac%1").arg(n))->text();
        return texts;
    }
    QWidget *frontSheet() const { return widget<QTabWidget>("pgc_tab_cor")->currentWidget(); }
};

TEST_F(CorsiPageTest, NewCourseTakesTheOrganisationSlotsAndStoresEveryFieldAsTyped)
{
    // Only slots 1 and 12 change in the organisation row; a cleared course copies all twelve, so
    // slot 2 shows the schema default.
    dm->query.run("UPDATE f01ente SET ora1='07:45/08:45', ora12='18:10/19:10'");
    press("btn_pul_cor");
    QStringList times = slotTexts();
    EXPECT_EQ(times.first(), "07:45/08:45");
    EXPECT_EQ(times.last(), "18:10/19:10");
    EXPECT_EQ(times[1], "09:00/10:00"); // the schema's default

    // Stored and read back unchanged, which shows the text reaches the database as a bound value
    // and is never pasted into the SQL.
    const QString hostile = "'; DROP TABLE f12corsi; --";
    fill("l'ab\"c", "120", "01/09/2025", "30/06/2026");
    type("edt_decso_cor", hostile);
    type("edt_decso2_cor", "corso \"serale\" dell'anno");
    type("edt_note_cor", "nota con ' e \" e \\");
    save();
    ASSERT_EQ(count(), 1);
    const fb::Rows row = select("select * from f12corsi");
    // The code and the short description are stored with their first letter upper-cased; the rest,
    // quotes and backslash included, is kept as typed.
    EXPECT_EQ(row.value(0, "sigla_cso").toString(), "L'ab\"c");
    EXPECT_EQ(row.value(0, "descr").toString(), hostile);
    EXPECT_EQ(row.value(0, "descr2").toString(), "Corso \"serale\" dell'anno");
    EXPECT_EQ(row.value(0, "note").toString(), "nota con ' e \" e \\");
    EXPECT_EQ(row.value(0, "attivo").toString(), "S");
    EXPECT_EQ(row.value(0, "annualita").toString(), "");
    EXPECT_EQ(row.value(0, "ora1").toString(), "07:45/08:45");
    EXPECT_EQ(row.value(0, "ora12").toString(), "18:10/19:10");
    // Fields left blank are stored as NULL rather than zero or empty text.
    for (const char *empty : {"nalunni", "hassegn", "heffett", "hsalto", "id_tut", "id_ag_ass", "id_ag_esec"})
        EXPECT_TRUE(row.value(0, empty).isNull()) << empty;
    EXPECT_EQ(row.value(0, "data_dal").toDate(), QDate(2025, 9, 1));
    EXPECT_EQ(label("lbl_sm_cor"), "...inserimento");
    EXPECT_EQ(dm->t_cor.text("Sigla_Corso"), "L'ab\"c"); // positioned on the saved course

    load("L'ab\"c");
    EXPECT_EQ(label("lbl_sm_cor"), "...modifica");
    EXPECT_EQ(widget<QLineEdit>("edt_decso_cor")->text(), hostile);
    EXPECT_EQ(widget<QLineEdit>("edt_note_cor")->text(), "nota con ' e \" e \\");
    EXPECT_EQ(widget<QLineEdit>("edt_hprev_cor")->text(), "120");
    EXPECT_EQ(dateOf("mke_al_cor"), "30/06/2026");
    // The second save updates the loaded course, so the count stays at 1.
    type("edt_nalu_cor", "18");
    save();
    EXPECT_EQ(column("L'ab\"c", "nalunni").toInt(), 18);
    EXPECT_EQ(count(), 1);
}

TEST_F(CorsiPageTest, RefusalsWriteNothing)
{
    const struct {
        const char *name;
        const char *sigla, *dal, *al;
        int emptySlot; // 0: none
        const char *notice; // null: saved
    } cases[] = {
        {"no code", "", "01/09/2025", "30/06/2026", 0, "Dati obbligatori mancanti!\rManca: Sigla Corso"},
        {"no end date", "A", "01/09/2025", "  /  /    ", 0, "Dati obbligatori mancanti!\rManca: Al"},
        {"end one day early", "A", "01/09/2025", "31/08/2025", 0, "Incongruenza fra le date!"},
        {"eleven times", "A", "01/09/2025", "30/06/2026", 7, "Tutte le ore del corso devono essere indicate!"},
        {"one day", "A", "01/09/2025", "01/09/2025", 0, nullptr},
    };
    for (const auto &c : cases) {
        // Each case starts from a cleared page with no dialogs, so the notices and the row counted
        // belong to that case alone.
        dropEdits();
        press("btn_pul_cor");
        dialogs.clear();
        fill(c.sigla, "100", c.dal, c.al);
        if (c.emptySlot)
            type(QString("edt_orac%1").arg(c.emptySlot), "");
        save();
        EXPECT_EQ(count(), c.notice ? 0 : 1) << c.name;
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), c.notice ? QStringList{c.notice} : QStringList{}) << c.name;
        // A missing slot time brings the hours sheet to the front; every other outcome leaves the
        // main sheet there.
        EXPECT_EQ(frontSheet(), widget(c.emptySlot ? "p_ore_cor" : "p_cor12")) << c.name;
        if (c.notice) {
            EXPECT_EQ(widget<QLineEdit>("edt_siglacso_cor")->text(), c.sigla) << c.name; // kept as typed
        }
    }
}

// A course's slot time that does not read as a start before an end is
// refused before the question, on its sheet and with the focus on it; one
// typed without leading zeros is stored in the one form.
TEST_F(CorsiPageTest, SlotTimesMustReadAsTimes)
{
    press("btn_pul_cor");
    fill("A", "100", "01/09/2025", "30/06/2026");
    type("edt_orac4", "19:30/18:30");
    // With two bad slots only the first in slot order, slot 4, is reported, and the focus goes to
    // its field.
    type("edt_orac9", "25:99/26:00");
    save();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{invalidSlotTimeNotice(4, "19:30/18:30")});
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
    EXPECT_EQ(frontSheet(), widget("p_ore_cor"));
    EXPECT_EQ(frm_tabelle->focusWidget(), widget("edt_orac4"));

    dialogs.clear();
    type("edt_orac4", "11:00/12:00");
    type("edt_orac9", "16:00/17:00");
    // A time without leading zeros is accepted and stored padded, "8:00/9:00" becoming
    // "08:00/09:00".
    type("edt_orac1", "8:00/9:00");
    save();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(column("A", "ora1").toString(), "08:00/09:00");
    EXPECT_EQ(column("A", "ora4").toString(), "11:00/12:00");
}

TEST_F(CorsiPageTest, AgenciesAndTutorArePickedFromTheirSheets)
{
    dm->query.run("INSERT INTO f06agenzie (denom) VALUES ('Regione Lazio')");
    dm->query.run("INSERT INTO f06agenzie (denom) VALUES ('Ente Esecutore')");
    // Two tutors whose figura differs only in case, and one trainer who is not a tutor.
    dm->query.run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura) VALUES ('Rossi', 'Anna', 'Tutor')");
    dm->query.run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura) VALUES ('Bianchi', 'Luca', 'tutor')");
    dm->query.run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura) VALUES ('Verdi', 'Ugo', 'Docente')");
    // Visibility is checked relative to p_annualita, so a sheet counts as shown only while it is
    // visible within the page.
    auto shown = [this](const char *sheet) { return widget(sheet)->isVisibleTo(widget("p_annualita")); };

    // Each pick button opens the agency sheet for its own field; the row clicked fills only that
    // field and hides the sheet.
    widget<QToolButton>("SpeedButton9")->click();
    EXPECT_TRUE(shown("p_12age"));
    ASSERT_TRUE(dm->t_age.locate("Denominazione", "Ente Esecutore"));
    widget<DatasetGrid>("SMDBGrid5")->clickRow(dm->t_age.currentRow());
    EXPECT_FALSE(shown("p_12age"));
    EXPECT_EQ(widget<QLineEdit>("edt_ag_esec")->text(), "Ente Esecutore");
    EXPECT_EQ(widget<QLineEdit>("edt_ag_ass")->text(), "");
    widget<QToolButton>("SpeedButton5")->click();
    ASSERT_TRUE(dm->t_age.locate("Denominazione", "Regione Lazio"));
    widget<DatasetGrid>("SMDBGrid5")->clickRow(dm->t_age.currentRow());
    EXPECT_EQ(widget<QLineEdit>("edt_ag_ass")->text(), "Regione Lazio");
    EXPECT_EQ(widget<QLineEdit>("edt_ag_esec")->text(), "Ente Esecutore");

    widget<QToolButton>("SpeedButton11")->click();
    EXPECT_TRUE(shown("p_tut_cor"));
    QStringList tutors;
    for (int r = 0; r < dm->t_doc.recordCount(); ++r)
        tutors << dm->t_doc.rows().value(r, "Cognome").toString();
    EXPECT_EQ(tutors, (QStringList{"Bianchi", "Rossi"})); // tutors only, in any case
    // In the tutor list sorted by surname, row 1 is the second tutor.
    widget<DatasetGrid>("SMDBGrid9")->clickRow(1);
    EXPECT_EQ(widget<QLineEdit>("edt_tutor_cor")->text(), "Rossi Anna");

    fill("A1", "100", "01/09/2025", "30/06/2026");
    save();
    // The joins prove that the two agencies and the tutor were stored as ids of their rows.
    const fb::Rows row = select("select a.denom as ass, e.denom as esec, d.cogn_doc from f12corsi c join f06agenzie a "
                                "on a.id=c.id_ag_ass join f06agenzie e on e.id=c.id_ag_esec join f07docenti d on "
                                "d.id=c.id_tut");
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.value(0, "ass").toString(), "Regione Lazio");
    EXPECT_EQ(row.value(0, "esec").toString(), "Ente Esecutore");
    EXPECT_EQ(row.value(0, "cogn_doc").toString(), "Rossi");

    load("A1");
    EXPECT_EQ(widget<QLineEdit>("edt_tutor_cor")->text(), "Rossi Anna");
    EXPECT_EQ(widget<QLineEdit>("edt_ag_ass")->text(), "Regione Lazio");
    // These three buttons clear the tutor and both agencies, so the save then stores NULL in all
    // three links.
    for (const char *button : {"SpeedButton6", "SpeedButton10", "SpeedButton12"})
        widget<QToolButton>(button)->click();
    save();
    for (const char *id : {"id_tut", "id_ag_ass", "id_ag_esec"})
        EXPECT_TRUE(column("A1", id).isNull()) << id;
}

TEST_F(CorsiPageTest, AssegnaOreFillsTheSlotsFromTheTwoStarts)
{
    auto *morning = widget<QComboBox>("cmb_amorac");
    auto *afternoon = widget<QComboBox>("cmb_pmorac");
    EXPECT_EQ(morning->currentText(), "08:00");
    EXPECT_EQ(afternoon->currentText(), "14:00");
    const QStringList before = slotTexts();

    // 09:00 and 14:00 are five hours apart, below the six required, so the refusal comes without a
    // question.
    morning->setCurrentText("09:00");
    press("AdvGlowButton35");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
              QStringList{"Le ore del pomeriggio devono cominciare almeno 6 ore dopo quelle della mattina!"});
    morning->setCurrentText("08:30");
    afternoon->setCurrentText("14:30");
    dialogs.clear();
    dialogs.answer("N");
    // With a valid gap, "N" leaves every slot as it was; the single question defaults to No.
    press("AdvGlowButton35");
    EXPECT_EQ(slotTexts(), before);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, "Assegnare le ore in automatico?");
    EXPECT_EQ(dialogs.shown[0].defaultAnswer, DefaultAnswer::No);

    dialogs.answer("S");
    // Slots 1 to 6 take an hour each from the morning start (08:30 up to 14:30) and slots 7 to 12
    // from the afternoon start (14:30 up to 20:30).
    press("AdvGlowButton35");
    const QStringList times = slotTexts();
    EXPECT_EQ(times[0], "08:30/09:30");
    EXPECT_EQ(times[5], "13:30/14:30");
    EXPECT_EQ(times[6], "14:30/15:30");
    EXPECT_EQ(times[11], "19:30/20:30");
    // This button brings the hours sheet to the front; clearing the page returns the main sheet.
    press("AdvGlowButton36");
    EXPECT_EQ(frontSheet(), widget("p_ore_cor"));
    dropEdits();
    press("btn_pul_cor");
    EXPECT_EQ(frontSheet(), widget("p_cor12"));
}

TEST_F(CorsiPageTest, DoubleClickTogglesAndAnUpdateKeepsTheFlag)
{
    add("A1");
    add("B2");
    // The double-click flips attivo without asking: the two questions recorded come from the two
    // saves in add().
    doubleClick("A1");
    EXPECT_EQ(column("A1", "attivo").toString(), "N");
    EXPECT_EQ(column("B2", "attivo").toString(), "S");
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).size() == 2); // only the two saves asked
    EXPECT_EQ(label("lbl_sm_cor"), "...modifica"); // the toggled course is loaded
    EXPECT_EQ(widget<QLineEdit>("edt_siglacso_cor")->text(), "A1");
    ASSERT_TRUE(dm->t_cor.locate("Sigla_Corso", "A1"));
    // rigaCessata marks the grid row of a ceased course.
    EXPECT_TRUE(page()->rigaCessata(dm->t_cor.currentRow()));
    ASSERT_TRUE(dm->t_cor.locate("Sigla_Corso", "B2"));
    EXPECT_FALSE(page()->rigaCessata(dm->t_cor.currentRow()));

    load("A1");
    type("edt_decso_cor", "cambiata");
    // A normal save of the loaded course changes the description but leaves attivo at "N".
    save();
    EXPECT_EQ(column("A1", "descr").toString(), "cambiata");
    EXPECT_EQ(column("A1", "attivo").toString(), "N");

    doubleClick("A1");
    EXPECT_EQ(column("A1", "attivo").toString(), "S");
    ASSERT_TRUE(dm->t_cor.locate("Sigla_Corso", "A1"));
    EXPECT_FALSE(page()->rigaCessata(dm->t_cor.currentRow()));
}

TEST_F(CorsiPageTest, CeaseAndActivateByDateAreStrictAndTheSharedListFollows)
{
    // Three courses ending the day before, on, and the day after 01/09/2010.
    add("A", "100", "01/09/2009", "31/08/2010");
    add("B", "100", "01/09/2009", "01/09/2010");
    add("C", "100", "01/09/2009", "02/09/2010");
    // Reopens t_cor on sql_cor2 to read the list offered elsewhere, then puts sql_cor back so the
    // page keeps its own list.
    auto offered = [] {
        dm->t_cor.close();
        dm->t_cor.setSql(dm->sql.sql_cor2);
        dm->t_cor.open();
        QStringList s;
        for (int r = 0; r < dm->t_cor.recordCount(); ++r)
            s << dm->t_cor.rows().value(r, "Sigla_Corso").toString();
        dm->t_cor.setSql(dm->sql.sql_cor);
        dm->t_cor.open();
        return s;
    };
    // Ceasing takes courses ending strictly before the date, so on 01/09/2010 only A goes;
    // activation takes those ending strictly after, so on 31/08/2010 B and C return but A, ending
    // that day, does not.
    const struct {
        const char *field, *button, *date, *question, *answer;
        QStringList active;
    } steps[] = {
        {"mke_dcessa", "SpeedButton38", "01/09/2010", "Confermi disattivazione corsi precedenti al 01/09/2010?", "N",
         {"A", "B", "C"}},
        {"mke_dcessa", "SpeedButton38", "01/09/2010", "Confermi disattivazione corsi precedenti al 01/09/2010?", "S",
         {"B", "C"}},
        {"mke_dcessa", "SpeedButton38", "01/01/2011", "Confermi disattivazione corsi precedenti al 01/01/2011?", "S",
         {}},
        {"mke_dattiva", "SpeedButton27", "01/09/2010", "Confermi attivazione corsi successivi al 01/09/2010?", "S",
         {"C"}},
        {"mke_dattiva", "SpeedButton27", "31/08/2010", "Confermi attivazione corsi successivi al 31/08/2010?", "S",
         {"B", "C"}},
    };
    // Each step must ask exactly one question; after an "N" the shared list is unchanged.
    for (const auto &s : steps) {
        dialogs.clear();
        date(s.field, s.date);
        dialogs.answer(s.answer);
        press(s.button);
        EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{s.question}) << s.date;
        EXPECT_EQ(offered(), s.active) << s.question;
    }
    EXPECT_EQ(dm->t_cor.recordCount(), 3); // the page's own list keeps them all

    dialogs.clear();
    // With no date the button shows no dialog at all.
    date("mke_dcessa", "  /  /    ");
    press("SpeedButton38");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(CorsiPageTest, DeleteListsTheTablesThatUseTheCourse)
{
    press("btn_del_cor");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare prima il corso da eliminare!"});
    const QString head = "Annualità non eliminabile in quanto già associata alle tabelle: \r";
    const struct {
        const char *name;
        QStringList inserts; // ? is the course's id
        QString notice;      // empty: deleted
    } cases[] = {
        {"both",
         {"INSERT INTO f16moduli (id_cor, id_mat, sigla_mod) VALUES (?, 1, 'M1')",
          "INSERT INTO f18limiti_mat (id_cor, id_mat, giorno) VALUES (?, 1, 'lunedì')"},
         head + "- Moduli\r- Limitazioni Materie"},
        {"limits", {"INSERT INTO f18limiti_mat (id_cor, id_mat, giorno) VALUES (?, 1, 'lunedì')"},
         head + "- Limitazioni Materie"},
        {"none", {}, {}},
    };
    for (const auto &c : cases) {
        add("A1");
        // The course's id, bound to each ? of the inserts.
        const QVariant id = column("A1", "id");
        for (const QString &sql : c.inserts)
            dm->query.run(sql, {id});
        load("A1");
        dialogs.clear();
        dialogs.answer("S");
        press("btn_del_cor");
        // The course survives while any table still uses it, and the notice names each such table
        // on its own line.
        EXPECT_EQ(count(), c.notice.isEmpty() ? 0 : 1) << c.name;
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), c.notice.isEmpty() ? QStringList{} : QStringList{c.notice})
            << c.name;
        // Clears the page and deletes modules and limits before the course, then reopens t_cor, so
        // the next case adds "A1" afresh.
        press("btn_pul_cor");
        for (const char *t : {"f16moduli", "f18limiti_mat", "f12corsi"})
            dm->query.run(QString("DELETE FROM ") + t);
        dm->t_cor.open();
    }
}

TEST_F(CorsiPageTest, ASaveThatWouldLeaveItsModulesOutsideIsRefused)
{
    add("A1", "100", "01/09/2025", "30/06/2026");
    const QVariant id = column("A1", "id");
    // Two modules of 60 and 30 hours, 90 in all, covering 01/09/2025 to 30/06/2026 between them;
    // each module's code is its hour count as text.
    for (const auto &[hours, dal, al] : {std::tuple{60, QDate(2025, 9, 1), QDate(2026, 1, 31)},
                                         std::tuple{30, QDate(2026, 2, 1), QDate(2026, 6, 30)}})
        dm->query.run("INSERT INTO f16moduli (id_cor, id_mat, sigla_mod, hprev, dal, al) VALUES (?, 1, ?, ?, ?, ?)",
                      {id, QString::number(hours), hours, dal, al});
    // The hours must reach the modules' total and the course's dates must contain every module's
    // dates; 90 equals the total, so only the last case saves.
    const struct {
        const char *hours, *dal, *al;
        const char *notice; // null: saved
    } cases[] = {
        {"89", "01/09/2025", "30/06/2026", "Ore previste non sufficienti: i moduli del corso ne hanno già 90!"},
        {"100", "02/09/2025", "30/06/2026", "Le date del corso non contengono quelle dei suoi moduli!"},
        {"100", "01/09/2025", "29/06/2026", "Le date del corso non contengono quelle dei suoi moduli!"},
        {"90", "01/09/2025", "30/06/2026", nullptr},
    };
    for (const auto &c : cases) {
        load("A1");
        dialogs.clear();
        type("edt_hprev_cor", c.hours);
        date("mke_dal_cor", c.dal);
        date("mke_al_cor", c.al);
        save();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), c.notice ? QStringList{c.notice} : QStringList{}) << c.notice;
        // hprev stays 100 until the accepted case stores 90, and data_dal never changes because
        // that case keeps the same start.
        EXPECT_EQ(column("A1", "hprev").toInt(), c.notice ? 100 : 90);
        EXPECT_EQ(column("A1", "data_dal").toDate(), QDate(2025, 9, 1));
    }
}

} // namespace
