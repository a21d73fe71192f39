// The organisation page: opening from the menu, the automatic slot times,
// the save that closes the form.

#include "EntePage.h"
#include "Modal.h"
#include "SlotTime.h"
#include "TablesFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace {

// Slot texts for the fixture's organisation row: twelve one-hour slots from 08:00 to 20:00, six in
// the morning and six in the afternoon.
const QStringList kDefaultSlots = {"08:00/09:00", "09:00/10:00", "10:00/11:00", "11:00/12:00",
                                   "12:00/13:00", "13:00/14:00", "14:00/15:00", "15:00/16:00",
                                   "16:00/17:00", "17:00/18:00", "18:00/19:00", "19:00/20:00"};

// Refusal shown by "Assegna ore" when the afternoon start is fewer than six whole hours after the
// morning start.
const QString kSixHours =
    QStringLiteral("Le ore del pomeriggio devono cominciare almeno 6 ore dopo quelle della mattina!");

class EntePageTest : public TablesFixture {
protected:
    // Every test begins with the page loaded and shown exactly as the menu entry does it.
    void SetUp() override { open(); }

    // As the "Ente Gestore" entry: fill the page, show page 0.
    void open()
    {
        // The row is loaded into the fields before the page is shown and made modal, so the first
        // thing visible is the stored data.
        frm_tabelle->page<EntePage>()->carica_ente();
        frm_tabelle->mostra_pagina(0);
        showModal(frm_tabelle);
    }
    QString text(const QString &field) const { return widget<QLineEdit>(field)->text(); }
    QComboBox *combo(const QString &name) const { return widget<QComboBox>(name); }
    // Index n-1 of the result is slot n, read from edt_ora1 to edt_ora12.
    QStringList slotTexts() const
    {
        QStringList s;
        for (int n = 1; n <= 12; ++n)
            s << text(QStringLiteral("edt_ora%1").arg(n));
        return s;
    }
    void setSlots(const QString &value)
    {
        for (int n = 1; n <= 12; ++n)
            type(QStringLiteral("edt_ora%1").arg(n), value);
    }
    // The stored row, column by column, as text.
    QStringList storedRow()
    {
        const fb::Rows rows = select("select * from f01ente");
        QStringList values;
        for (int c = 0; c < rows.columnCount(); ++c)
            values << rows.value(0, c).toString();
        return values;
    }
    QString stored(const QString &column)
    {
        // The column name is concatenated into the SQL, so only the fixed column names the tests
        // pass belong here.
        return select("select " + column + " AS v from f01ente").value(0, "v").toString();
    }
};

TEST_F(EntePageTest, OpeningFillsTheFieldsFromTheRow)
{
    EXPECT_EQ(label("lbl_titolo_tab"), "Ente Gestore");
    EXPECT_EQ(text("edt_denom"), "...digitare la denominazione...");
    EXPECT_EQ(text("edt_local"), "...digitare la località...");
    EXPECT_EQ(text("edt_wora"), "100");
    EXPECT_EQ(slotTexts(), kDefaultSlots);
    EXPECT_EQ(combo("cmb_amora")->currentText(), "08:00");
    EXPECT_EQ(combo("cmb_pmora")->currentText(), "14:00");

    // the start combos follow slots 1 and 7
    dm->query.run("UPDATE f01ente SET ora1='09:00/10:00', ora7='15:30/16:30', sigla=null");
    type("edt_sigla", "typed before");
    open();
    EXPECT_EQ(combo("cmb_amora")->currentText(), "09:00");
    EXPECT_EQ(combo("cmb_pmora")->currentText(), "15:30");
    EXPECT_EQ(text("edt_sigla"), ""); // a null column leaves its field empty

    // an empty slot 1 leaves the morning start as it was; every field is emptied first
    combo("cmb_amora")->setEditText("08:30");
    type("edt_hora", "7");
    dm->query.run("UPDATE f01ente SET ora1=null");
    open();
    EXPECT_EQ(text("edt_ora1"), "");
    EXPECT_EQ(text("edt_hora"), "");
    EXPECT_EQ(combo("cmb_amora")->currentText(), "08:30");
    EXPECT_EQ(combo("cmb_pmora")->currentText(), "15:30");
}

struct SlotCase {
    const char *name;
    const char *morning;
    const char *afternoon;
    QStringList times; // empty: refused with the six-hour notice
};

