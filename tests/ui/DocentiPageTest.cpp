// The trainers page: defaults of the printed name and the code, "A"/"a",
// the date of birth, the contiguous-hours marker, the search button, the
// positioning after a save and the tables that still use a trainer.

#include "DatasetGrid.h"
#include "DocentiPage.h"
#include "MaskedDateEdit.h"
#include "TablesFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QImage>
#include <QToolButton>

namespace {

class DocentiPageTest : public TablesFixture {
protected:
    // SetUp runs before every TEST_F, so each test starts on the page opened by openPage(9) with
    // the fixture's tables as they are at that point.
    void SetUp() override { openPage(9); }

    // Sends a Tab-reason FocusIn straight to the named widget, so the page reacts as if the user
    // tabbed in; the widget does not really take the focus.
    void enter(const QString &field)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(widget(field), &in);
    }
    // The FocusOut goes to the line edit inside the MaskedDateEdit, not to the date widget itself;
    // the date test below expects the validity notice to follow this event.
    void leaveDate()
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(widget<MaskedDateEdit>("mke_dnasc_doc")->lineEdit(), &out);
    }
    // The combos are not editable, so setCurrentText only selects an existing item; an empty
    // figura after a clear leaves no selection, which the save reports as a missing "Figura".
    void fill(const QString &figura, const QString &cognome, const QString &nome)
    {
        widget<QComboBox>("cmb_figura")->setCurrentText(figura);
        type("edt_cogn_doc", cognome);
        type("edt_nome_doc", nome);
    }
    // The "S" answer is queued before the press because the confirmation is asked while the
    // button's handler runs.
    void save()
    {
        dialogs.answer("S");
        press("btn_salva_doc");
    }
    // ore defaults to "N", the value that leaves a trainer without the contiguous-hours marker.
    void add(const QString &cognome, const QString &nome, const QString &ore = "N")
    {
        fill("Docente", cognome, nome);
        widget<QComboBox>("cmb_ore")->setCurrentText(ore);
        save();
    }
    // Reads row 0 of the result, so it is only meaningful while the surname is unique among the
    // stored trainers.
    QVariant idOf(const QString &cognome)
    {
        return select("select id from f07docenti where cogn_doc=?", {cognome}).value(0, "id");
    }
    // A failed ASSERT here ends only this helper, not the calling test. Clicking the row loads the
    // trainer, and "...modifica" confirms the page is now editing rather than inserting.
    void load(const QVariant &id)
    {
        ASSERT_TRUE(dm->t_doc.locate("id", id));
        widget<DatasetGrid>("dbg_doc")->clickRow(dm->t_doc.currentRow());
        ASSERT_EQ(label("lbl_sm_doc"), "...modifica");
    }
    int count() { return select("select count(*) AS n from f07docenti").value(0, "n").toInt(); }
};

