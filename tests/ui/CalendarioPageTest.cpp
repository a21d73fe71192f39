// The twin availability calendars, one table of cases run on the rooms'
// page and on the trainers' page: weekday rows, date rows, conflicts, the
// refusals, editing and the slot boxes.

#include "DatasetGrid.h"
#include "MaskedDateEdit.h"
#include "SlotFlags.h"
#include "TablesFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// One parameter set per page, holding its page number, table, columns, widget names and notices,
// so each TEST_P body runs unchanged on both calendars.
struct Twin {
    const char *name;
    int page;
    // shortName is the suffix of the page's buttons, list, dataset and mode label (btn_salva_,
    // dbg_, t_, lbl_sm_); dateColumn is needed because the two tables name their date column
    // differently.
    QString shortName, table, subjectColumn, dateColumn;
    QString subjectInsert; // the room or trainer picked
    QString pickButton, pickGrid, subjectField, shown;
    // hourBox and hourLabel carry a %1 filled with a slot number from 1 to 12, so "ckb_h%1occ"
    // becomes "ckb_h5occ" for slot 5.
    QString boxSuffix, hourBox, allHours, hourLabel;
    QString firstNotice, conflictNotice;
};

const Twin kRooms{"rooms", 17, "occ", "f03occ_stru", "id_lab", "data",
                  "INSERT INTO f02strutture (descr_lab_a, sigla_lab) VALUES ('Laboratorio d''informatica', 'LAB')",
                  "SpeedButton29", "dbg_str_occ", "edt_struttura_occ", "Laboratorio d'informatica",
                  "_occ", "ckb_h%1occ", "ckb_tutto_occ", "lbl_h%1_occ",
                  "Selezionare La Struttura!", "Struttura già occupata nella data o giorni di seguito indicati:"};
const Twin kTrainers{"trainers", 18, "sta", "f09stato_doc", "id_doc", "data_doc",
                     "INSERT INTO f07docenti (cogn_doc, nome_doc, figura, note) VALUES ('D''Amico', 'Anna', "
                     "'Docente', 'solo mattina')",
                     "SpeedButton31", "dbg_doc_sta", "edt_docente_sta", "D'Amico Anna",
                     "_sta", "ckb_h%1sta", "ckb_tutto_doc", "lbl_h%1_sta",
                     "Selezionare il Docente!", "Docente già occupato nella data o giorni di seguito indicati:"};

class CalendarioPageTest : public TablesFixture, public ::testing::WithParamInterface<Twin> {
protected:
    const Twin &t() const { return GetParam(); }
    void SetUp() override
    {
        // The subject is stored before the page opens, so the pick grid lists it at row 0, which
        // pick() relies on.
        dm->query.run(t().subjectInsert);
        dm->query.close();
        openPage(t().page);
    }
    QCheckBox *box(const QString &name) const { return widget<QCheckBox>(name); }
    // Weekday boxes are named by the short Italian day plus the page's suffix, so "mer" on the
    // rooms' page gives "ckb_mer_occ".
    QCheckBox *day(const char *shortDay) const { return box(QString("ckb_") + shortDay + t().boxSuffix); }
    QCheckBox *hour(int n) const { return box(t().hourBox.arg(n)); }
    // "  /  /    " is the blank mask, used by the tests to mean no date.
    void setDate(const QString &text) { widget<MaskedDateEdit>("mke_data" + t().boxSuffix)->setText(text); }
    void pick()
    {
        // Opens the pick list, takes its only row and checks that the subject field shows the
        // display name before the test goes on.
        widget<QToolButton>(t().pickButton)->click();
        widget<DatasetGrid>(t().pickGrid)->clickRow(0);
        ASSERT_EQ(widget<QLineEdit>(t().subjectField)->text(), t().shown);
    }
    void save(const char *answer = "S")
    {
        // The answer is queued first because the confirmation is asked during the press.
        dialogs.answer(answer);
        press("btn_salva_" + t().shortName);
    }
    // giorno|ng|date|slots of each row in the order written; the slots as
    // twelve characters, "N" or "." for the empty text.
    QStringList rows()
    {
        // Ordered by id, the rows come back in the order the page wrote them.
        const fb::Rows r = select(QString("select * from %1 ORDER BY id").arg(t().table));
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i) {
            const QString flags = slotFlags(r, i);
            out << QString("%1|%2|%3|%4")
                       .arg(r.value(i, "giorno").toString(), r.value(i, "ng").toString(),
                            r.value(i, t().dateColumn).toDate().toString("dd/MM/yyyy"), flags);
        }
        return out;
    }
    void load(int row)
    {
        dropEdits();
        widget<DatasetGrid>("dbg_" + t().shortName)->clickRow(row);
        // The mode label turning to "...modifica" proves the row was loaded into the fields.
        ASSERT_EQ(label("lbl_sm_" + t().shortName), "...modifica");
    }
};