// Slots 1–6 follow the morning start and slots 7–12 the afternoon start, one hour each. Only the
// hours are compared: 08:30 and 14:00 give 14 − 8 = 6 and are accepted, while 09:00 and 14:30 give
// 5 and are refused.
TEST_F(EntePageTest, AssegnaOre)
{
    const SlotCase cases[] = {
        {"defaults", "08:00", "14:00", kDefaultSlots},
        {"half past",
         "08:30",
         "14:30",
         {"08:30/09:30", "09:30/10:30", "10:30/11:30", "11:30/12:30", "12:30/13:30", "13:30/14:30", "14:30/15:30",
          "15:30/16:30", "16:30/17:30", "17:30/18:30", "18:30/19:30", "19:30/20:30"}},
        {"only hours compared",
         "08:30",
         "14:00",
         {"08:30/09:30", "09:30/10:30", "10:30/11:30", "11:30/12:30", "12:30/13:30", "13:30/14:30", "14:00/15:00",
          "15:00/16:00", "16:00/17:00", "17:00/18:00", "18:00/19:00", "19:00/20:00"}},
        {"nine and two", "09:00", "14:00", {}},
        {"nine and half past two", "09:00", "14:30", {}},
        {"nine and three",
         "09:00",
         "15:00",
         {"09:00/10:00", "10:00/11:00", "11:00/12:00", "12:00/13:00", "13:00/14:00", "14:00/15:00", "15:00/16:00",
          "16:00/17:00", "17:00/18:00", "18:00/19:00", "19:00/20:00", "20:00/21:00"}},
        {"latest afternoon",
         "08:00",
         "16:00",
         {"08:00/09:00", "09:00/10:00", "10:00/11:00", "11:00/12:00", "12:00/13:00", "13:00/14:00", "16:00/17:00",
          "17:00/18:00", "18:00/19:00", "19:00/20:00", "20:00/21:00", "21:00/22:00"}},
    };
    const QStringList before = storedRow();
    for (const SlotCase &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        // Every slot is preset to a value no case produces, so a refusal is seen as slots left
        // untouched.
        setSlots("01:00/02:00");
        combo("cmb_amora")->setEditText(c.morning);
        combo("cmb_pmora")->setEditText(c.afternoon);
        dialogs.answer("S");
        press("btn_assegna_ore");
        if (c.times.isEmpty()) {
            EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{kSixHours});
            EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
            // A refusal comes before the question, so no confirmation is asked and no slot
            // changes.
            EXPECT_EQ(slotTexts(), QStringList(12, QStringLiteral("01:00/02:00")));
        } else {
            EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
            EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Assegnare le ore in automatico?"});
            EXPECT_EQ(slotTexts(), c.times);
        }
    }
    // "Assegna ore" only fills the fields; the stored row must match the one read before the
    // cases.
    EXPECT_EQ(storedRow(), before); // nothing is stored until "Salva"
}

TEST_F(EntePageTest, AssegnaOreStopsOnNoOrAStartThatIsNotANumber)
{
    setSlots("01:00/02:00");
    // Answering "N" leaves the slots as they were.
    dialogs.answer("N");
    press("btn_assegna_ore");
    EXPECT_EQ(slotTexts(), QStringList(12, QStringLiteral("01:00/02:00")));

    dialogs.clear();
    // A start that is not a number raises an error dialog before any question, and no slot is
    // changed.
    combo("cmb_amora")->setEditText("ab:00");
    press("btn_assegna_ore");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Error).size(), 1);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
    EXPECT_EQ(slotTexts(), QStringList(12, QStringLiteral("01:00/02:00")));
}

struct RefusedSave {
    const char *name;
    QList<QPair<QString, QString>> edits;
    QString notice;
};