// Each case clears the page, fills it, saves, then reads back the newest row to check the defaults
// the save applied.
TEST_F(DocentiPageTest, PrintedNameAndCodeDefaults)
{
    // With 25-character inputs the stored surname and name keep all 25 characters, but the printed
    // name is 25 + 1 + 25 = 51 characters and is stored as 50, losing the last "n".
    const QString longSurname(25, 'c'), longName(25, 'n');
    const struct {
        const char *name;
        QString cognome, nome;
        bool enterFields;
        QString typedName; // typed into the printed name before entering it
        QString nominativo, sigla;
        QString savedCognome, savedNome;
    } cases[] = {
        // One default whether the printed name was entered or not.
        {"never entered", "rossi", "mario", false, "", "Rossi Mario", "", "Rossi", "Mario"},
        {"entered", "rossi", "mario", true, "", "Rossi Mario", "rm", "Rossi", "Mario"},
        {"entered after capitals", "Rossi", "Mario", true, "", "Rossi Mario", "RM", "Rossi", "Mario"},
        // Each word starts with a capital, the rest stays as typed.
        {"typed name kept", "Rossi", "Mario", true, "prof. Rossi", "Prof. Rossi", "RM", "Rossi", "Mario"},
        {"typed in lower case", "rossi", "mario", false, "rossi m.", "Rossi M.", "", "Rossi", "Mario"},
        {"typed in capitals", "Rossi", "Mario", false, "ROSSI M.", "ROSSI M.", "", "Rossi", "Mario"},
        {"compound names", "de luca", "anna maria", false, "", "De Luca Anna Maria", "", "De Luca", "Anna Maria"},
        {"apostrophe and hyphen", "d'amico-rossi", "gian-luca", false, "", "D'Amico-Rossi Gian-Luca", "",
         "D'Amico-Rossi", "Gian-Luca"},
        {"longest names", longSurname, longName, false, "", "C" + QString(24, 'c') + " " + "N" + QString(23, 'n'), "",
         "C" + QString(24, 'c'), "N" + QString(24, 'n')},
    };
    for (const auto &c : cases) {
        press("btn_pul_doc");
        fill("Docente", c.cognome, c.nome);
        type("edt_nome_sta", c.typedName);
        if (c.enterFields) {
            enter("edt_nome_sta");
            enter("edt_sigla_doc");
        }
        // Cleared before each save so the Notice check sees only this case's dialogs; an empty
        // Notice list means the save was accepted.
        dialogs.clear();
        save();
        EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << c.name;
        // The newest row is the one with the highest id, i.e. the trainer this case just saved.
        const fb::Rows row =
            select("select cogn_doc, nome_doc, nominativo, sigla, ore from f07docenti order by id desc rows 1");
        EXPECT_EQ(row.value(0, "cogn_doc").toString(), c.savedCognome) << c.name;
        EXPECT_EQ(row.value(0, "nome_doc").toString(), c.savedNome) << c.name;
        EXPECT_EQ(row.value(0, "nominativo").toString(), c.nominativo) << c.name;
        EXPECT_EQ(row.value(0, "sigla").toString(), c.sigla) << c.name;
        // The hours marker is never touched here, so it must come back as the "N" the clear button
        // sets.
        EXPECT_EQ(row.value(0, "ore").toString(), "N") << c.name;
    }
}

// A field that already holds text is left as typed when entered; the defaults apply only to empty
// fields.
TEST_F(DocentiPageTest, EnteringAFilledFieldKeepsIt)
{
    fill("Tutor", "Rossi", "Mario");
    type("edt_nome_sta", "Mario R.");
    type("edt_sigla_doc", "MR1");
    enter("edt_nome_sta");
    enter("edt_sigla_doc");
    EXPECT_EQ(widget<QLineEdit>("edt_nome_sta")->text(), "Mario R.");
    EXPECT_EQ(widget<QLineEdit>("edt_sigla_doc")->text(), "MR1");
}

// The two buttons rewrite the whole printed name, unlike the save default that only capitalises
// the first letter of each word.
TEST_F(DocentiPageTest, UpperAndLowerCaseButtons)
{
    type("edt_nome_sta", "De Rossi m.");
    widget<QToolButton>("SpeedButton36")->click();
    EXPECT_EQ(widget<QLineEdit>("edt_nome_sta")->text(), "DE ROSSI M.");
    widget<QToolButton>("SpeedButton37")->click();
    EXPECT_EQ(widget<QLineEdit>("edt_nome_sta")->text(), "de rossi m.");
    EXPECT_EQ(widget<QToolButton>("SpeedButton36")->toolTip(), "TUTTO MAIUSCOLO");
    EXPECT_EQ(widget<QToolButton>("SpeedButton37")->toolTip(), "tutto minuscolo");
}