TEST_P(CalendarioPageTest, WeekdaysGiveOneRowEachAndTakenWeekdaysAreReported)
{
    EXPECT_EQ(label(t().hourLabel.arg(1)), "08:00/09:00"); // the organisation's slot times
    EXPECT_EQ(label(t().hourLabel.arg(12)), "19:00/20:00");
    pick();
    day("lun")->setChecked(true);
    day("mer")->setChecked(true);
    hour(1)->setChecked(true);
    hour(2)->setChecked(true);
    save();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi Operazione?"});
    // Each checked weekday becomes its own row, with ng the weekday's number (lunedì 1, mercoledì
    // 3) and no date.
    EXPECT_EQ(rows(), (QStringList{"lunedì|1||NN..........", "mercoledì|3||NN.........."}));
    EXPECT_EQ(label("lbl_sm_" + t().shortName), "...inserimento");
    EXPECT_FALSE(day("lun")->isChecked()); // cleared after a save without conflicts

    dialogs.clear();
    pick();
    // Monday already has a row, so although slot 3 is free there the whole weekday counts as
    // taken: only Friday is written and Monday is reported after the "\r".
    day("lun")->setChecked(true);
    day("ven")->setChecked(true);
    hour(3)->setChecked(true);
    save();
    EXPECT_EQ(rows(), (QStringList{"lunedì|1||NN..........", "mercoledì|3||NN..........",
                                   "venerdì|5||..N........."}));
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{t().conflictNotice + "\rlunedì"});
    EXPECT_TRUE(day("lun")->isChecked()); // the fields stay for a correction
    EXPECT_EQ(dm->dataset("t_" + t().shortName)->text("giorno"), "venerdì"); // on the row written
}

TEST_P(CalendarioPageTest, DateRowsNameTheirWeekdayAndRepeatNoDate)
{
    pick();
    day("lun")->setChecked(true);
    hour(1)->setChecked(true);
    save();
    dialogs.clear();

    // "Tutte le ore" then one hour taken off: eleven slots not available.
    pick();
    setDate("04/03/2024"); // a Monday
    // "Tutte le ore" checks all twelve boxes and slot 5 is then cleared, which gives the eleven
    // N's expected below.
    box(t().allHours)->click();
    hour(5)->setChecked(false);
    save();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join('|').toStdString();
    // The date row is written although the Monday row holds slot 1, and it carries the weekday of
    // its date (lunedì, 1).
    EXPECT_EQ(rows(), (QStringList{"lunedì|1||N...........", "lunedì|1|04/03/2024|NNNN.NNNNNNN"}));

    // A second row on the same date is refused although it asks for another hour, and the notice
    // lists the date.
    pick();
    setDate("04/03/2024");
    hour(2)->setChecked(true);
    save();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{t().conflictNotice + "\r04/03/2024"});
    EXPECT_EQ(rows().size(), 2);
}

