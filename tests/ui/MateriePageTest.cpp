// The subjects page: its code unique in any letter case, the categories
// sheet, the list order, the tables that still use a subject.

#include "DatasetGrid.h"
#include "MateriePage.h"
#include "TablesFixture.h"

#include <QRadioButton>
#include <QToolButton>

namespace {

// Fixture for the subjects page. It is page 7, the one the Materie1 menu entry opens in MenuTest.
// The helpers drive the page through its own buttons and grids, so the page's handlers run as they
// would for a user.
class MateriePageTest : public TablesFixture {
protected:
    // The two categories go in reverse alphabetical order. The sheet's sorting then shows: "Base"
    // is listed first although it was inserted second.
    void SetUp() override
    {
        dm->query.run("INSERT INTO f05cat_materie (descr_cat) VALUES ('Tecnica')");
        dm->query.run("INSERT INTO f05cat_materie (descr_cat) VALUES ('Base')");
        openPage(7);
    }
    // Picks a category from the sheet as the user does.
    void pickCategory(const QString &name)
    {
        // The row is found by locating the name in t_cat and then clicking that row in the grid.
        // This makes the page's pick handler fill the category fields, instead of the test setting
        // them.
        widget<QToolButton>("sbt_cat")->click();
        ASSERT_TRUE(dm->t_cat.locate("Categoria", name));
        widget<DatasetGrid>("dbg_04cat")->clickRow(dm->t_cat.currentRow());
    }
    // An empty category skips the sheet and leaves the field blank, which lets a case trigger the
    // missing-category notice. An empty maxh is typed as an empty field and is stored as null.
    void add(const QString &descr, const QString &sigla, const QString &category, const QString &maxh = {})
    {
        type("edt_descr_mat", descr);
        type("edt_sigla_mat", sigla);
        type("edt_maxh", maxh);
        if (!category.isEmpty())
            pickCategory(category);
        // The "S" is queued before the press because the save asks its confirmation during the
        // press itself.
        dialogs.answer("S");
        press("btn_salva_mat");
    }
    void load(const QString &sigla)
    {
        ASSERT_TRUE(dm->t_mat.locate("Sigla", sigla));
        widget<DatasetGrid>("dbg_mat")->clickRow(dm->t_mat.currentRow());
    }
    // Counts rows in the table itself, not in the page's list dataset, so a refused save is seen
    // even if the list still shows something.
    int count() { return select("select count(*) AS n from f04materie").value(0, "n").toInt(); }
    // isVisibleTo is taken against the page widget, so the result reflects the sheet's own
    // visibility even when the window is not on screen.
    bool sheetShown() const { return widget("p_04cat")->isVisibleTo(widget("p_materie")); }
};

TEST_F(MateriePageTest, CategorySheetPicksAndClears)
{
    EXPECT_FALSE(sheetShown());
    widget<QToolButton>("sbt_cat")->click();
    EXPECT_TRUE(sheetShown());
    // Both categories inserted in SetUp are listed.
    EXPECT_EQ(dm->t_cat.recordCount(), 2);
    EXPECT_EQ(dm->t_cat.text("Categoria"), "Base"); // ordered by name

    // With the name order, row 1 is "Tecnica".
    widget<DatasetGrid>("dbg_04cat")->clickRow(1);
    EXPECT_FALSE(sheetShown());
    EXPECT_EQ(widget<QLineEdit>("edt_descr_cat04")->text(), "Tecnica");
    // The hidden label carries the picked category's id; it is compared with the id read straight
    // from the table.
    EXPECT_EQ(label("lbl_id_cat04"), select("select id from f05cat_materie where descr_cat='Tecnica'").value(0, "id").toString());
    // Read-only, so the category can change only through the sheet or the clear button below.
    EXPECT_TRUE(widget<QLineEdit>("edt_descr_cat04")->isReadOnly());

    // SpeedButton3 empties both the shown name and the id label.
    widget<QToolButton>("SpeedButton3")->click();
    EXPECT_EQ(widget<QLineEdit>("edt_descr_cat04")->text(), "");
    EXPECT_EQ(label("lbl_id_cat04"), "");

    // The sheet is opened again, to check that the page's clear button also hides it.
    widget<QToolButton>("sbt_cat")->click();
    press("btn_pul_mat");
    EXPECT_FALSE(sheetShown());
}

TEST_F(MateriePageTest, SaveWritesCategoryLimitAndCapitals)
{
    // Everything is typed in lower case. The stored text comes back capitalised: "mat" becomes
    // "Mat" and "matematica" becomes "Matematica".
    add("matematica", "mat", "Tecnica", "3");
    add("fisica", "fis", "Base");
    // The join checks that the stored id_cat points at the picked category. Ordering by code puts
    // "Fis" in row 0 and "Mat" in row 1.
    const fb::Rows rows =
        select("select sigla_mat, descr_mat, maxh, descr_cat from f04materie join f05cat_materie c on c.id=id_cat "
               "order by sigla_mat");
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.value(0, "sigla_mat").toString(), "Fis");
    EXPECT_EQ(rows.value(0, "descr_mat").toString(), "Fisica");
    EXPECT_TRUE(rows.value(0, "maxh").isNull()); // empty limit is null
    EXPECT_EQ(rows.value(0, "descr_cat").toString(), "Base");
    EXPECT_EQ(rows.value(1, "maxh").toInt(), 3);
    EXPECT_EQ(rows.value(1, "descr_cat").toString(), "Tecnica");
    EXPECT_EQ(dm->t_mat.text("Materia"), "Fisica"); // positioned on the saved subject