// Each case leaves out exactly one mandatory field, and the notice names it after "\r"; no case
// may write a row.
TEST_F(DocentiPageTest, MandatoryFieldsAndClear)
{
    const struct {
        const char *figura, *cognome, *nome, *missing;
    } cases[] = {{"", "Rossi", "Mario", "Figura"}, {"Docente", "", "Mario", "Cognome"}, {"Tutor", "Rossi", "", "Nome"}};
    for (const auto &c : cases) {
        press("btn_pul_doc");
        fill(c.figura, c.cognome, c.nome);
        dialogs.clear();
        save();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
                  QStringList{QString("Dati obbligatori mancanti!\rManca: ") + c.missing});
    }
    EXPECT_EQ(count(), 0);

    // Sets every field the clear button must reset: hours back to "N", figure to no selection, and
    // the date to its empty mask.
    fill("Co-Docente", "Rossi", "Mario");
    widget<QComboBox>("cmb_ore")->setCurrentText("S");
    widget<MaskedDateEdit>("mke_dnasc_doc")->setText("01/02/1970");
    press("btn_pul_doc");
    EXPECT_EQ(widget<QComboBox>("cmb_ore")->currentText(), "N");
    EXPECT_EQ(widget<QComboBox>("cmb_figura")->currentIndex(), -1);
    EXPECT_EQ(widget<MaskedDateEdit>("mke_dnasc_doc")->text(), "  /  /    ");
    EXPECT_FALSE(widget<QComboBox>("cmb_figura")->isEditable());
    EXPECT_FALSE(widget<QComboBox>("cmb_ore")->isEditable());
}

// 31/02/1980 does not exist, so leaving the field shows a notice quoting the text and empties the
// mask; 29/02/1980 is a leap day and passes with no dialog at all.
TEST_F(DocentiPageTest, DateOfBirthCheckedOnLeavingAndStored)
{
    auto *date = widget<MaskedDateEdit>("mke_dnasc_doc");
    date->setText("31/02/1980");
    leaveDate();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"La data 31/02/1980 non è una data valida!"});
    EXPECT_EQ(date->text(), "  /  /    ");

    dialogs.clear();
    date->setText("29/02/1980");
    leaveDate();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    fill("Docente", "Rossi", "Mario");
    save();
    // Stored as a date, then shown again in dd/mm/yyyy form when the trainer is reloaded.
    EXPECT_EQ(select("select dnasc_doc from f07docenti").value(0, "dnasc_doc").toDate(), QDate(1980, 2, 29));
    load(idOf("Rossi"));
    EXPECT_EQ(date->text(), "29/02/1980");
}

TEST_F(DocentiPageTest, ListPositionedAfterSave)
{
    add("Rossi", "Mario");
    add("Bianchi", "Anna");
    // The save capitalises "rossi mario" to "Rossi Mario", so two rows carry identical names and
    // the positioning has to tell them apart.
    add("rossi", "mario"); // same names: saved again as a second trainer
    add("Verdi", "Luca");
    ASSERT_EQ(count(), 4);
    // after an insert: on the names, whatever their case
    add("Neri", "Carla");
    EXPECT_EQ(dm->t_doc.text("Cognome"), "Neri");

    // after an update: on the id, even when another row carries the same names
    const QVariant second = select("select max(id) AS id from f07docenti where cogn_doc='Rossi'").value(0, "id");
    load(second);
    type("edt_tel_doc", "0123");
    save();
    EXPECT_EQ(dm->t_doc.field("id"), second);
    // After an update the page goes back to insert mode.
    EXPECT_EQ(label("lbl_sm_doc"), "...inserimento");
}