// The checks run in a fixed order: mandatory fields, then all twelve slots, then the table width.
// The first failure is the only notice, so "mandatory data first" names Località although a slot
// and the width are also empty.
TEST_F(EntePageTest, SaveRefusals)
{
    const QString missing = "Dati obbligatori mancanti!\rManca: ";
    const QString hours = "Tutte le ore devono essere indicate!";
    const QString noWidth = "La larghezza della tabella \"Orario\" è obbligatoria!";
    const QString zeroWidth = "La larghezza della tabella \"Orario\" deve essere maggiore di zero (0)!";
    const RefusedSave cases[] = {
        {"no name", {{"edt_denom", ""}}, missing + "Denominazione"},
        {"no address", {{"edt_indir", ""}}, missing + "Indirizzo"},
        {"no place", {{"edt_local", ""}}, missing + "Località"},
        {"mandatory data first", {{"edt_local", ""}, {"edt_ora3", ""}, {"edt_wora", ""}}, missing + "Località"},
        {"no slot 5", {{"edt_ora5", ""}}, hours},
        {"no slot 12", {{"edt_ora12", ""}}, hours},
        {"slots before width", {{"edt_ora1", ""}, {"edt_wora", "0"}}, hours},
        {"no width", {{"edt_wora", ""}}, noWidth},
        {"width 0", {{"edt_wora", "0"}}, zeroWidth},
        {"width 000", {{"edt_wora", "000"}}, zeroWidth},
    };
    const QStringList before = storedRow();
    for (const RefusedSave &c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening reloads every field from the stored row, so edits from the previous case do
        // not carry over.
        open();
        dialogs.clear();
        for (const auto &[field, value] : c.edits)
            type(field, value);
        dialogs.answer("S");
        press("btn_salva");
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{c.notice});
        EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
        EXPECT_TRUE(frm_tabelle->isVisible());
        EXPECT_EQ(storedRow(), before);
    }
}

// A slot time is hh:mm/hh:mm with real times, the start before the end:
// the first that is not is refused, named, and gets the focus; one typed
// without its leading zeros is stored in the one form.
TEST_F(EntePageTest, SlotTimesMustReadAsTimes)
{
    // Slots are checked in order, so slot 3 is named although slot 9 is also unreadable; a slot
    // left empty is reported before any unreadable one.
    const struct {
        const char *name;
        QList<QPair<QString, QString>> edits;
        QString notice;
        const char *focus; // the field that gets the focus; null: not checked
    } cases[] = {
        {"out of the clock", {{"edt_ora2", "25:99/26:00"}}, invalidSlotTimeNotice(2, "25:99/26:00"), "edt_ora2"},
        {"no end", {{"edt_ora7", "18:30"}}, invalidSlotTimeNotice(7, "18:30"), "edt_ora7"},
        {"ending before it starts", {{"edt_ora12", "19:30/18:30"}}, invalidSlotTimeNotice(12, "19:30/18:30"),
         "edt_ora12"},
        {"the first of two, before the width", {{"edt_ora9", "1830"}, {"edt_ora3", "08:00/"}, {"edt_wora", ""}},
         invalidSlotTimeNotice(3, "08:00/"), "edt_ora3"},
        {"a missing slot first", {{"edt_ora3", "ore otto e"}, {"edt_ora5", ""}}, "Tutte le ore devono essere indicate!",
         nullptr},
    };
    const QStringList before = storedRow();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        dialogs.clear();
        for (const auto &[field, value] : c.edits)
            type(field, value);
        dialogs.answer("S");
        press("btn_salva");
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{c.notice});
        EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
        EXPECT_TRUE(frm_tabelle->isVisible());
        EXPECT_EQ(storedRow(), before);
        if (c.focus)
            EXPECT_EQ(frm_tabelle->focusWidget(), widget<QLineEdit>(c.focus));
    }

    // "8:30/9:30" passes the check and is stored padded as "08:30/09:30".
    open();
    dialogs.clear();
    type("edt_ora1", "8:30/9:30");
    type("edt_ora2", "09:30/10:30");
    dialogs.answer("S");
    press("btn_salva");
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    EXPECT_EQ(stored("ora1"), "08:30/09:30");
    EXPECT_EQ(stored("ora2"), "09:30/10:30");
}

// "N" to the confirmation keeps the form open with the typed name and writes nothing.
TEST_F(EntePageTest, AnswerNoKeepsTheFormAndTheTypedValues)
{
    const QStringList before = storedRow();
    type("edt_denom", "Ente Nuovo");
    dialogs.answer("N");
    press("btn_salva");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi operazione?"});
    EXPECT_TRUE(frm_tabelle->isVisible());
    EXPECT_EQ(text("edt_denom"), "Ente Nuovo");
    EXPECT_EQ(storedRow(), before);
}

