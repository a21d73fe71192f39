// The modules page: the budget and the dates of the course, the code
// unique in its course, the units a module already has, the page left
// ready for the next module, and two workstations adding modules under
// one course at the same moment.

#include "DatasetGrid.h"
#include "MaskedDateEdit.h"
#include "ModuliPage.h"
#include "QuestionHook.h"
#include "TablesFixture.h"
#include "WriteTransaction.h"

#include <QComboBox>
#include <QToolButton>

namespace {

// Fixture for the modules page, which is page 14. C1 has a budget of 100 hours and C2 of 50, both
// running from 01/09/2025 to 30/06/2026. Those dates bound every module's dates in the cases
// below.
class ModuliPageTest : public TablesFixture {
protected:
    void SetUp() override
    {
        // The filter is set to "N" before building the shared texts, so the page opens with lists
        // built for it.
        dm->filtro_corsi = "N";
        dm->imposta_sql_comuni();
        dm->query.run("INSERT INTO f04materie (sigla_mat, descr_mat) VALUES ('MAT', 'Matematica')");
        dm->query.run("INSERT INTO f04materie (sigla_mat, descr_mat) VALUES ('ITA', 'Italiano')");
        course("C1", 100, QDate(2025, 9, 1), QDate(2026, 6, 30));
        course("C2", 50, QDate(2025, 9, 1), QDate(2026, 6, 30));
        openPage(14);
    }
    // Inserts a course and returns its id. Courses are active ("S") unless stated.
    QVariant course(const QString &sigla, int hours, const QDate &dal, const QDate &al, const QString &attivo = "S")
    {
        dm->query.run("INSERT INTO f12corsi (sigla_cso, attivo, hprev, data_dal, data_al) VALUES (?, ?, ?, ?, ?)",
                      {sigla, attivo, hours, dal, al});
        return idOf("f12corsi", "sigla_cso", sigla);
    }
    // The value is passed as a parameter. An invalid QVariant comes back when no row matches,
    // which the tests use to prove a row is gone.
    QVariant idOf(const QString &table, const QString &column, const QString &value)
    {
        const fb::Rows rows = select("select id from " + table + " where " + column + "=?", {value});
        return rows.rowCount() > 0 ? rows.value(0, "id") : QVariant();
    }
    // SpeedButton17 opens the course sheet. Its row is found in t_cor and clicked in dbg_cor_mod.
    void pickCourse(const QString &sigla)
    {
        widget<QToolButton>("SpeedButton17")->click();
        ASSERT_TRUE(dm->t_cor.locate("Sigla_Corso", sigla));
        widget<DatasetGrid>("dbg_cor_mod")->clickRow(dm->t_cor.currentRow());
    }
    // SpeedButton15 opens the subject sheet. Its row is found in t_mat and clicked in SMDBGrid10.
    void pickSubject(const QString &sigla)
    {
        widget<QToolButton>("SpeedButton15")->click();
        ASSERT_TRUE(dm->t_mat.locate("Sigla", sigla));
        widget<DatasetGrid>("SMDBGrid10")->clickRow(dm->t_mat.currentRow());
    }
    // Dates are typed as dd/MM/yyyy text.
    void date(const QString &field, const QString &text) { widget<MaskedDateEdit>(field)->setText(text); }
    QString dateOf(const QString &field) const { return widget<MaskedDateEdit>(field)->text(); }
    // The answer is queued before the press, because the save asks during the press.
    void save(const QString &answer = "S")
    {
        dialogs.answer(answer);
        press("btn_salva_mod");
    }
    // A new module typed and saved through the page.
    void add(const QString &code, const QString &course, int hours, const QString &dal = "01/09/2025",
             const QString &al = "30/06/2026", const QString &qud = "5")
    {
        dropEdits();
        press("btn_pul_mod");
        pickCourse(course);
        type("edt_sigla_mod", code);
        pickSubject("MAT");
        type("edt_hprev_mod", QString::number(hours));
        type("edt_qud", qud);
        date("mke_dal_mod", dal);
        date("mke_al_mod", al);
        save();
    }
    // Shows every module first, so a module of any course can be located, then checks that the
    // page is in edit mode.
    void load(const QString &code)
    {
        dropEdits();
        btnVediTutti();
        ASSERT_TRUE(dm->t_mod.locate("sigla", code));
        widget<DatasetGrid>("dbg_mod")->clickRow(dm->t_mod.currentRow());
        ASSERT_EQ(label("lbl_sm_mod"), "...modifica");
    }
    void btnVediTutti() { press("btn_vedi_mod"); }
    int count() { return select("select count(*) AS n from f16moduli").value(0, "n").toInt(); }
    int hoursOf(const QString &code)
    {
        return select("select hprev from f16moduli where sigla_mod=?", {code}).value(0, "hprev").toInt();
    }
    // "course/module" pairs in the list's current order.
    QStringList listed() const
    {
        QStringList s;
        for (int r = 0; r < dm->t_mod.recordCount(); ++r)
            s << dm->t_mod.rows().value(r, "sigla_corso").toString() + "/" + dm->t_mod.rows().value(r, "sigla").toString();
        return s;
    }
    QStringList notices() const { return dialogs.textsOf(DialogKind::Notice); }
};

// The remaining hours follow this prefix. When editing, the hours the module already holds follow
// too.
const QString kResidua = "Ore previste non assegnabili perché superiori alla disponibilità residua di ";

TEST_F(ModuliPageTest, HoursComeOutOfTheCourseBudget)
{
    // 90 of C1's 100 hours are used, leaving 10.
    add("M60", "C1", 60);
    add("M30", "C1", 30);
    ASSERT_EQ(count(), 2);
    const struct {
        const char *name;
        const char *edit; // null: a new module
        int hours;
        // New 11 is refused (10 left). Editing M30 to 41 is refused, because 100 − 60 = 40 is its
        // ceiling. 40 fits exactly. A new 1 is refused (0 left). Editing M30 down to 20 frees 20,
        // which a new 20 then uses up.
        QString notice; // empty: saved
    } cases[] = {
        {"new, one over", nullptr, 11, kResidua + "10 ore!"},
        {"edit, one over", "M30", 41, kResidua + "10 ore\r(in aggiunta alle 30 già assegnate)!"},
        {"edit to the limit", "M30", 40, {}},
        {"new, nothing left", nullptr, 1, kResidua + "0 ore!"},
        {"edit below", "M30", 20, {}},
        {"new, the rest", nullptr, 20, {}},
    };
    int modules = 2;
    for (const auto &c : cases) {
        dialogs.clear();
        if (c.edit) {
            load(c.edit);
            type("edt_hprev_mod", QString::number(c.hours));
            save();
            // A refused edit leaves the 30 stored.
            EXPECT_EQ(hoursOf(c.edit), c.notice.isEmpty() ? c.hours : 30) << c.name;
        } else {
            // A new module's code is "N" and its hours, e.g. "N11".
            add(QString("N%1").arg(c.hours), "C1", c.hours);
            // The bool adds 1 only when the module was saved.
            modules += c.notice.isEmpty();
        }
        EXPECT_EQ(notices(), c.notice.isEmpty() ? QStringList{} : QStringList{c.notice}) << c.name;
        EXPECT_EQ(count(), modules) << c.name;
    }
    // The cases end with the budget used up exactly.
    EXPECT_EQ(select("select sum(hprev) AS s from f16moduli").value(0, "s").toInt(), 100);
}

TEST_F(ModuliPageTest, DatesCodesAndUnitsRefusals)
{
    add("M1", "C1", 10);
    const QVariant m1 = idOf("f16moduli", "sigla_mod", "M1");
    // Three units give M1 a floor of 3 for its units quantity.
    for (int n = 1; n <= 3; ++n)
        dm->query.run("INSERT INTO f17unita (id_mod, n_ud, hprev) VALUES (?, ?, 1)", {m1, n});
    const QString fuori = "Le date devono rientrare nei limiti di data impostati nel Corso!";
    const QString doppia = "Sigla Modulo e Corso già esistente per questa annualità!";
    const QString quantita =
        "La quantità delle Unità Didattiche può essere superiore al numero già assegnato, ma non inferiore!";
    const struct {
        const char *name;
        const char *code, *course, *dal, *al;
        const char *qud;
        bool editM1;
        QString notice; // empty: saved
    } cases[] = {
        {"starts one day early", "A", "C1", "31/08/2025", "30/06/2026", "5", false, fuori},
        {"ends one day late", "A", "C1", "01/09/2025", "01/07/2026", "5", false, fuori},
        {"end before start", "A", "C1", "02/09/2025", "01/09/2025", "5", false, "Incongruenza fra le date!"},
        {"same code other case", "m1", "C1", "01/09/2025", "30/06/2026", "5", false, doppia},
        {"no quantity", "A", "C1", "01/09/2025", "30/06/2026", "", false, "Dati obbligatori mancanti!\rManca: Quantità Unità Didattiche"},
        {"same code other course", "m1", "C2", "01/09/2025", "30/06/2026", "5", false, {}},
        {"course's own dates", "B", "C1", "01/09/2025", "30/06/2026", "5", false, {}},
        {"fewer than its units", "M1", "C1", "01/09/2025", "30/06/2026", "2", true, quantita},
        {"as many as its units", "M1", "C1", "01/09/2025", "30/06/2026", "3", true, {}},
    };
    for (const auto &c : cases) {
        const int before = count();
        if (c.editM1) {
            load("M1");
            dialogs.clear();
            type("edt_qud", c.qud);
            save();
            const int stored = select("select qunidid from f16moduli where id=?", {m1}).value(0, "qunidid").toInt();
            // A refused edit keeps the 5 stored when M1 was added.
            EXPECT_EQ(stored, c.notice.isEmpty() ? QString(c.qud).toInt() : 5) << c.name;
        } else {
            dialogs.clear();
            add(c.code, c.course, 1, c.dal, c.al, c.qud);
            // The bool adds 1 only when the module was saved.
            EXPECT_EQ(count(), before + c.notice.isEmpty()) << c.name;
        }
        EXPECT_EQ(notices(), c.notice.isEmpty() ? QStringList{} : QStringList{c.notice}) << c.name;
    }

    // A module with units cannot be deleted; one without can.
    load("M1");
    dialogs.clear();
    // M1 still has its three units, so only a notice is shown. B has none and is removed after the
    // "S".
    press("btn_del_mod");
    EXPECT_EQ(notices(), QStringList{"Modulo non eliminabile in quanto già associato a qualche Unità Didattica!"});
    load("B");
    dialogs.answer("S");
    press("btn_del_mod");
    EXPECT_FALSE(idOf("f16moduli", "sigla_mod", "B").isValid());
}

TEST_F(ModuliPageTest, AfterASaveThePageWaitsForTheNextModuleOfTheSameCourse)
{
    // X1 goes to C2 first. The list later showing only C1/A proves that it is filtered by the last
    // saved module's course.
    add("X1", "C2", 5, "01/10/2025", "31/10/2025");
    add("A", "C1", 60, "01/10/2025", "31/12/2025");
    // After saving, the page returns to insert mode with the code emptied. It keeps the course,
    // its 100-hour budget and the dates just used.
    EXPECT_EQ(label("lbl_sm_mod"), "...inserimento");
    EXPECT_EQ(widget<QLineEdit>("edt_sigla_mod")->text(), "");
    EXPECT_EQ(widget<QLineEdit>("edt_corso_mod")->text(), "C1");
    EXPECT_EQ(widget<QLineEdit>("edt_hprev_cor_mod")->text(), "100");
    EXPECT_EQ(dateOf("mke_dal_mod"), "01/10/2025");
    EXPECT_EQ(dateOf("mke_al_mod"), "31/12/2025");
    EXPECT_TRUE(widget("pnl_ore_mod")->isVisibleTo(widget("p_moduli")));
    // 60 hours assigned and 100 − 60 = 40 left. X1 belongs to C2 and is not counted.
    EXPECT_EQ(label("lbl_ore1_mod"), "60");
    EXPECT_EQ(label("lbl_ore2_mod"), "40");
    EXPECT_EQ(listed(), QStringList{"C1/A"});
    EXPECT_EQ(label("lbl_filtri_mod"), "Elenco Moduli del corso selezionato");

    // The description defaults to the subject's name; a course without
    // modules shows an empty total.
    EXPECT_EQ(select("select descr_mod from f16moduli where sigla_mod='A'").value(0, "descr_mod").toString(),
              "Matematica");
    // Clearing hides the hours panel.
    press("btn_pul_mod");
    EXPECT_FALSE(widget("pnl_ore_mod")->isVisibleTo(widget("p_moduli")));
    // C3 has 30 hours and no modules. The assigned label stays empty rather than "0", the
    // remaining label shows 30, and the list is empty.
    course("C3", 30, QDate(2025, 9, 1), QDate(2026, 6, 30));
    pickCourse("C3");
    EXPECT_EQ(label("lbl_ore1_mod"), "");
    EXPECT_EQ(label("lbl_ore2_mod"), "30");
    EXPECT_TRUE(listed().isEmpty());
}

// Picking a subject over a typed code interrupts nothing: the replacement
// is offered beside the code, taken with its "Sì" or left alone.
TEST_F(ModuliPageTest, PickingASubjectOffersToReplaceATypedCode)
{
    auto *offer = widget("pnl_sigla_materia");
    auto offered = [&] { return offer->isVisibleTo(widget("p_moduli")); };
    // With no code typed, the subject's code is filled in directly and nothing is offered.
    pickSubject("ITA");
    EXPECT_EQ(widget<QLineEdit>("edt_sigla_mod")->text(), "ITA");
    EXPECT_EQ(widget<QLineEdit>("edt_materia_mod")->text(), "Italiano");
    EXPECT_FALSE(offered());

    // A typed code differs from the subject's. The pick changes only the subject and shows the
    // offer beside the code, without any dialog.
    type("edt_sigla_mod", "mio");
    pickSubject("MAT");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(widget<QLineEdit>("edt_sigla_mod")->text(), "mio");
    EXPECT_EQ(widget<QLineEdit>("edt_materia_mod")->text(), "Matematica");
    ASSERT_TRUE(offered());
    EXPECT_EQ(label("lbl_sigla_materia"), "Sostituire sigla modulo con sigla materia?");
    EXPECT_EQ(widget<QPushButton>("btn_sigla_materia")->text(), "Sì: MAT");
    // Taking the offer copies the subject's code and hides the panel.
    press("btn_sigla_materia");
    EXPECT_EQ(widget<QLineEdit>("edt_sigla_mod")->text(), "MAT");
    EXPECT_FALSE(offered());

    // left alone, the typed code is kept and the offer goes with "Pulisci";
    // the subject's own code is not offered again
    type("edt_sigla_mod", "mio");
    pickSubject("ITA");
    EXPECT_TRUE(offered());
    // The typed code already equals the picked subject's code, so nothing is offered.
    type("edt_sigla_mod", "ITA");
    pickSubject("ITA");
    EXPECT_FALSE(offered());
    type("edt_sigla_mod", "mio");
    pickSubject("MAT");
    dialogs.answer("N"); // Salvare le modifiche?
    press("btn_pul_mod");
    EXPECT_FALSE(offered());
    // Clearing while an offer is shown hides it and asks no question.
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
}

TEST_F(ModuliPageTest, FilterOffersActiveCoursesAndHostileTextIsStoredAsTyped)
{
    // C9 is not active. The page is reopened so its filter is built with C9 in the table.
    course("C9", 100, QDate(2025, 9, 1), QDate(2026, 6, 30), "N");
    openPage(14);
    auto *filter = widget<QComboBox>("cmb_filtro_corso_mod");
    QStringList items;
    for (int i = 0; i < filter->count(); ++i)
        items << filter->itemText(i);
    EXPECT_EQ(items, (QStringList{"C1", "C2"}));
    widget<QToolButton>("SpeedButton17")->click();
    EXPECT_FALSE(dm->t_cor.locate("Sigla_Corso", "C9")); // the course sheet offers active courses only
    EXPECT_EQ(dm->t_cor.recordCount(), 2);

    const QString hostile = "'; DROP TABLE f12corsi; --";
    // "l'1" is stored capitalised as "L'1", the code loaded below.
    add("l'1", "C1", 10);
    add("B", "C2", 10);
    load("L'1");
    type("edt_descr_mod", hostile);
    save();
    // The text comes back character for character, from the table and in the field.
    EXPECT_EQ(select("select descr_mod from f16moduli where sigla_mod=?", {"L'1"}).value(0, "descr_mod").toString(),
              hostile);
    load("L'1");
    EXPECT_EQ(widget<QLineEdit>("edt_descr_mod")->text(), hostile);

    filter->setCurrentIndex(1);
    // setCurrentIndex does not emit textActivated, which Qt sends only on user choice, so the test
    // emits it with "C2".
    emit filter->textActivated("C2");
    EXPECT_EQ(listed(), QStringList{"C2/B"});
    EXPECT_EQ(label("lbl_filtri_mod"), "Elenco Moduli del Corso selezionato");
    // Showing all lists both courses, hides the filter label and empties the combo's text.
    press("btn_vedi_mod");
    EXPECT_EQ(listed(), (QStringList{"C1/L'1", "C2/B"}));
    EXPECT_FALSE(widget("lbl_filtri_mod")->isVisibleTo(widget("p_moduli")));
    EXPECT_EQ(filter->currentText(), "");
}

TEST_F(ModuliPageTest, AModuleKeepsItsUnitsInside)
{
    add("M", "C1", 20, "01/10/2025", "31/12/2025");
    const QVariant m = idOf("f16moduli", "sigla_mod", "M");
    // Unit 1 has 8 hours from 01/10 to 31/10, and unit 2 has 8 hours from 01/11 to 31/12, so the
    // units hold 16 hours over 01/10/2025 to 31/12/2025.
    dm->query.run("INSERT INTO f17unita (id_mod, n_ud, hprev, dal, al) VALUES (?, 1, 8, ?, ?)",
                  {m, QDate(2025, 10, 1), QDate(2025, 10, 31)});
    dm->query.run("INSERT INTO f17unita (id_mod, n_ud, hprev, dal, al) VALUES (?, 2, 8, ?, ?)",
                  {m, QDate(2025, 11, 1), QDate(2025, 12, 31)});
    const struct {
        int hours;
        const char *dal, *al;
        const char *notice; // null: saved
    } cases[] = {
        {15, "01/10/2025", "31/12/2025", "Ore previste non sufficienti: le Unità Didattiche del modulo ne hanno già 16!"},
        {16, "02/10/2025", "31/12/2025", "Le date del modulo non contengono quelle delle sue Unità Didattiche!"},
        {16, "01/10/2025", "30/12/2025", "Le date del modulo non contengono quelle delle sue Unità Didattiche!"},
        {16, "01/10/2025", "31/12/2025", nullptr},
    };
    for (const auto &c : cases) {
        // Reloaded each time, so a refused case's typed values do not carry into the next.
        load("M");
        dialogs.clear();
        type("edt_hprev_mod", QString::number(c.hours));
        date("mke_dal_mod", c.dal);
        date("mke_al_mod", c.al);
        save();
        EXPECT_EQ(notices(), c.notice ? QStringList{c.notice} : QStringList{}) << c.dal << c.hours;
        // Refused saves keep the 20 hours given at add.
        EXPECT_EQ(hoursOf("M"), c.notice ? 20 : 16);
    }
}

TEST_F(ModuliPageTest, RenamingAModuleLeavesTheTimetableSlotsAlone)
{
    // A slot's hN_de_rud holds the number of its teaching unit, not a
    // module code: a renamed module has nothing there to rewrite.
    add("M1", "C1", 10);
    const QVariant m1 = idOf("f16moduli", "sigla_mod", "M1");
    // Both hours of the slot point at M1, with unit numbers '3' and '4'.
    dm->query.run("INSERT INTO f20orario (data, id_cor, h1_id_mod, h1_de_rud, h2_id_mod, h2_de_rud) VALUES (?, ?, ?, "
                  "'3', ?, '4')",
                  {QDate(2025, 10, 6), idOf("f12corsi", "sigla_cso", "C1"), m1, m1});
    load("M1");
    type("edt_sigla_mod", "nuovo");
    save();
    // The new code is stored capitalised, while both unit numbers stay as they were.
    EXPECT_EQ(select("select sigla_mod from f16moduli where id=?", {m1}).value(0, "sigla_mod").toString(), "Nuovo");
    const fb::Rows slot = select("select h1_de_rud, h2_de_rud from f20orario");
    EXPECT_EQ(slot.value(0, "h1_de_rud").toString(), "3");
    EXPECT_EQ(slot.value(0, "h2_de_rud").toString(), "4");
}

TEST_F(ModuliPageTest, TwoWorkstationsCannotTogetherExceedTheCourse)
{
    // 90 of C1's 100 hours are used, leaving 10.
    add("M60", "C1", 60);
    add("M30", "C1", 30);
    const QVariant c1 = idOf("f12corsi", "sigla_cso", "C1");
    const QVariant mat = idOf("f04materie", "sigla_mat", "MAT");
    // A second connection to the same database file, acting as another workstation.
    auto other = anotherWorkstation(dbPath);
    // Inserts a 10-hour module for C1 through the other workstation's transaction, bypassing the
    // page.
    auto addElsewhere = [&](WriteTransaction &write, const QString &code) {
        write.execute("INSERT INTO f16moduli (id_cor, id_mat, sigla_mod, hprev, qunidid, dal, al) VALUES (?, ?, ?, "
                      "10, 1, ?, ?)",
                      {c1, mat, code, QDate(2025, 9, 1), QDate(2026, 6, 30)});
    };

    // The other workstation is saving its 10 hours: it holds the course.
    {
        WriteTransaction theirs(*other);
        // Taking the course row makes the other workstation hold C1.
        ASSERT_TRUE(theirs.take("f12corsi", c1));
        dialogs.clear();
        add("MIO", "C1", 10);
        // While the other workstation holds it, the page's save stops at the lock with a plain box
        // and writes nothing.
        EXPECT_EQ(dialogs.textsOf(DialogKind::PlainBox), QStringList{"Record bloccato da un altro utente!"});
        EXPECT_EQ(count(), 2);
        // The other's 10 hours fill the budget: 90 + 10 = 100.
        addElsewhere(theirs, "Loro");
        theirs.commit();
    }
    dialogs.clear();
    // The form still holds MIO's 10 hours. Now 0 remain, so the save is refused and the count
    // stays at 3.
    press("btn_salva_mod"); // the fields are still as typed
    EXPECT_EQ(notices(), QStringList{kResidua + "0 ore!"});
    EXPECT_EQ(count(), 3);

    // The other commits between the page's first check and its write: the
    // check inside the write sees it.
    dm->query.run("DELETE FROM f16moduli WHERE sigla_mod='Loro'");
    {
        // The hook runs when the page asks "Confermi Operazione?", after its first check and
        // before its write. In that gap the other workstation takes the course, adds its 10 hours
        // and commits.
        QuestionHook hook(dialogs, [&](const QString &question) {
            if (question != "Confermi Operazione?")
                return;
            WriteTransaction theirs(*other);
            ASSERT_TRUE(theirs.take("f12corsi", c1));
            addElsewhere(theirs, "Loro");
            theirs.commit();
        });
        dialogs.clear();
        save();
    }
    // The check done inside the write sees the other's hours, refuses MIO and leaves the total at
    // 100.
    EXPECT_EQ(notices(), QStringList{kResidua + "0 ore!"});
    EXPECT_EQ(select("select sum(hprev) AS s from f16moduli").value(0, "s").toInt(), 100);
    EXPECT_FALSE(idOf("f16moduli", "sigla_mod", "MIO").isValid());
}

} // namespace
