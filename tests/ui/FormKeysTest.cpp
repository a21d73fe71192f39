// The keyboard on the master-data form: Enter and Esc never press or close
// anything by accident, moving the list's row with the keys loads that row
// under the lock, Tab goes down each column of fields, the organisation's
// placeholder texts are replaced by typing, and the form opens maximised.

#include "CategoriePage.h"
#include "DatasetGrid.h"
#include "DocentiPage.h"
#include "EntePage.h"
#include "Modal.h"
#include "StrutturePage.h"
#include "TablesFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>

namespace {

class FormKeysTest : public TablesFixture {
protected:
    // A key as the user presses it in a widget: what the widget leaves
    // unused goes up to its form.
    static void key(QWidget *w, int k)
    {
        // The press and the release are both sent with sendEvent, which delivers each one before
        // returning, so whatever the key does has already happened when key() returns and the
        // caller can check it at once.
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    void openEnte()
    {
        // Page 0 is the organisation page. Its record is loaded with carica_ente before the page
        // is shown, so the fields hold the stored values and not leftovers.
        frm_tabelle->page<EntePage>()->carica_ente();
        frm_tabelle->mostra_pagina(0);
        showModal(frm_tabelle);
    }
    void run(const QString &sql)
    {
        // The query is closed after each statement, so the next statement or select run through it
        // starts fresh.
        dm->query.run(sql);
        dm->query.close();
    }
    QVariant categoryId(const QString &name)
    {
        // When the description matches no row, this returns an invalid QVariant. The delete check
        // further down relies on that to tell a removed category from one that is still there.
        const fb::Rows rows = select("select id from f05cat_materie where descr_cat=?", {name});
        return rows.rowCount() ? rows.value(0, "id") : QVariant();
    }
};

// One page to try. index is the page number given to openPage, with 0 meaning the organisation
// page; field names the line edit typed into; modeLabel names the label that shows the page's
// mode.
struct PageCase {
    const char *name;
    int index;
    const char *field;
    const char *modeLabel; // empty: the page has no record pattern
};

TEST_F(FormKeysTest, EnterAndEscInAFieldPressNothingAndCloseNothing)
{
    // One row in each of the three lists, so every page with a list has a row 0 to click and load
    // for editing.
    run("INSERT INTO f05cat_materie (descr_cat) VALUES ('Informatica')");
    run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura, ore) VALUES ('Rossi', 'Mario', 'Docente', 'N')");
    run("INSERT INTO f02strutture (sigla_lab, descr_lab_a) VALUES ('A1', 'Aula uno')");
    const PageCase cases[] = {
        {"categories", 1, "edt_descr_cat", "lbl_sm_cat"},
        {"trainers", 9, "edt_nome_doc", "lbl_sm_doc"},
        {"rooms", 10, "edt_pr_lab", "lbl_sm_str"},
        {"organisation", 0, "edt_wora", ""},
    };
    for (const PageCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The organisation page has no list to click, so it is opened and loaded through openEnte.
        if (c.index == 0) {
            openEnte();
        } else {
            // mid(7) drops the seven characters of "lbl_sm_", leaving the page's short name:
            // "lbl_sm_cat" gives "cat", so the grid clicked is "dbg_cat"; "lbl_sm_str" gives
            // "dbg_str".
            const QString shortName = QString::fromLatin1(c.modeLabel).mid(7);
            openPage(c.index);
            widget<DatasetGrid>("dbg_" + shortName)->clickRow(0); // a record loaded and being edited
            ASSERT_EQ(label(c.modeLabel), "...modifica");
        }
        auto *field = widget<QLineEdit>(c.field);
        // "12" differs from every loaded value, so a reload or a reset caused by Esc would show up
        // as a changed text.
        field->setText("12");
        // Dialogs raised while opening and loading the page are dropped here, so only those raised
        // by the keys below are counted.
        dialogs.clear();
        for (int k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            key(field, k);
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join('|').toStdString();
        EXPECT_TRUE(frm_tabelle->isVisible());
        EXPECT_EQ(field->text(), "12");
        // An empty modeLabel starts with the terminating zero, so the organisation case skips the
        // mode check.
        if (*c.modeLabel) {
            EXPECT_EQ(label(c.modeLabel), "...modifica");
        }
        // The form is hidden so the next case opens it from a hidden state, as a user would.
        frm_tabelle->hide();
    }
    // The category still reads "Informatica": none of the Enter presses saved the "12" typed into
    // its field.
    EXPECT_EQ(select("select descr_cat from f05cat_materie").value(0, "descr_cat").toString(), "Informatica");
}

TEST_F(FormKeysTest, EscClosesTheSearchPanelAndThePickSheetFirst)
{
    run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura, ore) VALUES ('Rossi', 'Mario', 'Docente', 'N')");
    run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura, ore) VALUES ('Bianchi', 'Anna', 'Tutor', 'N')");
    openPage(9);
    // AdvGlowButton24 opens the search panel, as the assertion that follows checks.
    press("AdvGlowButton24");
    auto *panel = widget("pnl_cerca");
    ASSERT_TRUE(panel->isVisible());
    type("edt_cosa", "ross");
    key(widget("edt_cosa"), Qt::Key_Return);
    // Of the two trainers, only Rossi contains "ross", so the list narrows to one row.
    EXPECT_EQ(dm->t_doc.recordCount(), 1) << "Enter in the search field searches";
    key(widget("edt_cosa"), Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(dm->t_doc.recordCount(), 2) << "closing the search gives the whole list back";
    // With the panel already closed, the next Esc in a field must leave the form open.
    key(widget("edt_cogn_doc"), Qt::Key_Escape);
    EXPECT_TRUE(frm_tabelle->isVisible());
    frm_tabelle->hide();

    // One agency, so the pick sheet's list has a current row that Enter can pick.
    run("INSERT INTO f06agenzie (denom, local) VALUES ('Comune di Roma', 'Roma')");
    openPage(10);
    auto *sheet = widget<QTabWidget>("pgc_str");
    widget<QToolButton>("SpeedButton7")->click();
    ASSERT_TRUE(sheet->isVisible());
    key(widget("edt_descr_lab_a"), Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(widget<QLineEdit>("edt_ente_lab")->text(), "") << "Esc picks nothing";
    EXPECT_TRUE(frm_tabelle->isVisible());

    // Enter on the sheet's list picks its current row.
    widget<QToolButton>("SpeedButton7")->click();
    // The sheet's list holds a single agency, so its current row is "Comune di Roma", and that
    // text lands in edt_ente_lab.
    key(widget("dbg_age_str"), Qt::Key_Return);
    EXPECT_EQ(widget<QLineEdit>("edt_ente_lab")->text(), "Comune di Roma");
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(FormKeysTest, KeyboardRowMovesLoadTheHighlightedRowUnderTheLock)
{
    // The three descriptions are bound as parameters; the assertion below expects row 0 of the
    // list to be Alfa.
    for (const char *c : {"Alfa", "Beta", "Gamma"})
        dm->query.run("INSERT INTO f05cat_materie (descr_cat) VALUES (?)", {c});
    dm->query.close();
    openPage(1);
    auto *grid = widget<DatasetGrid>("dbg_cat");
    grid->clickRow(0);
    ASSERT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "Alfa");

    // Each Down loads the next row into the fields. The id label must match the database id, and
    // the page must stay in edit mode while dm->bloccato(1) holds.
    key(grid, Qt::Key_Down);
    EXPECT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "Beta");
    EXPECT_EQ(label("lbl_id_cat"), categoryId("Beta").toString());
    EXPECT_EQ(label("lbl_sm_cat"), "...modifica");
    EXPECT_TRUE(dm->bloccato(1));
    key(grid, Qt::Key_Down);
    EXPECT_EQ(widget<QLineEdit>("edt_descr_cat")->text(), "Gamma");
    // Up from Gamma lands on Beta, so the delete below must remove Beta.
    key(grid, Qt::Key_Up);

    // What is highlighted is what is deleted; the question defaults to "No".
    dialogs.clear();
    // The answer "S" confirms the deletion, even though the question's default is "No".
    dialogs.answer("S");
    press("btn_del_cat");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, "Confermi ELIMINAZIONE?");
    EXPECT_EQ(dialogs.shown[0].defaultAnswer, DefaultAnswer::No);
    EXPECT_FALSE(categoryId("Beta").isValid());
    EXPECT_TRUE(categoryId("Alfa").isValid());
    EXPECT_TRUE(categoryId("Gamma").isValid());
}

