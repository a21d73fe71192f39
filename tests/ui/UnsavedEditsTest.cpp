// Edits not yet saved on the master-data pages: "Salvare le modifiche?"
// (Sì / No / Annulla) before "Chiudi", the window's close, "Pulisci" and a
// record loaded over them. Sì saves and goes on only when the save stored
// the edits, No drops them, Annulla leaves everything as it was.

#include "DatasetGrid.h"
#include "EntePage.h"
#include "MenuEntries.h"
#include "Modal.h"
#include "RequisitiPage.h"
#include "SlotBoxes.h"
#include "TablesFixture.h"

#include <QCheckBox>
#include <QToolButton>

namespace {

// Fixture for the unsaved-edits tests; its helpers run setup statements, read stored values back
// and pick out only the "Salvare le modifiche?" questions from every dialog recorded.
class UnsavedEditsTest : public TablesFixture {
protected:
    // Runs one statement on the shared dm->query and closes it at once, so no statement stays open
    // between setup steps.
    void run(const QString &sql, const QVariantList &params = {})
    {
        dm->query.run(sql, params);
        dm->query.close();
    }
    // Only SaveChanges dialogs count here, so the save's own "Confermi Operazione?" never shows up
    // in these lists.
    QStringList questionsAboutEdits() const { return dialogs.textsOf(DialogKind::SaveChanges); }
    // Returns the first column of the first row as text, which is enough for the single-value
    // checks below.
    QString stored(const QString &sql) { return select(sql).value(0, 0).toString(); }
};

enum class Action { Chiudi, WindowClose, Pulisci, LoadAnother };
// Gives each action a label for SCOPED_TRACE; the final return is reached only for a value outside
// the four cases.
const char *name(Action a)
{
    switch (a) {
    case Action::Chiudi: return "Chiudi";
    case Action::WindowClose: return "window close";
    case Action::Pulisci: return "Pulisci";
    case Action::LoadAnother: return "another record";
    }
    return "";
}

// Every way of leaving a loaded category with a typed change, with each answer.
TEST_F(UnsavedEditsTest, EveryWayOfLeavingAsksAndFollowsTheAnswer)
{
    // The later checks read row id 1 as Alfa's, so Alfa must be inserted first.
    run("INSERT INTO f05cat_materie (descr_cat) VALUES ('Alfa')");
    run("INSERT INTO f05cat_materie (descr_cat) VALUES ('Beta')");
    // Expected results per answer: Annulla and No leave "Alfa", while Sì stores "Typed", so the
    // save stores "typed" with a capital first letter.
    const struct {
        QString answer; // "S" Sì, "N" No, "" Annulla
        QString stored; // the first category afterwards
    } answers[] = {{"", "Alfa"}, {"N", "Alfa"}, {"S", "Typed"}};
    // Four actions times three answers make twelve rounds, and each round first puts the data,
    // lock and form back as they were.
    for (Action action : {Action::Chiudi, Action::WindowClose, Action::Pulisci, Action::LoadAnother}) {
        for (const auto &a : answers) {
            SCOPED_TRACE(std::string(name(action)) + " / '" + a.answer.toStdString() + "'");
            // An Annulla round leaves record 1 locked (see the bloccato check below), so the lock
            // is released before the next round.
            dm->fine_blocco("1"); // a form closed keeps its row lock
            // Undoes a Sì round's save, so every round starts from "Alfa".
            run("UPDATE f05cat_materie SET descr_cat='Alfa' WHERE descr_cat IN ('Alfa', 'Typed')");
            openPage(1);
            ASSERT_TRUE(dm->t_cat.locate("Categoria", "Alfa"));
            widget<DatasetGrid>("dbg_cat")->clickRow(dm->t_cat.currentRow());
            type("edt_descr_cat", "typed");
            // The first queued answer goes to "Salvare le modifiche?", and the second "S" goes
            // only to the save's confirmation when Sì starts a save.
            dialogs.clear();
            dialogs.answer(a.answer);
            dialogs.answer("S"); // "Confermi Operazione?" of the save
            switch (action) {
            case Action::Chiudi: press("btn_chiudi_cat"); break;
            case Action::WindowClose: frm_tabelle->close(); break;
            case Action::Pulisci: press("btn_pul_cat"); break;
            case Action::LoadAnother:
                ASSERT_TRUE(dm->t_cat.locate("Categoria", "Beta"));
                widget<DatasetGrid>("dbg_cat")->clickRow(dm->t_cat.currentRow());
                break;
            }
            // Whatever the action and the answer, the question is asked exactly once.
            EXPECT_EQ(questionsAboutEdits(), QStringList{"Salvare le modifiche?"});
            EXPECT_EQ(stored("select descr_cat from f05cat_materie where id=1"), a.stored);
            const bool stayed = a.answer.isEmpty();
            const bool closing = action == Action::Chiudi || action == Action::WindowClose;
            // The form stays visible on Annulla, or when the action does not close it. For
            // example, Chiudi with "N" hides the form, while Pulisci with "S" leaves it visible.
            EXPECT_EQ(frm_tabelle->isVisible(), stayed || !closing);
            if (stayed) {
                EXPECT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "typed");
                EXPECT_EQ(label("lbl_sm_cat"), "...modifica");
                EXPECT_TRUE(dm->bloccato(1));
                // For LoadAnother the click had moved the cursor to Beta, so on Annulla it must
                // come back to Alfa.
                EXPECT_EQ(dm->t_cat.text("Categoria"), "Alfa"); // the list back on the record edited
            } else if (action == Action::Pulisci) {
                EXPECT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "");
                EXPECT_EQ(label("lbl_sm_cat"), "...inserimento");
                EXPECT_FALSE(dm->bloccato(1));
            } else if (action == Action::LoadAnother) {
                EXPECT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "Beta");
                EXPECT_EQ(label("lbl_sm_cat"), "...modifica");
            }
            // Reopens the form for the next round, because the closing actions hid it.
            showModal(frm_tabelle);
        }
    }
}