TEST_F(DocentiPageTest, LoadFillsEveryField)
{
    // Written straight into the table with every column set, so each field's loading is checked
    // against a known value.
    dm->query.run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura, nominativo, sigla, lnasc_doc, dnasc_doc, "
                  "via_doc, lres_doc, prov_doc, cap_doc, cofisc_doc, tel_doc, fax_doc, email_doc, note, ore, pec_doc) "
                  "VALUES ('Rossi', 'Mario', 'Tutor', 'Rossi M.', 'RM', 'Roma', '1970-05-06', 'Via Po 1', 'Torino', "
                  "'TO', '10100', 'RSSMRA', '011', '012', 'm@x.it', 'Mattina', 'S', 'm@pec.it')");
    // Closing and reopening makes t_doc re-read the table and see the row inserted above.
    dm->t_doc.close();
    dm->t_doc.open();
    load(idOf("Rossi"));
    const QList<QPair<QString, QString>> expected = {
        {"edt_cogn_doc", "Rossi"},   {"edt_nome_doc", "Mario"},    {"edt_nome_sta", "Rossi M."},
        {"edt_sigla_doc", "RM"},     {"edt_lnasc_doc", "Roma"},    {"edt_via_doc", "Via Po 1"},
        {"edt_lres_doc", "Torino"},  {"edt_pr_doc", "TO"},         {"edt_cap_doc", "10100"},
        {"edt_cofisc_doc", "RSSMRA"}, {"edt_tel_doc", "011"},      {"edt_fax_doc", "012"},
        {"edt_email_doc", "m@x.it"}, {"edt_note_doc", "Mattina"}, {"edt_pec_doc", "m@pec.it"},
    };
    for (const auto &[field, text] : expected)
        EXPECT_EQ(widget<QLineEdit>(field)->text(), text) << field.toStdString();
    EXPECT_EQ(widget<QComboBox>("cmb_figura")->currentText(), "Tutor");
    EXPECT_EQ(widget<QComboBox>("cmb_ore")->currentText(), "S");
    EXPECT_EQ(widget<MaskedDateEdit>("mke_dnasc_doc")->text(), "06/05/1970");

    // saved back unchanged: every column as it was
    save();
    const fb::Rows row = select("select * from f07docenti");
    EXPECT_EQ(row.value(0, "nominativo").toString(), "Rossi M.");
    EXPECT_EQ(row.value(0, "pec_doc").toString(), "m@pec.it");
    EXPECT_EQ(row.value(0, "dnasc_doc").toDate(), QDate(1970, 5, 6));
    EXPECT_EQ(row.value(0, "ore").toString(), "S");
}

