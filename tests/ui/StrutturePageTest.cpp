// The rooms page: mandatory fields, codes that may repeat, the agencies
// sheet, the two in-use checks, every text field stored as typed.

#include "DatasetGrid.h"
#include "StrutturePage.h"
#include "TablesFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// Every test starts on the rooms page, which the fixture opens with openPage(10).
class StrutturePageTest : public TablesFixture {
protected:
    void SetUp() override { openPage(10); }

    // "S" is queued for the save confirmation. When a mandatory field is missing, a notice appears
    // instead and the answer stays queued, so callers clear the dialogs between cases.
    void add(const QString &descr, const QString &sigla)
    {
        type("edt_descr_lab_a", descr);
        type("edt_sigla_lab", sigla);
        dialogs.answer("S");
        press("btn_salva_str");
    }
    void load(const QVariant &id)
    {
        // The room is found in the t_str dataset by id and its grid row clicked. The "...modifica"
        // label proves the page switched to editing; the ASSERTs only return from the helper.
        ASSERT_TRUE(dm->t_str.locate("id", id));
        widget<DatasetGrid>("dbg_str")->clickRow(dm->t_str.currentRow());
        ASSERT_EQ(label("lbl_sm_str"), "...modifica");
    }
    int count() { return select("select count(*) AS n from f02strutture").value(0, "n").toInt(); }
    // isVisibleTo the page makes the check independent of whether the top-level window itself is
    // on screen.
    bool sheetShown() const { return widget("p_age_str")->isVisibleTo(widget("p_strutture")); }
};

TEST_F(StrutturePageTest, MandatoryFieldsAndRepeatedCodes)
{
    const struct {
        const char *descr, *sigla;
        bool saved;
        QString missing;
    } cases[] = {
        {"", "LAB1", false, "Descrizione Struttura / Aula"},
        {"Laboratorio", "", false, "Sigla"},
        {"laboratorio chimica", "lab1", true, {}},
        {"Aula magna", "Lab1", true, {}}, // two rooms may share a code
    };
    // expected counts the saved cases so far; the bool adds 0 or 1, giving 0, 0, 1, 2 over the
    // four cases.
    int expected = 0;
    for (const auto &c : cases) {
        dialogs.clear();
        press("btn_pul_str");
        add(c.descr, c.sigla);
        expected += c.saved;
        EXPECT_EQ(count(), expected) << c.descr;
        // A refused save names the missing field after "Manca: "; a saved room brings no notice at
        // all.
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
                  c.saved ? QStringList{} : QStringList{"Dati obbligatori mancanti!\rManca: " + c.missing})
            << c.descr;
    }
    // The two saved rows were typed as "lab1" and "Lab1", and this query finds two rows for
    // 'Lab1'.
    EXPECT_EQ(select("select count(*) AS n from f02strutture where sigla_lab='Lab1'").value(0, "n").toInt(), 2);
    // After a save the dataset is positioned on the room just saved, here the last case.
    EXPECT_EQ(dm->t_str.text("Descrizione_Struttura"), "Aula magna"); // positioned on the saved room
}

TEST_F(StrutturePageTest, OwnerTakenFromTheAgenciesByNameOnly)
{
    dm->query.run("INSERT INTO f06agenzie (denom, local) VALUES ('Comune di Roma', 'Roma')");
    dm->query.run("INSERT INTO f06agenzie (denom, local) VALUES ('Azienda Agricola', 'Rieti')");
    // The agencies sheet starts hidden and SpeedButton7 opens it.
    EXPECT_FALSE(sheetShown());
    widget<QToolButton>("SpeedButton7")->click();
    EXPECT_TRUE(sheetShown());
    ASSERT_EQ(dm->t_age.recordCount(), 2);
    // The first listed agency is the one inserted second, so the sheet does not list in insertion
    // order.
    EXPECT_EQ(dm->t_age.text("Denominazione"), "Azienda Agricola");
    // Row 1 is the second agency, "Comune di Roma". Choosing it closes the sheet and copies only
    // its name into the owner field.
    widget<DatasetGrid>("dbg_age_str")->clickRow(1);
    EXPECT_FALSE(sheetShown());
    EXPECT_EQ(widget<QLineEdit>("edt_ente_lab")->text(), "Comune di Roma");
    EXPECT_EQ(widget<QLineEdit>("edt_luogo_lab")->text(), ""); // only the name is taken

    add("Sala consiliare", "SC");
    dm->query.run("UPDATE f06agenzie SET denom='Roma Capitale' WHERE denom='Comune di Roma'");
    // The owner's name is stored as text in the room, so renaming the agency afterwards leaves the
    // room's owner as it was saved.
    EXPECT_EQ(select("select ente_lab from f02strutture").value(0, "ente_lab").toString(), "Comune di Roma");

    widget<QToolButton>("SpeedButton7")->click();
    press("btn_pul_str");
    // Clearing the form also hides an open agencies sheet.
    EXPECT_FALSE(sheetShown());
}