// Every page as its menu entry opens it holds nothing to save.
TEST_F(UnsavedEditsTest, EveryPageOpensWithoutEdits)
{
    run("INSERT INTO f12corsi (sigla_cso, attivo, hprev) VALUES ('C1', 'S', 100)");
    // Each menu entry opens the form on its page. Closing it straight away must succeed with no
    // question, and the page's object name tags any failure.
    for (auto entry : {MenuEntries::EnteGestore1Click, MenuEntries::CategorieMaterie1Click,
                       MenuEntries::Obiettivi1Click, MenuEntries::Festivit1Click, MenuEntries::Note1Click,
                       MenuEntries::Agenzie1Click, MenuEntries::Materie1Click, MenuEntries::Docenti1Click,
                       MenuEntries::Strutture1Click, MenuEntries::DocentiMaterie1Click, MenuEntries::Corsi1Click,
                       MenuEntries::v_rudClick, MenuEntries::Moduli1Click, MenuEntries::LimitazioniMaterie1Click,
                       MenuEntries::UnitDidattiche1Click, MenuEntries::OccupazioneStrutture1Click,
                       MenuEntries::OccupazioneDocenti1Click, MenuEntries::Impostazioneprerequisiti1Click}) {
        entry();
        const QString page = frm_tabelle->pagina(frm_tabelle->paginaCorrente())->objectName();
        ASSERT_TRUE(frm_tabelle->isVisible()) << page.toStdString();
        frm_tabelle->close();
        EXPECT_FALSE(frm_tabelle->isVisible()) << page.toStdString();
    }
    // After all eighteen openings and closings, no question about edits was asked.
    EXPECT_TRUE(questionsAboutEdits().isEmpty()) << questionsAboutEdits().size();
}