TEST_P(CalendarioPageTest, RefusalsWriteNothing)
{
    // Day and month are stored as text without a year, and the 2024 case below is refused as this
    // holiday.
    dm->query.run("INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('25', '12', 'Natale')");
    dm->query.close();
    const struct {
        const char *name;
        bool subject;
        QStringList days;
        QString date;
        QList<int> hours;
        QString notice;
    } cases[] = {
        {"no subject", false, {"lun"}, "", {1}, t().firstNotice},
        {"no day nor date", true, {}, "", {1}, "Selezionare i giorni o la data!"},
        {"day and date", true, {"mar"}, "05/03/2024", {1}, "È possibile scegliere solo i giorni o solo la data!"},
        {"all days and date", true, {"gg"}, "05/03/2024", {1}, "È possibile scegliere solo i giorni o solo la data!"},
        {"no hour", true, {"sab"}, "", {}, "Indicare almeno un'ora di occupazione!"},
        {"a Sunday", true, {}, "03/03/2024", {1}, "La data 03/03/2024 è una domenica!"},
        {"a holiday", true, {}, "25/12/2024", {1}, "La data 25/12/2024 è stata impostata come festività!"},
        {"not a date", true, {}, "31/02/2024", {1}, "La data 31/02/2024 non è una data valida!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared page with no dialogs, so nothing left by the previous
        // case can be counted.
        dropEdits();
        press("btn_pul_" + t().shortName);
        dialogs.clear();
        if (c.subject)
            pick();
        for (const QString &d : c.days)
            d == "gg" ? box("ckb_gg" + t().boxSuffix)->click() : day(d.toUtf8().constData())->setChecked(true);
        setDate(c.date.isEmpty() ? "  /  /    " : c.date);
        for (int h : c.hours)
            hour(h)->setChecked(true);
        save();
        // Exactly one notice and no question: each refusal comes before the confirmation, so
        // nothing is written.
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{c.notice});
        EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
        EXPECT_TRUE(rows().isEmpty());
    }
}

TEST_P(CalendarioPageTest, EditingRewritesTheLoadedRowOnly)
{
    pick();
    day("mar")->setChecked(true);
    day("gio")->setChecked(true);
    hour(4)->setChecked(true);
    save();
    // A date row on 06/03/2024 after the Tuesday and Thursday rows, giving three rows in all.
    pick();
    setDate("06/03/2024");
    hour(6)->setChecked(true);
    save();
    ASSERT_EQ(rows().size(), 3);
    dialogs.clear();

    // The list: weekday rows first (a null date sorts first), by weekday.
    load(0); // martedì
    EXPECT_TRUE(day("mar")->isChecked());
    EXPECT_TRUE(hour(4)->isChecked());
    EXPECT_FALSE(hour(5)->isChecked());
    // Loading a row for editing leaves lock 1 held; the delete test checks that it is released.
    EXPECT_TRUE(dm->bloccato(1));
    hour(5)->setChecked(true);
    save();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join('|').toStdString();
    // The loaded row is rewritten in place: still first, now with slots 4 and 5.
    EXPECT_EQ(rows()[0], "martedì|2||...NN.......");

    // In edit mode both a second weekday and the all-days box are refused with the same notice.
    for (const char *extra : {"ven", "gg"}) {
        dialogs.clear();
        load(0);
        extra == QString("gg") ? box("ckb_gg" + t().boxSuffix)->click() : day(extra)->setChecked(true);
        save();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
                  QStringList{"In modifica non è possibile selezionare più di un giorno!"})
            << extra;
    }

    // Moving the row onto a weekday another row holds is refused and
    // writes nothing.
    dialogs.clear();
    load(0);
    day("mar")->setChecked(false);
    // Thursday already has its own row, so moving Tuesday onto it is refused as a conflict and the
    // Tuesday row keeps its slots.
    day("gio")->setChecked(true);
    save();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{t().conflictNotice + "\rgiovedì"});
    EXPECT_EQ(rows()[0], "martedì|2||...NN.......");

    // A date row loaded and saved as it is.
    dialogs.clear();
    press("btn_pul_" + t().shortName);
    load(2);
    // A date row loads its date and leaves the weekday boxes empty, even though the date is a
    // Wednesday.
    EXPECT_EQ(widget<MaskedDateEdit>("mke_data" + t().boxSuffix)->text(), "06/03/2024");
    EXPECT_FALSE(day("mer")->isChecked());
    save();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join('|').toStdString();
    // Saving the unchanged date row does not count as a conflict with itself.
    EXPECT_EQ(rows()[2], "mercoledì|3|06/03/2024|.....N......");
}

