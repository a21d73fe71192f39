// The record-editing pattern in depth, on the categories page.

#include "CategoriePage.h"
#include "DatasetGrid.h"
#include "TablesFixture.h"

#include <QTabWidget>

namespace {

class RecordPatternTest : public TablesFixture {
protected:
    // Every test starts on page 1, the categories page, with the category table empty.
    void SetUp() override
    {
        openPage(1);
    }
    DatasetGrid *grid() const { return widget<DatasetGrid>("dbg_cat"); }
    // Scans the grid's dataset for the exact category text and returns its row, or -1 when none
    // matches; the capitalised form is what is stored, so pass "Beta", not "beta".
    int rowOf(const QString &text)
    {
        for (int r = 0; r < dm->t_cat.recordCount(); ++r)
            if (dm->t_cat.rows().value(r, "Categoria").toString() == text)
                return r;
        return -1;
    }
    // The "S" answer is queued before the press because the confirm question is asked during the
    // save.
    void add(const QString &text)
    {
        type("edt_descr_cat", text);
        dialogs.answer("S");
        press("btn_salva_cat");
    }
};

TEST_F(RecordPatternTest, PageShownAlone)
{
    auto *tabs = widget<QTabWidget>("pgc_tab");
    EXPECT_EQ(tabs->count(), 20);
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->isTabVisible(i), i == 1) << i;
    EXPECT_EQ(label("lbl_titolo_tab"), "Categoria Materie");
    EXPECT_EQ(frm_tabelle->windowTitle(), "Quadrivo - Tabelle");
    EXPECT_EQ(label("lbl_sm_cat"), "...inserimento");
}

TEST_F(RecordPatternTest, InsertCapitalisesAndRefusesDuplicatesInAnyCase)
{
    // The first letter is capitalised on save, so "informatica" is stored as "Informatica", and
    // the edit box is cleared for the next insert.
    add("informatica");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi Operazione?"});
    ASSERT_EQ(dm->t_cat.recordCount(), 1);
    EXPECT_EQ(dm->t_cat.text("Categoria"), "Informatica");
    EXPECT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "");
    EXPECT_EQ(label("lbl_sm_cat"), "...inserimento");

    dialogs.clear();
    // Differs only in case from the stored "Informatica", so it counts as a duplicate.
    add("INFORMATICA");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Categoria già esistente!"});
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty()); // checked before the question
    EXPECT_EQ(select("select count(*) AS n from f05cat_materie").value(0, "n").toInt(), 1);

    dialogs.clear();
    type("edt_descr_cat", "");
    press("btn_salva_cat");
    // The carriage return separates the message's two lines.
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Dati obbligatori mancanti!\rManca: Categoria"});
}

TEST_F(RecordPatternTest, LoadUpdateRequeryAndLocate)
{
    for (const char *c : {"Alfa", "Beta", "Gamma"})
        add(c);
    // Clicking a row loads it for editing and takes lock 1, which dm->bloccato reports.
    grid()->clickRow(rowOf("Beta"));
    EXPECT_EQ(label("lbl_sm_cat"), "...modifica");
    EXPECT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "Beta");
    EXPECT_TRUE(dm->bloccato(1));

    // saving the loaded record unchanged is allowed
    dialogs.clear();
    dialogs.answer("S");
    press("btn_salva_cat");
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());

    grid()->clickRow(rowOf("Beta"));
    // The id is kept so that, after the save, the test can check the grid is back on the same
    // record and not on a new one.
    const QString id = label("lbl_id_cat");
    type("edt_descr_cat", "zeta");
    dialogs.answer("S");
    press("btn_salva_cat");
    // A confirmed save releases the lock and returns the page to insert mode.
    EXPECT_FALSE(dm->bloccato(1));
    EXPECT_EQ(dm->t_cat.text("Categoria"), "Zeta"); // the grid sits on the saved record
    EXPECT_EQ(dm->t_cat.text("id"), id);
    EXPECT_EQ(select("select count(*) AS n from f05cat_materie").value(0, "n").toInt(), 3);
    EXPECT_EQ(label("lbl_sm_cat"), "...inserimento");
}