TEST_F(EntePageTest, SaveStoresEveryFieldExactlyAndClosesTheForm)
{
    // the logo path is not on the page: it goes back as it was loaded
    dm->query.run("UPDATE f01ente SET path_logo=?", {"C:\\Quadrivo\\Loghi\\l'ente.bmp"});
    open();
    // Values with quotes, backslashes and SQL fragments must round-trip exactly; the row count
    // staying at 1 shows none of them was run as SQL.
    const QList<QPair<QString, QString>> typed = {
        {"denom", "Scuola \"L'Aquilone\"'); DELETE FROM f01ente; --"},
        {"sigla", "S.'A'"},
        {"indir", "Via dell'Orto, 3"},
        {"local", "Sant'Elpidio"},
        {"cofisc", "RSS'--MRA80A01"},
        {"piva", "01234567890"},
        {"tel", "0733' OR '1'='1"},
        {"fax", "0733/123456"},
        {"sito", "http://x.it/?a='b'"},
        {"email", "o'brien@x.it"},
        {"pec", "pec'@x.it"},
        {"leg_rappr", "D'Annunzio \\ Gabriele"},
        {"cap", "63811"},
        {"pr", "'F"},
        {"larghezza_ora", "250"},
    };
    // Only larghezza_ora has a widget not named "edt_" plus the column; every other column uses
    // that default.
    const QMap<QString, QString> fieldOf = {{"larghezza_ora", "edt_wora"}};
    for (const auto &[column, value] : typed)
        type(fieldOf.value(column, "edt_" + column), value);
    combo("cmb_amora")->setEditText("08:30");
    combo("cmb_pmora")->setEditText("14:30");
    dialogs.answer("S");
    // The slots generated for 08:30 and 14:30 are read back so the stored slots can be compared
    // with what the page showed.
    press("btn_assegna_ore");
    const QStringList times = slotTexts();

    dialogs.clear();
    dialogs.answer("S");
    press("btn_salva");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi operazione?"});
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    EXPECT_FALSE(frm_tabelle->isVisible());

    for (const auto &[column, value] : typed)
        EXPECT_EQ(stored(column), value) << column.toStdString();
    EXPECT_EQ(stored("path_logo"), "C:\\Quadrivo\\Loghi\\l'ente.bmp");
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(stored(QStringLiteral("ora%1").arg(n)), times.at(n - 1)) << n;
    // Saving updates the one organisation row and never adds another.
    EXPECT_EQ(select("select count(*) AS n from f01ente").value(0, "n").toInt(), 1);

    // and back into the page
    for (const auto &[column, value] : typed)
        type(fieldOf.value(column, "edt_" + column), "");
    open();
    for (const auto &[column, value] : typed)
        EXPECT_EQ(text(fieldOf.value(column, "edt_" + column)), value) << column.toStdString();
    EXPECT_EQ(text("edt_logo_ente"), "C:\\Quadrivo\\Loghi\\l'ente.bmp");
    EXPECT_EQ(slotTexts(), times);
}

TEST_F(EntePageTest, ChiudiClosesWithoutSavingOnNo)
{
    const QStringList before = storedRow();
    type("edt_denom", "Altro");
    // The close asks whether to save changes; "N" closes the form and leaves the row untouched.
    dialogs.answer("N"); // Salvare le modifiche?
    press("btn_chiudi");
    EXPECT_EQ(dialogs.textsOf(DialogKind::SaveChanges), QStringList{"Salvare le modifiche?"});
    EXPECT_FALSE(frm_tabelle->isVisible());
    EXPECT_EQ(storedRow(), before);
}

// Keys typed one by one, as the user does (a paste is held to the same filter).
void typeKeys(QLineEdit *edit, const QString &keys)
{
    for (QChar ch : keys) {
        // Each character goes in as its own KeyPress with the character as event text, so the
        // field's filter and length limit see every key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
    }
}

TEST_F(EntePageTest, KeyFiltersAndLengths)
{
    const struct {
        const char *field;
        const char *keys;
        const char *result;
    } cases[] = {
        {"edt_piva", "12a'3-45678901234", "12345678901"},
        {"edt_cap", "6x38 11", "63811"},
        {"edt_wora", "2a5 0 9", "250"},
        {"edt_ora1", "08:30/09-30 x", "08:30/0930"},
        {"edt_ora12", "19:00/20:00:00", "19:00/20:00"},
        {"edt_pr", "APX", "AP"},
        {"edt_denom", "L'ente", "L'ente"},
    };
    for (const auto &c : cases) {
        QLineEdit *e = widget<QLineEdit>(c.field);
        e->clear();
        typeKeys(e, c.keys);
        EXPECT_EQ(e->text(), c.result) << c.field;
    }
    EXPECT_EQ(combo("cmb_amora")->lineEdit()->maxLength(), 5);
    EXPECT_EQ(widget<QLineEdit>("edt_denom")->maxLength(), 120);
    EXPECT_EQ(widget<QLineEdit>("edt_logo_ente")->maxLength(), 200);
}

} // namespace