TEST_P(CalendarioPageTest, AFailedRowLeavesNothingWritten)
{
    // The check constraint makes each Wednesday insert fail while Monday ones would succeed.
    dm->query.run(QString("ALTER TABLE %1 ADD CONSTRAINT chk_prova CHECK (giorno <> 'mercoledì')").arg(t().table));
    dm->query.close();
    pick();
    day("lun")->setChecked(true);
    day("mer")->setChecked(true);
    hour(1)->setChecked(true);
    save();
    const QStringList notices = dialogs.textsOf(DialogKind::Notice);
    ASSERT_EQ(notices.size(), 1);
    // The page puts its own text and a "\r" in front of the database's error.
    EXPECT_TRUE(notices[0].startsWith("Operazione non effettuabile!\r")) << notices[0].toStdString();
    EXPECT_TRUE(rows().isEmpty()); // lunedì is not written without mercoledì
    EXPECT_TRUE(day("lun")->isChecked());
}

TEST_P(CalendarioPageTest, DeleteAsksAndKeepsTheListOnTheSubject)
{
    // With no row loaded, delete only asks for one to be picked.
    press("btn_del_" + t().shortName);
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare prima l'occupazione da eliminare!"});
    pick();
    day("lun")->setChecked(true);
    day("sab")->setChecked(true);
    hour(1)->setChecked(true);
    save();
    dialogs.clear();
    load(0);
    dialogs.answer("N");
    // "N" keeps both rows; only the press answered "S" removes the loaded Monday row.
    press("btn_del_" + t().shortName);
    EXPECT_EQ(rows().size(), 2);
    dialogs.answer("S");
    press("btn_del_" + t().shortName);
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), (QStringList{"Confermi ELIMINAZIONE?", "Confermi ELIMINAZIONE?"}));
    EXPECT_EQ(rows(), QStringList{"sabato|6||N..........."});
    // After the delete the page returns to insert mode and lock 1 is no longer held.
    EXPECT_EQ(label("lbl_sm_" + t().shortName), "...inserimento");
    EXPECT_FALSE(dm->bloccato(1));
}

// The trainer's "Note/Preferenze", typed on the availability page.
class NoteFormatoreTest : public TablesFixture {
protected:
    // One trainer with notes already stored; page 18 is the trainers' calendar, as in kTrainers.
    void SetUp() override
    {
        dm->query.run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura, note) VALUES ('Neri', 'Ugo', 'Docente', "
                      "'solo mattina')");
        dm->query.close();
        openPage(18);
    }
    QLineEdit *notes() const { return widget<QLineEdit>("edt_note_occ"); }
    // Keys typed one by one, as the user does.
    void typeKeys(const QString &keys)
    {
        notes()->setFocus();
        for (QChar ch : keys) {
            // A KeyPress carrying only the character's text goes through the line edit's own key
            // handling, as typing does, which setText would skip.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(notes(), &press);
        }
    }
    void retype(const QString &keys)
    {
        // Selecting all and sending Backspace empties the field by keys before the new text is
        // typed.
        notes()->selectAll();
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(notes(), &erase);
        typeKeys(keys);
    }
    void pick()
    {
        widget<QToolButton>("SpeedButton31")->click();
        widget<DatasetGrid>("dbg_doc_sta")->clickRow(0);
    }
    void save(const char *answer = "S")
    {
        dialogs.clear();
        dialogs.answer(answer);
        press("btn_salva_sta");
    }
    // Only one trainer exists, so row 0 of f07docenti is that trainer.
    QString stored() { return select("select note from f07docenti").value(0, "note").toString(); }
    int rows() { return select("select count(*) AS n from f09stato_doc").value(0, "n").toInt(); }
};