// Each step below changes the record shown without leaving a real edit, so Chiudi must close
// without asking.
TEST_F(UnsavedEditsTest, NothingTypedOrAllSavedAsksNothing)
{
    run("INSERT INTO f05cat_materie (descr_cat) VALUES ('Alfa')");
    openPage(1);
    press("btn_pul_cat");                             // a new record untouched
    widget<DatasetGrid>("dbg_cat")->clickRow(0);      // loaded over it
    widget<DatasetGrid>("dbg_cat")->clickRow(0);      // loaded again, unchanged
    // Typing the loaded value back counts as no change, so edits are compared by value and not by
    // keystroke.
    type("edt_descr_cat", "Alfa");                    // typed back as it was
    press("btn_pul_cat");
    type("edt_descr_cat", "Gamma");
    // This "S" answers the confirmation of the explicit save, which has no unsaved-edits question
    // before it.
    dialogs.answer("S");
    press("btn_salva_cat");                           // saved
    press("btn_chiudi_cat");
    EXPECT_TRUE(questionsAboutEdits().isEmpty());
    EXPECT_FALSE(frm_tabelle->isVisible());
}

TEST_F(UnsavedEditsTest, SiWithARefusedSaveStaysWhereTheEditsAre)
{
    run("INSERT INTO f05cat_materie (descr_cat) VALUES ('Alfa')");
    run("INSERT INTO f05cat_materie (descr_cat) VALUES ('Beta')");
    openPage(1);
    widget<DatasetGrid>("dbg_cat")->clickRow(0);
    // "beta" clashes with "Beta" regardless of case, so the save is refused. The form then stays
    // open with the typed text instead of going on.
    type("edt_descr_cat", "beta"); // a duplicate
    dialogs.answer("S");
    press("btn_chiudi_cat");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Categoria già esistente!"});
    EXPECT_TRUE(frm_tabelle->isVisible());
    EXPECT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "beta");

    // "No" to the save's own question is no save either
    dialogs.clear();
    type("edt_descr_cat", "Gamma");
    dialogs.answer("S");
    dialogs.answer("N"); // "Confermi Operazione?"
    widget<DatasetGrid>("dbg_cat")->clickRow(1);
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi Operazione?"});
    EXPECT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "Gamma");
    EXPECT_EQ(dm->t_cat.text("Categoria"), "Alfa");
}

// The planner's case: a phone number typed on a trainer, then "Chiudi".
TEST_F(UnsavedEditsTest, PhoneTypedOnATrainerIsSavedOnSi)
{
    run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura, nominativo) VALUES ('Rossi', 'Mario', 'Docente', "
        "'Rossi M.')");
    openPage(9);
    widget<DatasetGrid>("dbg_doc")->clickRow(0);
    type("edt_tel_doc", "0471 123456");
    // Two answers are needed: Sì to the unsaved-edits question, then Sì to the save's own
    // confirmation.
    dialogs.answer("S"); // Salvare le modifiche?
    dialogs.answer("S"); // Confermi Operazione?
    press("btn_chiudi_doc");
    EXPECT_EQ(questionsAboutEdits(), QStringList{"Salvare le modifiche?"});
    EXPECT_EQ(stored("select tel_doc from f07docenti"), "0471 123456");
    EXPECT_FALSE(frm_tabelle->isVisible());
}

// Pages whose record is more than their bound fields tell their own edits.
TEST_F(UnsavedEditsTest, SlotBoxesAreEditsToo)
{
    // On these pages a checked slot box is an edit even though it is not a bound field.
    for (int index : {15, 17, 18}) {
        SCOPED_TRACE(index);
        openPage(index);
        dialogs.clear();
        frm_tabelle->pagina(index)->findChild<SlotBoxes *>()->box(3)->setChecked(true);
        // Picks the page's clear button: 15 gives btn_pul_lim, 17 gives btn_pul_occ and 18 gives
        // btn_pul_sta.
        press(QStringLiteral("btn_pul_%1").arg(index == 15 ? "lim" : index == 17 ? "occ" : "sta"));
        EXPECT_EQ(questionsAboutEdits(), QStringList{"Salvare le modifiche?"});
        // No answer is queued after clear(), so the question gets Annulla and the box stays
        // checked.
        EXPECT_TRUE(frm_tabelle->pagina(index)->findChild<SlotBoxes *>()->box(3)->isChecked()); // Annulla
    }
}