// Rows 1 and 3 have ore "S" and row 2 has "N"; only rows with "S" may show the marker in their
// vertical-header cell.
TEST_F(DocentiPageTest, ContiguousHoursMarkerInTheIndicatorCells)
{
    add("Alfa", "Uno", "S");
    add("Beta", "Due", "N");
    add("Gamma", "Tre", "S");
    auto *grid = widget<DatasetGrid>("dbg_doc");
    // Resizing and processing events lets the grid lay out and paint before the header is grabbed;
    // without this the image can be empty.
    grid->resize(800, 400);
    QHeaderView *header = grid->verticalHeader();
    QCoreApplication::processEvents();
    const QImage image = header->grab().toImage();
    const QColor marker(0x00, 0x80, 0x00);
    // True when any pixel in the row's header section is exactly the colour (0, 128, 0); the scan
    // covers the section's full height at its current viewport position.
    auto marked = [&](int row) {
        const int top = header->sectionViewportPosition(row);
        for (int y = top; y < top + header->sectionSize(row); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == marker)
                    return true;
        return false;
    };
    ASSERT_EQ(dm->t_doc.recordCount(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(marked(r), dm->t_doc.rows().value(r, "ore").toString() == "S") << r;
}

TEST_F(DocentiPageTest, SearchButtonOpensTheTrainersSearch)
{
    add("Rossi", "Mario");
    add("Bianchi", "Anna");
    // The panel must open labelled for trainers at a fixed position; the search text "bian" leaves
    // only the Bianchi trainer in the list.
    press("AdvGlowButton24");
    EXPECT_TRUE(widget("pnl_cerca")->isVisible());
    EXPECT_EQ(label("lbl_cosa"), "Docente");
    EXPECT_EQ(widget("pnl_cerca")->pos(), QPoint(696, 104));
    type("edt_cosa", "bian");
    press("btn_avvia_cerca");
    EXPECT_EQ(dm->t_doc.recordCount(), 1);
}

// A slot row references Rossi's id together with his printed name as text.
TEST_F(DocentiPageTest, PrintedNameCarriedEvenWhenASearchMovedTheList)
{
    add("Rossi", "Mario");
    add("Bianchi", "Luca");
    const QVariant rossi = idOf("Rossi");
    dm->query.run("INSERT INTO f20orario (data, id_cor, h4_id_tut, h4_de_tut) VALUES ('2024-03-04', 1, ?, 'Rossi Mario')",
                  {rossi});
    load(rossi);
    // the search leaves the list on another trainer, whose printed name is the new one
    press("AdvGlowButton24");
    type("edt_cosa", "bianchi");
    press("btn_avvia_cerca");
    // The list now shows Bianchi, whose stored printed name equals the text typed below. The
    // change is still flagged and carried into Rossi's slot row, so the comparison is made against
    // the loaded trainer, not the list row.
    ASSERT_EQ(dm->t_doc.text("nominativo"), "Bianchi Luca");
    type("edt_nome_sta", "Bianchi Luca");
    save();
    EXPECT_EQ(frm_tabelle->sigla_cambiata, "S");
    EXPECT_EQ(select("select h4_de_tut from f20orario").value(0, "h4_de_tut").toString(), "Bianchi Luca");
}

// Each case adds one trainer, links it from some tables, and tries to delete it; the notice lists
// the linked tables in a fixed order, one per line after "\r".
TEST_F(DocentiPageTest, DeleteListsTheTablesThatUseTheTrainer)
{
    const QString head = "Formatore non eliminabile in quanto già associato alle tabelle:\r";
    const struct {
        const char *name;
        QStringList inserts; // ? is the trainer's id
        QString notice;      // empty: the trainer is deleted
    } cases[] = {
        {"ripartizioni", {"INSERT INTO f13rip_ud (id_uni, id_doc) VALUES (1, ?)"},
         head + "- Ripartizioni Unità Didattiche"},
        {"only co-teacher of one slot", {"INSERT INTO f20orario (data, id_cor, h7_id_codoc) VALUES ('2024-03-04', 1, ?)"},
         head + "\r- Orario"},
        {"pairs and tutor of the last slot",
         {"INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (?, 1, 1)",
          "INSERT INTO f20orario (data, id_cor, h12_id_tut) VALUES ('2024-03-04', 1, ?)"},
         head + "\r- Docenti/Materie\r- Orario"},
        {"everywhere",
         {"INSERT INTO f13rip_ud (id_uni, id_doc) VALUES (1, ?)",
          "INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (?, 1, 1)",
          "INSERT INTO f09stato_doc (id_doc, giorno) VALUES (?, 'lunedì')",
          "INSERT INTO f20orario (data, id_cor, h1_id_tut) VALUES ('2024-03-04', 1, ?)"},
         head + "- Ripartizioni Unità Didattiche\r- Docenti/Materie\r- Occupazione Docenti\r- Orario"},
        {"only teaching in a slot", {"INSERT INTO f20orario (data, id_cor, h1_id_doc) VALUES ('2024-03-04', 1, ?)"},
         {}},
    };
    // With no trainer loaded, delete refuses before asking anything.
    press("btn_del_doc");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare prima il docente da eliminare!"});

    for (const auto &c : cases) {
        add("Rossi", "Mario");
        const QVariant id = idOf("Rossi");
        for (const QString &sql : c.inserts)
            dm->query.run(sql, {id});
        load(id);
        dialogs.clear();
        dialogs.answer("S");
        press("btn_del_doc");
        if (c.notice.isEmpty()) {
            EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi ELIMINAZIONE?"}) << c.name;
            EXPECT_EQ(count(), 0) << c.name;
        } else {
            EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{c.notice}) << c.name;
            // tabelle_collegate holds the list part of the notice, i.e. the text after the fixed
            // heading.
            EXPECT_EQ(frm_tabelle->tabelle_collegate, c.notice.mid(head.size())) << c.name;
            EXPECT_EQ(count(), 1) << c.name;
        }
        dialogs.clear();
        press("btn_pul_doc");
        // Dependent tables are emptied before the trainers, and t_doc is reopened, so the next
        // case starts from empty tables and idOf finds only its own trainer.
        for (const char *t : {"f13rip_ud", "f08doc_mat", "f09stato_doc", "f20orario", "f07docenti"})
            dm->query.run(QString("DELETE FROM ") + t);
        dm->t_doc.close();
        dm->t_doc.open();
    }
}

} // namespace