TEST_F(NoteFormatoreTest, TypedWithARowSavedOnTheTrainerAndShownAgain)
{
    pick();
    EXPECT_EQ(notes()->text(), "solo mattina");
    retype("preferisce il pomeriggio");
    widget<QCheckBox>("ckb_lun_sta")->setChecked(true);
    widget<QCheckBox>("ckb_h1sta")->setChecked(true);
    // One confirmation writes both the trainer's notes and the calendar row.
    save();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(stored(), "preferisce il pomeriggio");
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(notes()->text().isEmpty()); // cleared after the save

    // Opened again: the picked trainer, the loaded row and the trainers'
    // page all show the notes saved.
    openPage(18);
    // t_sta carries the trainer's notes alongside each row.
    EXPECT_EQ(dm->t_sta.text("note"), "preferisce il pomeriggio");
    pick();
    EXPECT_EQ(notes()->text(), "preferisce il pomeriggio");
    dialogs.answer("N"); // the trainer picked is dropped by "Pulisci"
    press("btn_pul_sta");
    // Loading the saved row shows the notes of the row's trainer.
    widget<DatasetGrid>("dbg_sta")->clickRow(0);
    ASSERT_EQ(label("lbl_sm_sta"), "...modifica") << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(notes()->text(), "preferisce il pomeriggio");
    // Page 9, the trainers' own page, reads the same stored notes.
    openPage(9);
    widget<DatasetGrid>("dbg_doc")->clickRow(0);
    EXPECT_EQ(widget<QLineEdit>("edt_note_doc")->text(), "preferisce il pomeriggio");
}

TEST_F(NoteFormatoreTest, NotesAloneAreSavedWithoutADayOrAnHour)
{
    pick();
    retype("assente a luglio");
    // "N" to the confirmation writes nothing and keeps the typed notes.
    save("N");
    EXPECT_EQ(stored(), "solo mattina"); // "No" writes nothing
    EXPECT_EQ(notes()->text(), "assente a luglio");

    // Changed notes alone are enough for a save: the question is asked, the notes are stored and
    // no calendar row is written.
    save();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi Operazione?"});
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(stored(), "assente a luglio");
    EXPECT_EQ(rows(), 0);

    // Unchanged notes and nothing chosen: the page's own refusal.
    pick();
    save();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare i giorni o la data!"});
    // Changed notes with an hour but no day: refused, nothing written.
    retype("altro");
    // An hour with no day and no date is refused by the page's usual check, and the changed notes
    // are not written either.
    widget<QCheckBox>("ckb_h2sta")->setChecked(true);
    save();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare i giorni o la data!"});
    EXPECT_EQ(stored(), "assente a luglio");
}

TEST_F(NoteFormatoreTest, ATrainerHeldElsewhereKeepsNotesAndRowsUnwritten)
{
    const QVariant id = select("select id from f07docenti").value(0, "id");
    pick();
    retype("solo venerdì");
    widget<QCheckBox>("ckb_ven_sta")->setChecked(true);
    widget<QCheckBox>("ckb_h3sta")->setChecked(true);
    // A second data module on the same database holds the trainer's record before the save.
    auto other = anotherWorkstation(dbPath);
    ASSERT_TRUE(other->blocca(1, "f07docenti", id)); // editing the trainer there
    save();
    other->fine_blocco("1");
    // The held record gives a plain box and writes neither the notes nor the row; once released,
    // the same fields save both.
    EXPECT_EQ(dialogs.textsOf(DialogKind::PlainBox), QStringList{"Record bloccato da un altro utente!"});
    EXPECT_EQ(stored(), "solo mattina");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(notes()->text(), "solo venerdì"); // kept for another try
    save();
    EXPECT_EQ(stored(), "solo venerdì");
    EXPECT_EQ(rows(), 1);
}

// Each instance is named by Twin::name, so a failure reads as rooms or trainers.
INSTANTIATE_TEST_SUITE_P(Twins, CalendarioPageTest, ::testing::Values(kRooms, kTrainers),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