TEST_F(UnsavedEditsTest, OrganisationPageAsksOnClose)
{
    // A freshly loaded organisation record with nothing typed closes without a question.
    frm_tabelle->page<EntePage>()->carica_ente();
    frm_tabelle->mostra_pagina(0);
    showModal(frm_tabelle);
    press("btn_chiudi");
    EXPECT_TRUE(questionsAboutEdits().isEmpty());
    EXPECT_FALSE(frm_tabelle->isVisible());

    frm_tabelle->page<EntePage>()->carica_ente();
    showModal(frm_tabelle);
    type("edt_tel", "0471 999999");
    // With no answer queued, the window close gets Annulla and the form stays open.
    frm_tabelle->close();
    EXPECT_EQ(questionsAboutEdits(), QStringList{"Salvare le modifiche?"});
    EXPECT_TRUE(frm_tabelle->isVisible());
    dialogs.answer("S");
    dialogs.answer("S"); // Confermi operazione?
    press("btn_chiudi");
    EXPECT_EQ(stored("select tel from f01ente"), "0471 999999");
    EXPECT_FALSE(frm_tabelle->isVisible());
}

TEST_F(UnsavedEditsTest, PrerequisitesChosenAreKeptOrDropped)
{
    // Sets up three teaching units under one module, each with its own distribution row, so the
    // rows get ids 1 to 3.
    run("INSERT INTO f12corsi (sigla_cso, attivo) VALUES ('C1', 'S')");
    run("INSERT INTO f04materie (descr_mat, sigla_mat) VALUES ('Chimica', 'CHI')");
    run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura, nominativo) VALUES ('Neri', 'Ugo', 'Docente', 'Neri U.')");
    run("INSERT INTO f16moduli (id_cor, id_mat, sigla_mod, hprev) VALUES (1, 1, 'M-CHI', 40)");
    for (int n = 1; n <= 3; ++n) {
        run(QString("INSERT INTO f17unita (id_mod, n_ud, hprev) VALUES (1, %1, 10)").arg(n));
        run(QString("INSERT INTO f13rip_ud (id_uni, id_doc, hprev, hassegn, hresto) VALUES (%1, 1, 10, 0, 10)").arg(n));
    }
    MenuEntries::Impostazioneprerequisiti1Click();
    auto *page = frm_tabelle->page<RequisitiPage>();
    auto *choices = widget<DatasetGrid>("dbg_id_rud");
    // Selects the third distribution (id 3) and ticks choice 0 as its prerequisite.
    choices->clickRow(2);
    page->toggle(0);
    // Moving to another row with an unsaved choice asks first. On Annulla both the row and the
    // ticked choice stay.
    choices->clickRow(1);
    EXPECT_EQ(questionsAboutEdits(), QStringList{"Salvare le modifiche?"});
    EXPECT_EQ(dm->t_rud.currentRow(), 2); // Annulla: still on the distribution edited
    EXPECT_EQ(page->selezionate(), QList<int>{0});

    dialogs.answer("S");
    dialogs.answer("S"); // the page's own question before replacing the set
    choices->clickRow(1);
    // Choice 0 is stored for distribution 3 as a prerequisite row pointing to distribution 1. The
    // move then goes ahead and the new row starts with nothing ticked.
    EXPECT_EQ(select("select id_rud_lim from f21requisiti where id_rud=3").value(0, 0).toInt(), 1);
    EXPECT_EQ(dm->t_rud.currentRow(), 1);
    EXPECT_TRUE(page->selezionate().isEmpty());
}

} // namespace