TEST_F(RecordPatternTest, AnswerNoWritesNothingAndKeepsTheLock)
{
    add("Alfa");
    grid()->clickRow(0);
    type("edt_descr_cat", "Omega");
    // Answering "N" leaves the table, the typed text and the lock as they were; the same holds for
    // the delete question that follows.
    dialogs.answer("N");
    press("btn_salva_cat");
    EXPECT_EQ(select("select descr_cat from f05cat_materie").value(0, "descr_cat").toString(), "Alfa");
    EXPECT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "Omega");
    EXPECT_TRUE(dm->bloccato(1));
    dialogs.answer("N");
    press("btn_del_cat");
    EXPECT_EQ(select("select count(*) AS n from f05cat_materie").value(0, "n").toInt(), 1);
    EXPECT_TRUE(dm->bloccato(1));
}

TEST_F(RecordPatternTest, LockHeldByAnotherWorkstation)
{
    add("Alfa");
    auto other = anotherWorkstation(dbPath);
    // Another connection to the same database file takes the lock on the category's id.
    ASSERT_TRUE(other->blocca(1, "f05cat_materie", select("select id from f05cat_materie").value(0, "id")));

    grid()->clickRow(0);
    EXPECT_EQ(dialogs.textsOf(DialogKind::PlainBox), QStringList{"Record bloccato da un altro utente!"});
    EXPECT_EQ(label("lbl_sm_cat"), "...inserimento");
    EXPECT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "");

    // Once the other workstation releases the lock, the same click loads the record without any
    // dialog.
    other->fine_blocco("1");
    dialogs.clear();
    grid()->clickRow(0);
    EXPECT_EQ(label("lbl_sm_cat"), "...modifica");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(RecordPatternTest, DeleteRefusedWhileInUseThenDone)
{
    // With nothing loaded, delete stops at a notice before asking anything.
    press("btn_del_cat");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare prima la categoria da eliminare!"});
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());

    add("Alfa");
    const QVariant id = select("select id from f05cat_materie").value(0, "id");
    // A subject pointing at the category makes the delete refused until the subject is removed.
    dm->query.run("INSERT INTO f04materie (sigla_mat, descr_mat, id_cat) VALUES ('INF', 'Informatica', ?)", {id});

    dialogs.clear();
    grid()->clickRow(0);
    press("btn_del_cat");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
              QStringList{"Categoria non eliminabile in quanto già associata a qualche materia!"});
    EXPECT_EQ(select("select count(*) AS n from f05cat_materie").value(0, "n").toInt(), 1);

    dm->query.run("DELETE FROM f04materie");
    dialogs.clear();
    dialogs.answer("S");
    // The record is still loaded from the earlier click, so this delete goes straight to the
    // question.
    press("btn_del_cat");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi ELIMINAZIONE?"});
    EXPECT_EQ(select("select count(*) AS n from f05cat_materie").value(0, "n").toInt(), 0);
    EXPECT_EQ(dm->t_cat.recordCount(), 0);
    EXPECT_EQ(label("lbl_sm_cat"), "...inserimento");
}

TEST_F(RecordPatternTest, EmptyGridClickDoesNothing)
{
    // Row 0 of an empty grid loads nothing and takes no lock.
    grid()->clickRow(0);
    EXPECT_EQ(label("lbl_sm_cat"), "...inserimento");
    EXPECT_FALSE(dm->bloccato(1));
}

TEST_F(RecordPatternTest, HostileTextIsStoredAsTyped)
{
    // A single quote, text shaped like an SQL statement, double quotes and a backslash; each is
    // expected back exactly as typed, with only the first letter capitalised.
    const QString texts[] = {"l'ora dell'aula", "x'); DROP TABLE f05cat_materie; --", "\"virgolette\" e \\"};
    for (const QString &t : texts) {
        add(t);
        // toUpper leaves the leading '"' unchanged, so the third text is located as typed.
        EXPECT_TRUE(dm->t_cat.locate("Categoria", t.left(1).toUpper() + t.mid(1))) << t.toStdString();
    }
    EXPECT_EQ(select("select count(*) AS n from f05cat_materie").value(0, "n").toInt(), 3);
}

} // namespace