// The focusable widgets in Tab order from `first`, named by their object
// name (a nameless part of a field by its field's name).
QStringList tabOrderFrom(QWidget *first, int count)
{
    QStringList names;
    QWidget *w = first;
    // The walk follows nextInFocusChain and counts only widgets that take Tab focus and are both
    // enabled and visible. It stops once count names are collected, or when the chain comes back
    // round to first, so a chain shorter than count ends the loop instead of spinning.
    while (names.size() < count) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
            QString name = w->objectName();
            // Example: the nameless line edit inside mke_dnasc_doc is listed as
            // "mke_dnasc_doc/QLineEdit".
            if (name.isEmpty())
                name = w->parentWidget()->objectName() + '/' + w->metaObject()->className();
            names << name;
        }
        w = w->nextInFocusChain();
        if (w == first)
            break;
    }
    return names;
}

TEST_F(FormKeysTest, TabGoesDownTheLeftColumnThenDownTheRightOne)
{
    openPage(9);
    // The left column of fields comes first, then the right column, then the buttons, and the list
    // comes last.
    const QStringList expected = {
        "cmb_figura", "edt_cogn_doc", "edt_nome_doc", "edt_sigla_doc", "edt_lnasc_doc",
        "mke_dnasc_doc/QLineEdit", "edt_cofisc_doc", "cmb_ore", "edt_nome_sta",
        "SpeedButton36", "SpeedButton37",
        "edt_via_doc", "edt_lres_doc", "edt_pr_doc", "edt_cap_doc", "edt_tel_doc", "edt_fax_doc", "edt_email_doc",
        "edt_pec_doc", "edt_note_doc",
        "AdvGlowButton24", "AdvGlowButton22", "btn_salva_doc", "btn_pul_doc", "btn_del_doc", "btn_chiudi_doc",
        "dbg_doc",
    };
    // At most expected.size() names are collected, so widgets past the list do not matter, while a
    // chain that stops short makes the lists differ.
    EXPECT_EQ(tabOrderFrom(widget("cmb_figura"), int(expected.size())), expected);
    frm_tabelle->hide();

    openEnte();
    const QStringList organisation = {"edt_denom", "edt_indir", "edt_cofisc", "edt_tel", "edt_sito", "edt_pec",
                                      "edt_cap", "edt_wora", "edt_sigla", "edt_local", "edt_piva", "edt_fax",
                                      "edt_email", "edt_leg_rappr", "edt_pr"};
    EXPECT_EQ(tabOrderFrom(widget("edt_denom"), int(organisation.size())), organisation);
}