    // Loading the first subject back fills every field from the stored row, including the limit
    // "3" and the category name. It also switches the mode label to edit.
    load("Mat");
    EXPECT_EQ(widget<QLineEdit>("edt_descr_mat")->text(), "Matematica");
    EXPECT_EQ(widget<QLineEdit>("edt_maxh")->text(), "3");
    EXPECT_EQ(widget<QLineEdit>("edt_descr_cat04")->text(), "Tecnica");
    EXPECT_EQ(label("lbl_sm_mat"), "...modifica");
}

TEST_F(MateriePageTest, MandatoryFieldsAndDuplicateCodes)
{
    // One stored subject. Every refused case below must leave the count at 1.
    add("Matematica", "MAT", "Tecnica");
    ASSERT_EQ(count(), 1);
    // Each case gives the inputs and the single notice expected. The first three each leave one
    // mandatory field empty. The last three reuse the stored code in three letter cases. "\r"
    // separates the lines of a notice.
    struct Case {
        const char *descr, *sigla, *category, *notice;
    } cases[] = {
        {"", "X", "Base", "Dati obbligatori mancanti!\rManca: Descrizione Materia"},
        {"Ottica", "X", "", "Dati obbligatori mancanti!\rManca: Descrizione Categoria"},
        {"Ottica", "", "Base", "Dati obbligatori mancanti!\rManca: Sigla Materia"},
        {"Ottica", "mat", "Base", "Sigla materia già esistente!"},
        {"Ottica", "Mat", "Base", "Sigla materia già esistente!"},
        {"Ottica", "MAT", "Base", "Sigla materia già esistente!"},
    };
    for (const Case &c : cases) {
        // Pending edits from the previous case are dropped before clearing, so each case starts
        // from an empty form.
        dropEdits();
        press("btn_pul_mat");
        dialogs.clear();
        add(c.descr, c.sigla, c.category);
        // The list must hold exactly that one text. The code is streamed to name the failing case.
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{c.notice}) << c.sigla;
        EXPECT_EQ(count(), 1) << c.sigla;
    }

    // the subject keeps its own code, in any case
    dropEdits();
    press("btn_pul_mat");
    // The stored subject is loaded in edit mode, so the duplicate check now faces its own code
    // typed in another case.
    load("MAT");
    type("edt_sigla_mat", "mat");
    dialogs.clear();
    dialogs.answer("S");
    press("btn_salva_mat");
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    // Saving with its own code in lower case raises no notice, and the stored code is capitalised
    // again to "Mat".
    EXPECT_EQ(select("select sigla_mat from f04materie").value(0, "sigla_mat").toString(), "Mat");
}