TEST_F(StrutturePageTest, DeleteRefusedWhileOccupiedOrInTheTimetable)
{
    const QString occupied = "Struttura non eliminabile in quanto già associata in qualche occupazione!";
    const QString inTimetable = "Struttura/Aula non eliminabile in quanto già associata a qualche Ora!";
    const struct {
        const char *name;
        QStringList inserts; // ? is the room's id
        QString notice;      // empty: the room is deleted
    } cases[] = {
        {"occupied and in the timetable",
         {"INSERT INTO f03occ_stru (id_lab, giorno) VALUES (?, 'lunedì')",
          "INSERT INTO f20orario (data, id_cor, h3_id_str) VALUES ('2024-03-04', 1, ?)"},
         occupied},
        {"slot 12 of a day", {"INSERT INTO f20orario (data, id_cor, h12_id_str) VALUES ('2024-03-04', 1, ?)"},
         inTimetable},
        {"free", {"INSERT INTO f20orario (data, id_cor, h1_id_mat, h1_id_doc) VALUES ('2024-03-04', 1, ?, ?)"},
         {}},
    };
    // With no room loaded, delete refuses before asking anything.
    press("btn_del_str");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare prima la struttura da eliminare!"});

    // Each case saves one room, links it through its rows, loads it and tries to delete it. The
    // occupancy check wins over the timetable check when both apply.
    for (const auto &c : cases) {
        add("Laboratorio", "LAB");
        const QVariant id = select("select id from f02strutture").value(0, "id");
        for (const QString &sql : c.inserts)
            dm->query.run(sql, QVariantList(sql.count('?'), id));
        load(id);
        dialogs.clear();
        dialogs.answer("S");
        press("btn_del_str");
        // In the free case the id sits only in subject and teacher columns, not in a room column,
        // so the delete is confirmed and goes through.
        if (c.notice.isEmpty()) {
            EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi ELIMINAZIONE?"}) << c.name;
            EXPECT_EQ(count(), 0) << c.name;
            EXPECT_EQ(label("lbl_sm_str"), "...inserimento");
        } else {
            EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{c.notice}) << c.name;
            EXPECT_EQ(count(), 1) << c.name;
        }
        dialogs.clear();
        press("btn_pul_str");
        // Rows of all three tables are removed and t_str reopened, so the next case starts with an
        // empty table and a fresh dataset.
        for (const char *t : {"f03occ_stru", "f20orario", "f02strutture"})
            dm->query.run(QString("DELETE FROM ") + t);
        dm->t_str.close();
        dm->t_str.open();
    }
}

TEST_F(StrutturePageTest, EveryTextFieldStoredAndLoadedAsTyped)
{
    // The text mixes quotes, a statement separator, a comment marker, a backslash and accented
    // letters.
    const QString hostile = "'); DELETE FROM f02strutture; -- \"l'aula\" \\ òàè";
    const QStringList fields = {"edt_descr_lab_a", "edt_sigla_lab", "edt_descr_lab_b", "edt_ente_lab",
                                "edt_luogo_lab",   "edt_indir_lab", "edt_pr_lab",      "edt_tel_lab",
                                "edt_fax_lab",     "edt_email_lab", "edt_pec_lab",     "edt_refer_lab",
                                "edt_dotaz_lab",   "edt_att_did_lab"};
    QMap<QString, QString> typed;
    for (const QString &f : fields) {
        auto *edit = widget<QLineEdit>(f);
        // Each field gets the text cut to its own maxLength, and typed records what the edit
        // actually holds.
        edit->setText(hostile.left(edit->maxLength()));
        typed[f] = edit->text();
    }
    // Key events go through the field's own input handling; "0a1'2;34" keeps only its digits and
    // gives "01234".
    for (QChar ch : QString("0a1'2;34")) { // typed key by key
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget("edt_cap_lab"), &key);
    }
    EXPECT_EQ(widget<QLineEdit>("edt_cap_lab")->text(), "01234"); // digits only
    dialogs.answer("S");
    press("btn_salva_str");
    ASSERT_EQ(count(), 1);

    // Reloading the saved room must give back every field exactly as it was held before saving.
    load(select("select id from f02strutture").value(0, "id"));
    for (const QString &f : fields)
        EXPECT_EQ(widget<QLineEdit>(f)->text(), typed[f]) << f.toStdString();
    EXPECT_EQ(widget<QLineEdit>("edt_cap_lab")->text(), "01234");
}

TEST_F(StrutturePageTest, LongestTextsFitTheirColumns)
{
    const QStringList fields = {"edt_descr_lab_a", "edt_sigla_lab", "edt_descr_lab_b", "edt_ente_lab",
                                "edt_luogo_lab",   "edt_indir_lab", "edt_pr_lab",      "edt_tel_lab",
                                "edt_fax_lab",     "edt_email_lab", "edt_pec_lab",     "edt_refer_lab",
                                "edt_dotaz_lab",   "edt_att_did_lab"};
    // 301 non-ASCII characters, each more than one byte in UTF-8, longer than any field's
    // maxLength.
    const QString longText = "È" + QString(300, QChar(0xE8));
    for (const QString &f : fields)
        type(f, longText); // cut at the field's length
    type("edt_cap_lab", "123456789");
    dialogs.answer("S");
    press("btn_salva_str");
    // No notice may appear on save; on failure every dialog text is printed joined by '|'.
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join('|').toStdString();
    ASSERT_EQ(count(), 1);
    load(select("select id from f02strutture").value(0, "id"));
    for (const QString &f : fields) {
        auto *edit = widget<QLineEdit>(f);
        EXPECT_EQ(edit->text(), longText.left(edit->maxLength())) << f.toStdString();
    }
    // Nine typed digits come back as five, the postcode field's limit.
    EXPECT_EQ(widget<QLineEdit>("edt_cap_lab")->text(), "12345");
}

} // namespace