TEST_F(FormKeysTest, TypingReplacesTheOrganisationsPlaceholders)
{
    openEnte();
    auto *denom = widget<QLineEdit>("edt_denom");
    // The field opens holding the organisation's placeholder text.
    ASSERT_EQ(denom->text(), "...digitare la denominazione...");
    // The FocusIn is sent directly, with a mouse reason. processEvents then runs anything the
    // field posts in response before the selection is checked.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(denom, &in);
    QApplication::processEvents();
    EXPECT_EQ(denom->selectedText(), denom->text());
    // A click into the field that already has the focus selects it too.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, QPointF(5, 5), denom->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(denom, &click);
    }
    EXPECT_EQ(denom->selectedText(), denom->text());

    auto *fax = widget<QLineEdit>("edt_fax");
    // A real value with the cursor at 2: gaining the focus must leave nothing selected, so typing
    // edits the value instead of replacing it.
    fax->setText("06 1234");
    fax->setCursorPosition(2);
    QApplication::sendEvent(fax, &in);
    QApplication::processEvents();
    EXPECT_EQ(fax->selectedText(), "") << "a real value is edited, not replaced";
}

TEST_F(FormKeysTest, APageOpensWithTheFocusInItsFirstField)
{
    // The focus left on a button of the page seen before would press it
    // with the first blank typed.
    openPage(12);
    // The focus is left on a button of page 12 before that page is closed, to see whether it
    // carries over.
    widget("btn_salva_cor")->setFocus();
    press("btn_chiudi_cor");
    openPage(1);
    EXPECT_EQ(frm_tabelle->focusWidget(), widget("edt_descr_cat"));
    press("btn_chiudi_cat");
    openPage(9);
    EXPECT_EQ(frm_tabelle->focusWidget(), widget("cmb_figura"));
}

TEST_F(FormKeysTest, FormOpensMaximisedAtEveryShowing)
{
    openPage(1);
    EXPECT_TRUE(frm_tabelle->windowState() & Qt::WindowMaximized);
    // The window is made normal before it is closed, so the second check proves that maximising
    // happens again on every showing.
    frm_tabelle->showNormal();
    press("btn_chiudi_cat");
    ASSERT_FALSE(frm_tabelle->isVisible());
    openPage(1);
    EXPECT_TRUE(frm_tabelle->windowState() & Qt::WindowMaximized);
}

} // namespace