TEST_F(MateriePageTest, OrderButtons)
{
    // Names, codes and categories are picked so the three orders differ. By name: Algebra (C1),
    // Meccanica (B1), Zoologia (A1). By category: Base (A1) before Tecnica (B1, C1), ties by code.
    // By code: A1, B1, C1.
    add("Zoologia", "A1", "Base");
    add("Algebra", "C1", "Tecnica");
    add("Meccanica", "B1", "Tecnica");
    // Reads the Sigla column of every loaded row of t_mat in the dataset's current order.
    auto siglas = [] {
        QStringList s;
        for (int r = 0; r < dm->t_mat.recordCount(); ++r)
            s << dm->t_mat.rows().value(r, "Sigla").toString();
        return s;
    };
    const struct {
        const char *button;
        MateriePage::Ordine ordine;
        QStringList order;
    } cases[] = {
        {"rdb_ord_mat4", MateriePage::Ordine::Materia, {"C1", "B1", "A1"}},
        {"rdb_ord_cat4", MateriePage::Ordine::Categoria, {"A1", "B1", "C1"}},
        {"rdb_ord_sigla4", MateriePage::Ordine::Sigla, {"A1", "B1", "C1"}},
    };
    // The code order is the one checked when the page opens.
    EXPECT_TRUE(widget<QRadioButton>("rdb_ord_sigla4")->isChecked());
    for (const auto &c : cases) {
        widget<QRadioButton>(c.button)->click();
        EXPECT_EQ(siglas(), c.order) << c.button;
        // The page also reports the chosen order through ordineScelto. The Materie1 menu entry
        // builds t_mat's ORDER BY clause from the radio checked on this page (see
        // SubjectsListFollowsTheOrderChosenOnTheirPage).
        EXPECT_EQ(frm_tabelle->page<MateriePage>()->ordineScelto(), c.ordine) << c.button;
    }
}

TEST_F(MateriePageTest, DeleteListsTheTablesThatUseTheSubject)
{
    // Each referencing table follows head on its own line, as "- " and its name. The names appear
    // in the fixed order Moduli, Limitazioni Materie, Docenti/Materie, whichever of them apply.
    const QString head = "Materia non eliminabile in quanto già associata alle tabelle: \r";
    const struct {
        const char *name;
        QStringList inserts; // ? is the subject's id
        QString notice;      // empty: the subject is deleted
    } cases[] = {
        {"moduli e abbinamenti",
         {"INSERT INTO f16moduli (id_cor, id_mat, sigla_mod) VALUES (1, ?, 'M1')",
          "INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (1, ?, 1)"},
         head + "- Moduli\r- Docenti/Materie"},
        {"solo limitazioni", {"INSERT INTO f18limiti_mat (id_cor, id_mat, giorno) VALUES (1, ?, 'lunedì')"},
         head + "\r- Limitazioni Materie"},
        {"tutte",
         {"INSERT INTO f16moduli (id_cor, id_mat, sigla_mod) VALUES (1, ?, 'M1')",
          "INSERT INTO f18limiti_mat (id_cor, id_mat, giorno) VALUES (1, ?, 'lunedì')",
          "INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (1, ?, 1)"},
         head + "- Moduli\r- Limitazioni Materie\r- Docenti/Materie"},
        {"nessuna", {}, {}},
    };
    // With no subject loaded, delete only shows a notice and asks nothing.
    press("btn_del_mat");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare prima la materia da eliminare!"});

    for (const auto &c : cases) {
        // Each case adds the subject anew, because the previous case either deleted it or emptied
        // the tables at its end.
        add("Matematica", "MAT", "Base");
        const QVariant id = select("select id from f04materie").value(0, "id");
        for (const QString &sql : c.inserts)
            dm->query.run(sql, {id});
        load("MAT");
        dialogs.clear();
        dialogs.answer("S");
        press("btn_del_mat");
        if (c.notice.isEmpty()) {
            EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi ELIMINAZIONE?"}) << c.name;
            EXPECT_EQ(count(), 0) << c.name;
        } else {
            EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{c.notice}) << c.name;
            EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty()) << c.name;
            EXPECT_EQ(count(), 1) << c.name;
        }
        dialogs.clear();
        press("btn_pul_mat");
        // The rows that refer to the subject are removed before the subject itself.
        for (const char *t : {"f16moduli", "f18limiti_mat", "f08doc_mat", "f04materie"})
            dm->query.run(QString("DELETE FROM ") + t);
        // t_mat is reopened so its list matches the emptied table before the next case adds and
        // locates "MAT" again.
        dm->t_mat.close();
        dm->t_mat.open();
    }
}

} // namespace
