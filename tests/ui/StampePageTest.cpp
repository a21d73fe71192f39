// The page "Stampe" as a user prepares a print: filters applied only when
// asked, the note and its stock list, the headings, the logos and the
// room-usage document.

#include "DatasetGrid.h"
#include "MaskedDateEdit.h"
#include "MenuEntries.h"
#include "OpenDocument.h"
#include "PlanningRows.h"
#include "ReportPreview.h"
#include "StampePage.h"
#include "TablesFixture.h"
#include "ZipArchive.h"
#include "Tfrm_orario.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace planning_rows;

namespace {

// Builds three courses (C0 ceased), a teacher, a trainer with role Tutor, two rooms and eight
// timetable days. The days are chosen so that each filter keeps a known set: a room in several
// slots of one day, Verdi teaching on one day and tutoring on two, and a day of the ceased course
// that every list must leave out. The page is then opened from its menu entry.
class StampePageTest : public TablesFixture {
protected:
    StampePageTest() : TablesFixture(kTimetableForms) {}
    void SetUp() override
    {
        const QDate dal(2025, 1, 1), al(2025, 12, 31);
        c1 = corso(QStringLiteral("C1"), 200, dal, al);
        c2 = corso(QStringLiteral("C2"), 200, dal, al);
        const qint64 spento = corso(QStringLiteral("C0"), 200, dal, al);
        dm->query.run("UPDATE f12corsi SET attivo='N' WHERE id=?", {spento});
        rossi = docente(QStringLiteral("Rossi"));
        verdi = formatore(QStringLiteral("Verdi"), QStringLiteral("Tutor"));
        a1 = struttura(QStringLiteral("A1"));
        a2 = struttura(QStringLiteral("A2"));
        // A C1 day before March, so any March period drops it.
        giorno(QDate(2025, 2, 28), c1, {{"h1_id_str", a1}});
        // A1 used in three slots of one day: the day is listed once.
        giorno(QDate(2025, 3, 3), c1, {{"h1_id_doc", rossi}, {"h1_id_str", a1}, {"h2_id_str", a1}, {"h11_id_str", a1}});
        // Verdi teaches here: not a tutor's day.
        giorno(QDate(2025, 3, 4), c2, {{"h1_id_doc", verdi}, {"h1_id_str", a2}});
        // The tutor's days are the ones with Verdi in an h*_id_tut column: the 5th for C1 and the
        // 6th for C2.
        giorno(QDate(2025, 3, 5), c1, {{"h2_id_tut", verdi}, {"h5_id_str", a1}});
        giorno(QDate(2025, 3, 6), c2, {{"h12_id_tut", verdi}});
        // The ceased course's day uses A1 and has Verdi as tutor. It never shows in the lists, and
        // counts for A1 or Verdi leave it out.
        giorno(QDate(2025, 3, 10), spento, {{"h1_id_str", a1}, {"h1_id_tut", verdi}});
        // A day with no slot filled still lists under a date or course filter.
        giorno(QDate(2025, 4, 1), c2, {});
        apri();
    }

    // Inserts one timetable row from its date, a fixed weekday text and its course, plus one
    // column per pair. Each column name is appended to the column list and its id is bound to a
    // new placeholder. For example, {{"h1_id_str", a1}} gives "(data, giorno, id_cor, h1_id_str)
    // VALUES (?, 'lunedì', ?, ?)".
    void giorno(const QDate &data, qint64 corso, const QList<QPair<QString, qint64>> &filled)
    {
        QString columns = "data, giorno, id_cor", marks = "?, 'lunedì', ?";
        QVariantList values{data, corso};
        for (const auto &[column, id] : filled) {
            columns += ", " + column;
            marks += ", ?";
            values << id;
        }
        dm->query.run("INSERT INTO f20orario (" + columns + ") VALUES (" + marks + ")", values);
    }

    // Tests that need stored values read again at showing hide the form before calling this.
    void apri() { MenuEntries::Stampe1Click(); }
    StampePage *page() const { return frm_orario->paginaStampe(); }

    template <typename W = QWidget>
    W *w(const QString &name) const
    {
        W *found = frm_orario->findChild<W *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Locates the id in the dataset the grid shows and clicks that row. On failure the message
    // names both the grid and the id.
    void pick(const QString &grid, Dataset &list, qint64 id)
    {
        ASSERT_TRUE(list.locate("id", id)) << grid.toStdString() << " " << id;
        w<DatasetGrid>(grid)->clickRow(list.currentRow());
    }
    // Sets the masked field's text directly. "  /  /    " is the mask of an empty date.
    void date(const QString &field, const QString &text) { w<MaskedDateEdit>(field)->setText(text); }
    // The listed days as "yyyy-MM-dd course", in the list's order.
    QStringList listed() const
    {
        // Reads t_ora row by row, in the list's order. Dates are formatted as yyyy-MM-dd, so whole
        // lists compare as plain strings.
        QStringList days;
        for (int r = 0; r < dm->t_ora.recordCount(); ++r)
            days << dm->t_ora.rows().value(r, "data").toDate().toString("yyyy-MM-dd") + " "
                        + dm->t_ora.rows().value(r, "SIGLA_CORSO").toString();
        return days;
    }

public:
    // Public so the test bodies can take member pointers like &StampePageTest::verdi for their
    // case tables.
    qint64 c1 = 0, c2 = 0, rossi = 0, verdi = 0, a1 = 0, a2 = 0;
};

// Every day of C1 and C2 by date. The 10 March day of the ceased C0 is absent.
const QStringList kAllActive{"2025-02-28 C1", "2025-03-03 C1", "2025-03-04 C2", "2025-03-05 C1", "2025-03-06 C2",
                             "2025-04-01 C2"};

TEST_F(StampePageTest, TheMenuOpensOnTheWholeTimetableOfTheActiveCoursesByDate)
{
    EXPECT_TRUE(frm_orario->isVisible());
    EXPECT_EQ(frm_orario->findChild<QTabWidget *>("pgc_orario")->currentWidget()->objectName(), "p_stampe");
    EXPECT_EQ(listed(), kAllActive);
    EXPECT_EQ(w<QComboBox>("cmb_ordine_sta")->currentText(), "data");
    EXPECT_FALSE(w<QPushButton>("btn_avvia_filtri")->isVisible());
    // The defaults are the teacher choice, the organisation's heading and a page per week.
    for (const char *checked : {"rdb_doc_si", "rdb_ente", "rdb_week_si"})
        EXPECT_TRUE(w<QRadioButton>(checked)->isChecked()) << checked;
}

TEST_F(StampePageTest, AvviaFiltriNarrowsTheListOrRefusesTheDatesAndKeepsIt)
{
    struct Case {
        const char *name;
        QString dal, al;
        // Null member pointers mean nothing is picked in that list.
        qint64 StampePageTest::*course, StampePageTest::*trainer, StampePageTest::*room;
        QString order;
        bool applied;
        QString message;
        QStringList days;
    };
    // The empty date mask, which is what a blank date field holds.
    const QString none = "  /  /    ";
    // Swapped dates and a lone date are refused with a notice. avviaFiltri then returns false and
    // the full list stays. In the room case, A1 fills three slots of 3 March yet the day is listed
    // once, and the period drops 28 February. Ordering by "sigla_corso, data" puts all of C1's
    // days before C2's.
    const Case cases[] = {
        {"March", "01/03/2025", "31/03/2025", nullptr, nullptr, nullptr, "data", true, {},
         {"2025-03-03 C1", "2025-03-04 C2", "2025-03-05 C1", "2025-03-06 C2"}},
        {"swapped dates", "31/03/2025", "01/03/2025", nullptr, nullptr, nullptr, "data", false,
         "Incongruenza fra le date!", kAllActive},
        {"from-date alone", "01/03/2025", none, nullptr, nullptr, nullptr, "data", false,
         "Le date, se presenti, devono esserci entrambe", kAllActive},
        {"to-date alone", none, "31/03/2025", nullptr, nullptr, nullptr, "data", false,
         "Le date, se presenti, devono esserci entrambe", kAllActive},
        {"a tutor: the days where the person is the tutor", none, none, nullptr, &StampePageTest::verdi, nullptr,
         "data", true, {}, {"2025-03-05 C1", "2025-03-06 C2"}},
        {"a teacher", none, none, nullptr, &StampePageTest::rossi, nullptr, "data", true, {}, {"2025-03-03 C1"}},
        {"a room in several slots: the day once", "01/03/2025", "31/03/2025", nullptr, nullptr, &StampePageTest::a1,
         "data", true, {}, {"2025-03-03 C1", "2025-03-05 C1"}},
        {"a course", none, none, &StampePageTest::c2, nullptr, nullptr, "data", true, {},
         {"2025-03-04 C2", "2025-03-06 C2", "2025-04-01 C2"}},
        {"by course, then date", none, none, nullptr, nullptr, nullptr, "sigla_corso, data", true, {},
         {"2025-02-28 C1", "2025-03-03 C1", "2025-03-05 C1", "2025-03-04 C2", "2025-03-06 C2", "2025-04-01 C2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from cleared filters and a checked full list, so one case's picks and
        // dates cannot leak into the next.
        w<QPushButton>("btn_pul_filtri")->click();
        ASSERT_EQ(listed(), kAllActive);
        dialogs.clear();
        date("mke_data_dal", c.dal);
        date("mke_data_al", c.al);
        if (c.course)
            pick("SMDBGrid5", dm->t_cor, this->*c.course);
        if (c.trainer)
            pick("SMDBGrid2", dm->t_doc, this->*c.trainer);
        if (c.room)
            pick("SMDBGrid3", dm->t_str, this->*c.room);
        // setCurrentText selects one of the combo's entries. The next test shows the combo takes
        // no typed text.
        w<QComboBox>("cmb_ordine_sta")->setCurrentText(c.order);
        // avviaFiltri returns whether the filters were applied, as opposed to refused.
        EXPECT_EQ(page()->avviaFiltri(), c.applied);
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(listed(), c.days);
    }
}

TEST_F(StampePageTest, PickingFiltersChangesNothingUntilTheyAreApplied)
{
    // Picking in a grid fills the matching field and id label, but the list stays whole until the
    // filters are applied.
    pick("SMDBGrid5", dm->t_cor, c1);
    pick("SMDBGrid2", dm->t_doc, verdi);
    pick("SMDBGrid3", dm->t_str, a2);
    EXPECT_EQ(w<QLineEdit>("edt_cor_sta")->text(), "C1 - C1");
    EXPECT_EQ(w<QLabel>("lbl_id_cor_sta")->text(), QString::number(c1));
    EXPECT_EQ(w<QLineEdit>("edt_doc_sta")->text(), "Verdi Anna");
    EXPECT_EQ(w<QLineEdit>("edt_str_sta")->text(), "A2 - Aula A2");
    EXPECT_EQ(listed(), kAllActive);

    // The order is picked, never typed.
    auto *order = w<QComboBox>("cmb_ordine_sta");
    // Sends "sigla" as key presses, each key being Key_A offset by the letter (for example, 'g'
    // gives Key_A + 6, which is Key_G). The current entry stays "data".
    for (const QChar key : QString("sigla")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (key.unicode() - 'a'), Qt::NoModifier, QString(key));
        QCoreApplication::sendEvent(order, &press);
    }
    EXPECT_EQ(order->currentText(), "data");

    // SpeedButton1 empties the trainer filter only. Course C1 and room A2 stay, and no C1 day uses
    // A2, so applying lists nothing.
    w<QToolButton>("SpeedButton1")->click();
    EXPECT_EQ(w<QLineEdit>("edt_doc_sta")->text(), QString());
    EXPECT_EQ(w<QLabel>("lbl_id_doc_sta")->text(), QString());
    ASSERT_TRUE(page()->avviaFiltri());
    EXPECT_EQ(listed(), QStringList());

    // Pulisci filtri empties all three fields and lists every active day again.
    w<QPushButton>("btn_pul_filtri")->click();
    for (const char *field : {"edt_cor_sta", "edt_doc_sta", "edt_str_sta"})
        EXPECT_EQ(w<QLineEdit>(field)->text(), QString()) << field;
    EXPECT_EQ(listed(), kAllActive);
}

TEST_F(StampePageTest, TheFilterLineAndTheSettingsThePrintTakes)
{
    // With no filter set, the filter line is empty.
    EXPECT_EQ(page()->impostazioniStampa().filterLine, QString());
    date("mke_data_dal", "01/10/2010");
    date("mke_data_al", "31/10/2010");
    // The course code is changed to lower case in the table and the timetable is prepared again,
    // so the course grid reads the new code. The filter line shows it upper-cased as "C1X".
    dm->query.run("UPDATE f12corsi SET sigla_cso='c1x' WHERE id=?", {c1});
    frm_orario->prepara_orario();
    pick("SMDBGrid5", dm->t_cor, c1);
    // The line is built from the fields as typed and picked, without applying them. The 2010
    // period matches no day, yet it appears in the line.
    EXPECT_EQ(page()->impostazioniStampa().filterLine, "Orario dal 01/10/2010 al 31/10/2010 del corso: C1X");

    pick("SMDBGrid2", dm->t_doc, verdi);
    pick("SMDBGrid3", dm->t_str, a1);
    QString error;
    timetable::TimetablePrintSettings settings = page()->impostazioniStampa(&error);
    EXPECT_EQ(error, QString());
    // Names and the room are upper-cased. Picking Verdi, whose role is Tutor, writes "del Tutor"
    // and limits the print to Verdi in that role.
    EXPECT_EQ(settings.filterLine, "Orario dal 01/10/2010 al 31/10/2010 del corso: C1X del Tutor: VERDI ANNA "
                                   "della struttura/aula: A1 - AULA A1");
    EXPECT_EQ(settings.onlyRole, timetable::TimetablePrintSettings::Role::Tutor);
    EXPECT_EQ(settings.onlyPerson, timetable::Id(verdi));
    // rdb_week_si gives a page per week. Ordering by date sets no break between courses.
    EXPECT_TRUE(settings.pagePerWeek);
    EXPECT_EQ(settings.courseBreak, timetable::TimetablePrintSettings::CourseBreak::None);

    // rdb_doc_no drops the role limit, and ordering by course makes a course change break by
    // shading.
    w<QRadioButton>("rdb_doc_no")->click();
    w<QRadioButton>("rdb_week_no")->click();
    w<QComboBox>("cmb_ordine_sta")->setCurrentText("sigla_corso, data");
    settings = page()->impostazioniStampa();
    EXPECT_EQ(settings.onlyRole, timetable::TimetablePrintSettings::Role::None);
    EXPECT_FALSE(settings.pagePerWeek);
    EXPECT_EQ(settings.courseBreak, timetable::TimetablePrintSettings::CourseBreak::Shading);
}

TEST_F(StampePageTest, TheHeadingsOfTheOrganisationOrOfTheCurrentAgency)
{
    // fax and sito are NULL, so those parts are left out of the organisation's heading.
    dm->query.run("UPDATE f01ente SET denom='Ente', sigla='EF', local='Torino', pr='TO', indir='Via Po 3', "
                  "tel='011', fax=NULL, email='e@x.it', sito=NULL");
    dm->query.run("INSERT INTO f06agenzie (denom, local, pr, indir, fax) VALUES ('Agenzia', 'Asti', 'AT', 'Via Roma 1', "
                  "'0141')");
    // Hidden and reopened so the headings are read again at showing.
    frm_orario->hide();
    apri();
    EXPECT_EQ(page()->impostazioniStampa().heading, "Ente \"EF\"  -  Torino (TO)\nVia Po 3 - Tel. 011\nE-Mail e@x.it");
    // rdb_age turns the sheet to the agencies list. The heading is then built from the agency row
    // that is current.
    w<QRadioButton>("rdb_age")->click();
    EXPECT_EQ(w<QTabWidget>("pgc_sta")->currentWidget()->objectName(), "p_age_sta");
    ASSERT_TRUE(dm->t_age.locate("Denominazione", "Agenzia"));
    EXPECT_EQ(page()->impostazioniStampa().heading, "Agenzia  -  Asti (AT)\nVia Roma 1  -  Fax 0141");
}

TEST_F(StampePageTest, TheNoteIsTakenFromTheStockListAndStoredCutTo250Characters)
{
    auto *note = w<QPlainTextEdit>("memo_note");
    // With the note empty, saving gives only a notice and stores nothing.
    w<QToolButton>("SpeedButton5")->click();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Digitare prima la nota da salvare!"});

    // The editor holds a 400-character text to 380.
    note->setPlainText(QString(400, 'x'));
    EXPECT_EQ(note->toPlainText().size(), 380);
    // 7 + 293 = 300 characters: within the editor's 380 but over the 250 that are stored.
    const QString typed = "L'aula " + QString(293, 'n');
    note->setPlainText(typed);
    // Saving asks for confirmation, answered here with "S".
    dialogs.answer("S");
    w<QToolButton>("SpeedButton5")->click();
    const fb::Rows stored = select("select nota from f19note");
    ASSERT_EQ(stored.rowCount(), 1);
    EXPECT_EQ(stored.value(0, "nota").toString(), typed.left(250));
    // The editor keeps all 300 characters; only the stored row is cut. The stock list reloads with
    // that one row.
    EXPECT_EQ(note->toPlainText(), typed);
    EXPECT_EQ(dm->t_note.recordCount(), 1);

    // SpeedButton4 empties the note. Clicking the stock row brings back the stored, cut text, and
    // the print settings take that text.
    w<QToolButton>("SpeedButton4")->click();
    EXPECT_EQ(note->toPlainText(), QString());
    w<DatasetGrid>("SMDBGrid1")->clickRow(0);
    EXPECT_EQ(note->toPlainText(), typed.left(250));
    EXPECT_EQ(page()->impostazioniStampa().note, typed.left(250));
}

TEST_F(StampePageTest, TheSecondaryHeadingIsStoredReadAtShowingAndErased)
{
    auto *memo = w<QPlainTextEdit>("memo_testata2");
    // With the memo empty, saving only gives a notice.
    w<QPushButton>("btn_memorizza_testata")->click();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Digitare prima l'intestazione da memorizzare!"});
    dialogs.clear();

    // The quote and the apostrophe survive the round trip through the table. The text is cut to
    // 1000 characters when stored.
    const QString text = "Progetto \"Rete\" dell'ente " + QString(1100, 'r');
    memo->setPlainText(text);
    dialogs.answer("S");
    w<QPushButton>("btn_memorizza_testata")->click();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Intestazione memorizzata!"});
    EXPECT_EQ(select("select testata2 from f01ente").value(0, 0).toString(), text.left(1000));

    memo->clear();
    // After hiding and reopening, the memo is filled from f01ente even though it was emptied
    // before.
    frm_orario->hide();
    apri();
    EXPECT_EQ(memo->toPlainText(), text.left(1000));
    EXPECT_EQ(page()->impostazioniStampa().secondaryHeading, text.left(1000));

    dialogs.clear();
    // "N" leaves the stored heading as it is. "S" then erases it, empties the memo and says so.
    dialogs.answer("N");
    w<QPushButton>("btn_elimina_testata")->click();
    EXPECT_EQ(select("select testata2 from f01ente").value(0, 0).toString(), text.left(1000));
    dialogs.answer("S");
    w<QPushButton>("btn_elimina_testata")->click();
    EXPECT_EQ(select("select testata2 from f01ente").value(0, 0).toString(), QString());
    EXPECT_EQ(memo->toPlainText(), QString());
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Intestazione eliminata!"});
    EXPECT_EQ(page()->impostazioniStampa().secondaryHeading, QString());
}

TEST_F(StampePageTest, LogosAreReadAtShowingChosenIntoTheLogoFolderAndSaved)
{
    const QString loghi = root.filePath("Quadrivo/Loghi");
    ASSERT_TRUE(QDir().mkpath(loghi));
    // One 105 by 60 picture is saved twice, inside the logo folder and elsewhere, so a copy can be
    // told from the original by its size.
    QImage picture(105, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString first = loghi + "/uno.bmp";
    ASSERT_TRUE(picture.save(first));
    const QString elsewhere = root.filePath("foto/due.bmp");
    ASSERT_TRUE(QDir().mkpath(root.filePath("foto")));
    ASSERT_TRUE(picture.save(elsewhere));
    {
        // loghi.txt holds one path per line: logo 1's path, then an empty line, so logo 2 starts
        // with no path. The block closes the file before the page reads it.
        QFile list(loghi + "/loghi.txt");
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write((first + "\n\n").toUtf8());
    }
    // Reopened so the logo list is read at showing.
    frm_orario->hide();
    apri();
    EXPECT_EQ(w<QLineEdit>("edt_logo1")->text(), first);
    EXPECT_FALSE(w<QLabel>("logo1")->pixmap().isNull());
    EXPECT_EQ(w<QLineEdit>("edt_logo2")->text(), QString());

    // Logo 2 chosen elsewhere: copied into the logo folder.
    dialogs.answer(elsewhere);
    // The queued answer is the path the file dialog returns for logo 2.
    w<QToolButton>("SpeedButton6")->click();
    EXPECT_EQ(w<QLineEdit>("edt_logo2")->text(), loghi + "/due.bmp");
    EXPECT_TRUE(QFile::exists(loghi + "/due.bmp"));
    QString error;
    timetable::TimetablePrintSettings settings = page()->impostazioniStampa(&error);
    EXPECT_EQ(error, QString());
    // Both logos load at the picture's size of 105 by 60.
    EXPECT_EQ(settings.logo1.size(), QSize(105, 60));
    EXPECT_EQ(settings.logo2.size(), QSize(105, 60));

    // A file of the same name already there is kept, not overwritten.
    QImage other(10, 10, QImage::Format_RGB32);
    // The file elsewhere is overwritten with a 10 by 10 picture. Choosing it again leaves the copy
    // in the folder at 105 by 60.
    other.fill(Qt::blue);
    ASSERT_TRUE(other.save(elsewhere));
    dialogs.answer(elsewhere);
    w<QToolButton>("SpeedButton6")->click();
    EXPECT_EQ(QImage(loghi + "/due.bmp").size(), QSize(105, 60));

    dialogs.clear();
    // Saving writes the two paths back to loghi.txt, logo 1 first. Only the first two lines are
    // compared.
    w<QPushButton>("btn_salva_loghi")->click();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Loghi salvati correttamente!"});
    QFile list(loghi + "/loghi.txt");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(list.readAll()).split('\n').mid(0, 2), QStringList({first, loghi + "/due.bmp"}));
    list.close();

    // Unchecked or emptied logos are not printed; a checked one that is gone stops the print.
    w<QCheckBox>("ckb_logo1")->setChecked(false);
    w<QToolButton>("SpeedButton11")->click();
    settings = page()->impostazioniStampa(&error);
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(settings.logo1.isNull());
    EXPECT_TRUE(settings.logo2.isNull());
    w<QCheckBox>("ckb_logo1")->setChecked(true);
    // Checked again with its file removed, logo 1 makes the settings come back with an error
    // naming it.
    ASSERT_TRUE(QFile::remove(first));
    page()->impostazioniStampa(&error);
    EXPECT_TRUE(error.startsWith("Impossibile caricare il logo 1:")) << error.toStdString();

    // A missing logo file leaves the fields as they are.
    ASSERT_TRUE(QFile::remove(loghi + "/loghi.txt"));
    // With no list file, reopening keeps logo 1's path from before.
    frm_orario->hide();
    apri();
    EXPECT_EQ(w<QLineEdit>("edt_logo1")->text(), first);
}

TEST_F(StampePageTest, RoomUsageDocumentsStartFromACourseOrAPeriodAndValidDates)
{
    QStringList opened;
    // The opener records paths instead of starting a program, and returning true reports the
    // document as opened. The opener it replaces is put back at the end.
    const DocumentOpener previous = setDocumentOpener([&opened](const QString &path, bool) {
        opened << path;
        return true;
    });
    struct Case {
        const char *name;
        bool course;
        qint64 StampePageTest::*trainer;
        QString dal, al;
        QString answer;
        QStringList notices;
        bool asked;
    };
    const QString none = "  /  /    ";
    // A trainer filter is refused because this document filters only by course and dates. June has
    // no day, so that case ends with no notice and no question. Only "not confirmed" reaches the
    // question, which is then declined.
    const Case refusals[] = {
        {"no course and no period", false, nullptr, none, none, {},
         {"La selezione del corso è obbligatoria!\rPer tutti i corsi attivi indicare invece il periodo (DAL e AL)."},
         false},
        {"a trainer too", true, &StampePageTest::rossi, none, none, {},
         {"Per tale stampa è possibile filtrare solo il corso e le date!"}, false},
        {"one date", true, nullptr, "01/03/2025", none, {}, {"Le date, se presenti, devono esserci entrambe"}, false},
        {"no day in the period", true, nullptr, "01/06/2025", "30/06/2025", {}, {}, false},
        {"not confirmed", true, nullptr, none, none, "N", {}, true},
    };
    for (const Case &c : refusals) {
        SCOPED_TRACE(c.name);
        w<QPushButton>("btn_pul_filtri")->click();
        dialogs.clear();
        if (c.course)
            pick("SMDBGrid5", dm->t_cor, c1);
        if (c.trainer)
            pick("SMDBGrid2", dm->t_doc, this->*c.trainer);
        date("mke_data_dal", c.dal);
        date("mke_data_al", c.al);
        if (!c.answer.isEmpty())
            dialogs.answer(c.answer);
        w<QPushButton>("btn_riep_strutture")->click();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), c.notices);
        EXPECT_EQ(dialogs.textsOf(DialogKind::Question),
                  c.asked ? QStringList{"Effettuare la stampa?"} : QStringList());
        // No refusal creates or opens a document.
        EXPECT_EQ(opened, QStringList());
    }

    w<QPushButton>("btn_pul_filtri")->click();
    dialogs.clear();
    pick("SMDBGrid5", dm->t_cor, c1);
    date("mke_data_dal", "01/03/2025");
    date("mke_data_al", "31/03/2025");
    dialogs.answer("S");
    w<QPushButton>("btn_riep_strutture")->click();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList());
    ASSERT_EQ(opened.size(), 1);
    // The document is written under Quadrivo/Documenti, with a name starting "Riepilogo
    // Strutture-Aule ".
    EXPECT_TRUE(opened[0].startsWith(root.filePath("Quadrivo/Documenti/Riepilogo Strutture-Aule ")))
        << opened[0].toStdString();
    EXPECT_TRUE(QFile::exists(opened[0]));
    // What the document says, as its body's XML holds it.
    QList<docx::ZipEntry> entries;
    // A .docx is a zip archive whose body text is in word/document.xml, read here as UTF-8.
    QString zipError;
    ASSERT_TRUE(docx::readZip(opened[0], entries, zipError)) << zipError.toStdString();
    QString body;
    for (const docx::ZipEntry &entry : entries)
        if (entry.name == "word/document.xml")
            body = QString::fromUtf8(entry.data);
    EXPECT_TRUE(body.contains("C1 - C1"));
    EXPECT_TRUE(body.contains("PERIODO:   dal 01/03/2025   al 31/03/2025"));
    // 3 slots on the 3rd and 1 on the 5th; A2 is only used by the other course.
    EXPECT_TRUE(body.contains("A1 (Aula A1):   4"));
    EXPECT_FALSE(body.contains("A2 (Aula A2)"));

    // No course but a period: every active course of the period.
    w<QPushButton>("btn_pul_filtri")->click();
    dialogs.clear();
    opened.clear();
    // No course is picked, only March. A1 stays at 4 because the ceased C0's 10 March slot in A1
    // is not counted, and A2 gets C2's one slot on the 4th.
    date("mke_data_dal", "01/03/2025");
    date("mke_data_al", "31/03/2025");
    dialogs.answer("S");
    w<QPushButton>("btn_riep_strutture")->click();
    ASSERT_EQ(opened.size(), 1);
    entries.clear();
    ASSERT_TRUE(docx::readZip(opened[0], entries, zipError)) << zipError.toStdString();
    for (const docx::ZipEntry &entry : entries)
        if (entry.name == "word/document.xml")
            body = QString::fromUtf8(entry.data);
    EXPECT_TRUE(body.contains("Tutti i corsi attivi"));
    EXPECT_TRUE(body.contains("A1 (Aula A1):   4"));
    EXPECT_TRUE(body.contains("A2 (Aula A2):   1"));

    // The desktop without a program for the document: said plainly.
    setDocumentOpener([](const QString &, bool) { return false; });
    dialogs.clear();
    dialogs.answer("S");
    w<QPushButton>("btn_riep_strutture_det")->click();
    ASSERT_EQ(dialogs.textsOf(DialogKind::Notice).size(), 1);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice)[0].startsWith("Impossibile aprire il documento"));
    setDocumentOpener(previous);
}

// The keyboard as a planner uses it: keys go to the widget that has the
// focus, Tab moves it as the form decides.
class StampeKeysTest : public StampePageTest {
protected:
    // Makes the form the active window and lets pending events run, so setting focus and sending
    // keys act as in a focused window.
    void SetUp() override
    {
        StampePageTest::SetUp();
        frm_orario->activateWindow();
        QApplication::setActiveWindow(frm_orario);
        QApplication::processEvents();
    }
    QWidget *focus() const { return frm_orario->focusWidget(); }
    // The focus widget's name, a nameless part of a field by the field's.
    QString focusName() const
    {
        QWidget *f = focus();
        if (!f)
            return "(nessuno)";
        // An inner editor has no name of its own, so its parent's name is used. For example, the
        // line edit inside mke_data_dal reports "mke_data_dal".
        return f->objectName().isEmpty() ? f->parentWidget()->objectName() : f->objectName();
    }
    // Sends a press and then a release straight to the focus widget. The ASSERT returns from key
    // only when nothing has focus.
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
    {
        QWidget *target = focus();
        ASSERT_TRUE(target);
        QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
        QApplication::sendEvent(target, &release);
    }
    // Handles digits and '/' only. For example, "1/3/25" sends Key_1, Key_Slash, Key_3, Key_Slash,
    // Key_2 and Key_5, each with its text.
    void typeKeys(const QString &digits)
    {
        for (const QChar c : digits)
            key(c == '/' ? Qt::Key_Slash : Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
    }
    QString sheet() const { return w<QTabWidget>("pgc_sta")->currentWidget()->objectName(); }
};

TEST_F(StampeKeysTest, TabGoesThroughTheFiltersInOrderAndNeverIntoThePickSheets)
{
    QStringList order;
    QWidget *first = w<MaskedDateEdit>("mke_data_dal")->lineEdit();
    // Walks the focus chain from the from-date's line edit. It keeps the widgets that take Tab
    // focus, are enabled and would be visible in the form, and stops at 24 names or when the chain
    // comes back to its start.
    for (QWidget *x = first; order.size() < 24; x = x->nextInFocusChain()) {
        if ((x->focusPolicy() & Qt::TabFocus) && x->isEnabled() && x->isVisibleTo(frm_orario))
            order << (x->objectName().isEmpty() ? x->parentWidget()->objectName() : x->objectName());
        if (x->nextInFocusChain() == first)
            break;
    }
    EXPECT_EQ(order, (QStringList{"mke_data_dal", "mke_data_al", "edt_cor_sta", "edt_doc_sta", "edt_str_sta",
                                  "cmb_ordine_sta", "btn_pul_filtri", "rdb_doc_si", "rdb_doc_no", "rdb_ente",
                                  "rdb_age", "btn_loghi", "rdb_week_si", "rdb_week_no", "memo_note", "SpeedButton4",
                                  "SpeedButton5", "btn_stampa_a4", "btn_stampa_a3", "btn_stampa_docenti",
                                  "AdvGlowButton2", "btn_riep_strutture", "btn_riep_strutture_det", "btn_calendari"}));
    // The three pick grids take no Tab focus; they are reached from their fields.
    for (const char *list : {"SMDBGrid5", "SMDBGrid2", "SMDBGrid3"})
        EXPECT_FALSE(w<QWidget>(list)->focusPolicy() & Qt::TabFocus) << list;
}

TEST_F(StampeKeysTest, DatesTypedAndFiltersPickedFromTheKeyboardAreKept)
{
    // Dates typed short, as planners do: read whole, not refused nor lost.
    w<MaskedDateEdit>("mke_data_dal")->lineEdit()->setFocus(Qt::MouseFocusReason);
    // "1/3/25" is read when the field is left, as 01/03/2025, with the two-digit year taken as
    // 2025.
    typeKeys("1/3/25");
    key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "mke_data_al");
    typeKeys("5/3/2025");
    key(Qt::Key_Tab);
    // Tab from the to-date goes to the course field and turns the sheet to the courses' list.
    EXPECT_EQ(focusName(), "edt_cor_sta");
    EXPECT_EQ(sheet(), "p_cor_sta");
    EXPECT_EQ(w<MaskedDateEdit>("mke_data_dal")->text(), "01/03/2025");
    EXPECT_EQ(w<MaskedDateEdit>("mke_data_al")->text(), "05/03/2025");
    EXPECT_EQ(w<MaskedDateEdit>("mke_data_al")->lineEdit()->text(), "05/03/2025") << "shown as read";
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList());

    // The course's list opened from its field, a row picked with Enter:
    // back in the field, Tab goes on to the trainer.
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "SMDBGrid5");
    // The row is made current in the grid directly. Enter then picks it and returns focus to the
    // course field.
    ASSERT_TRUE(dm->t_cor.locate("id", c1));
    auto *courses = w<DatasetGrid>("SMDBGrid5");
    courses->setCurrentIndex(courses->model()->index(dm->t_cor.currentRow(), 0));
    key(Qt::Key_Return);
    EXPECT_EQ(focusName(), "edt_cor_sta");
    EXPECT_EQ(w<QLabel>("lbl_id_cor_sta")->text(), QString::number(c1));
    // Tab goes on to the trainer field and turns the sheet to the trainers' list.
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "edt_doc_sta");
    EXPECT_EQ(sheet(), "p_doc_sta");

    // The trainers' list opened and left with Esc or Tab: nothing picked,
    // Tab goes on as from the field.
    key(Qt::Key_F4);
    EXPECT_EQ(focusName(), "SMDBGrid2");
    key(Qt::Key_Escape);
    EXPECT_EQ(focusName(), "edt_doc_sta");
    // Down from the field opens the list again, and the second Down only moves within it. Tab then
    // leaves the list for the room field, as it would from the trainer field, with nothing picked.
    key(Qt::Key_Down);
    key(Qt::Key_Down); // moving in the list picks nothing
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "edt_str_sta");
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "edt_doc_sta");
    EXPECT_EQ(w<QLineEdit>("edt_doc_sta")->text(), QString());
    EXPECT_EQ(w<QLabel>("lbl_id_doc_sta")->text(), QString());

    // Delete empties the filter of its field.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "edt_cor_sta");
    // Delete in the course field empties both the field and its id label.
    key(Qt::Key_Delete);
    EXPECT_EQ(w<QLineEdit>("edt_cor_sta")->text(), QString());
    EXPECT_EQ(w<QLabel>("lbl_id_cor_sta")->text(), QString());

    // The period typed is the one applied.
    w<QPushButton>("btn_avvia_filtri")->click();
    // The course filter was deleted, so 1 to 5 March lists the days of both courses: the 3rd, 4th
    // and 5th.
    EXPECT_EQ(listed(), (QStringList{"2025-03-03 C1", "2025-03-04 C2", "2025-03-05 C1"}));
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList());

    // In the note, Tab moves on instead of typing a tab.
    w<QPlainTextEdit>("memo_note")->setFocus(Qt::MouseFocusReason);
    // Tab in the note moves the focus on and leaves the note empty.
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "SpeedButton4");
    EXPECT_EQ(w<QPlainTextEdit>("memo_note")->toPlainText(), QString());
}

TEST_F(StampePageTest, VaiAlleStampeFromTheTimetablePageEmptiesAndAppliesTheFilters)
{
    MenuEntries::v_consulta_oraClick();
    auto *pages = frm_orario->findChild<QTabWidget *>("pgc_orario");
    EXPECT_EQ(pages->currentWidget()->objectName(), "p_ora");
    // The from-date set before the button is emptied by Vai alle stampe, and the whole list is
    // applied with no notice.
    date("mke_data_dal", "01/03/2025");
    w<QPushButton>("btn_stampe")->click();
    EXPECT_EQ(pages->currentWidget()->objectName(), "p_stampe");
    EXPECT_EQ(w<MaskedDateEdit>("mke_data_dal")->text(), "  /  /    ");
    EXPECT_EQ(listed(), kAllActive);
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList());
}

} // namespace

// The timetable prints and the lesson list, as the user starts them: the
// questions asked, and whether a preview opens with what.
TEST_F(StampePageTest, CalendariFormatoriWritesTheTrainersFilesOfThePeriodInTheChosenFolder)
{
    // A C1 module with a unit and a distribution for Rossi. The 5 May row has slot 1 taught by
    // Rossi with Verdi as tutor, which puts one lesson in each calendar.
    const qint64 rud = ripartizione(unita(modulo(c1, materia("MAT"), "M1", 10, 1, {}, {}), 1, 10), rossi, 10);
    dm->query.run("INSERT INTO f20orario (data, giorno, id_cor, h1_ora, h1_id_rud, h1_id_doc, h1_id_tut) "
                  "VALUES (?, 'lunedì', ?, '08:00/09:00', ?, ?, ?)",
                  {QDate(2025, 5, 5), c1, rud, rossi, verdi});
    const QString folder = root.filePath("calendari");
    // The file name is built from the trainer's name and id.
    const QString rossiFile = QDir(folder).filePath(QString("Rossi_Anna_%1.ics").arg(rossi));
    // Counts "BEGIN:VEVENT" lines, one per iCalendar event. It returns -1 when the file cannot be
    // opened.
    auto events = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("BEGIN:VEVENT")) : -1;
    };

    // Refused dates and a cancelled folder write nothing.
    date("mke_data_dal", "01/05/2025");
    // With only the from-date set, the print is refused before any folder is asked for.
    w<QPushButton>("btn_calendari")->click();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Le date, se presenti, devono esserci entrambe"});
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Folder).isEmpty());
    date("mke_data_al", "31/05/2025");
    dialogs.clear();
    // Cancelling the folder dialog writes nothing, says nothing and does not create the folder.
    dialogs.answerCancel();
    w<QPushButton>("btn_calendari")->click();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Folder).size(), 1);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder));

    // The trainer of the filter alone, then every trainer.
    pick("SMDBGrid2", dm->t_doc, rossi);
    dialogs.clear();
    // The queued folder path is what the folder dialog returns. With Rossi picked, only his file
    // is written.
    dialogs.answer(folder);
    w<QPushButton>("btn_calendari")->click();
    const QString period = "\rPeriodo aggiornato: dal 01/05/2025 al 31/05/2025; le lezioni fuori dal periodo già nei "
                           "file restano.";
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
              QStringList{"Calendari formatori scritti: 1 file nella cartella\r" + QDir::toNativeSeparators(folder)
                          + period});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(rossiFile).fileName()});
    EXPECT_EQ(events(rossiFile), 1);

    // SpeedButton1 empties the trainer filter, so every trainer with a lesson in the period is
    // handled.
    w<QToolButton>("SpeedButton1")->click();
    dialogs.clear();
    dialogs.answer(folder);
    w<QPushButton>("btn_calendari")->click();
    // Rossi's file already holds his lesson: left as it was.
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
              QStringList{"Calendari formatori scritti: 1 file nella cartella\r" + QDir::toNativeSeparators(folder)
                          + "\rGià aggiornati, lasciati come erano: 1 file" + period});
    // Verdi's new file gets the tutor's one lesson. Rossi's file, already up to date, is counted
    // as left alone and still holds one event.
    EXPECT_EQ(events(QDir(folder).filePath(QString("Verdi_Anna_%1.ics").arg(verdi))), 1); // the tutor's lesson
    EXPECT_EQ(events(rossiFile), 1);
}

// Adds a 7 March C1 day that uses slot 12, then collects each report the preview would show.
class StampePrintTest : public StampePageTest {
protected:
    void SetUp() override
    {
        StampePageTest::SetUp();
        // Rossi teaches slot 12 of a day of C1, with its distribution.
        giorno(QDate(2025, 3, 7), c1, {{"h12_id_rud", 999}, {"h12_id_doc", rossi}, {"h12_id_mat", 1}});
        previous = reports::setPreviewPresenter([this](reports::ReportPreview &preview) {
            shown.push_back(preview.report());
        });
    }
    void TearDown() override
    {
        reports::setPreviewPresenter(previous);
        StampePageTest::TearDown();
    }
    // Counts the bands named "dettaglio" on every page. For 3 to 7 March that gives 5, one per
    // listed day.
    static int detailRows(const reports::PagedReport &paged)
    {
        int rows = 0;
        for (const reports::Page &page : paged.pages)
            for (const reports::PlacedBand &b : page.bands)
                rows += b.name == QLatin1String("dettaglio");
        return rows;
    }

    reports::PreviewPresenter previous;
    std::vector<reports::PagedReport> shown;
};

// The A4 warning, asked before anything else when a listed day uses slot 11 or 12. "\r" separates
// its lines.
const QString kAttenzione = "ATTENZIONE: sono presenti assegnazioni all'ora 11 e/o 12\r"
                            "Il formato A4 stamperà solo le prime 10 ore...\rConfermare ugualmente l'operazione?";

TEST_F(StampePrintTest, TheTimetableButtonsAskWhatThePrintNeedsAndShowThePreview)
{
    struct Case {
        const char *name;
        const char *button;
        QString dal, order;
        QStringList answers, questions, notices;
        // 0 means no preview is expected; -1 means a preview is expected but its pages are not
        // counted.
        int pages; // 0: no preview; -1: a preview, pages not counted
    };
    // 1 to 7 March: C1 on the 3rd, 5th and 7th, C2 on the 4th and 6th
    const QString marzo = "01/03/2025";
    const QString eff = "Effettuare la stampa?", salto = "Saltare pagina ogni fine corso?";
    // A4 asks about slots 11 and 12 first, because 7 March uses slot 12, and declining stops
    // before "Effettuare la stampa?". A3 skips that question. Ordering by course adds the
    // page-break question: "S" gives one page each for C1 and C2, "N" keeps a single shaded page.
    const Case cases[] = {
        {"A4 with slot 12 used, not confirmed", "btn_stampa_a4", marzo, "data", {"N"}, {kAttenzione}, {}, 0},
        {"A4 confirmed, print declined", "btn_stampa_a4", marzo, "data", {"S", "N"}, {kAttenzione, eff}, {}, 0},
        {"A4 printed", "btn_stampa_a4", marzo, "data", {"S", "S"}, {kAttenzione, eff}, {}, -1},
        {"A3 never asks about slots 11 and 12", "btn_stampa_a3", marzo, "data", {"S"}, {eff}, {}, 1},
        {"by course, a page per course", "btn_stampa_a3", marzo, "sigla_corso, data", {"S", "S"}, {eff, salto}, {}, 2},
        {"by course, shaded on one page", "btn_stampa_a3", marzo, "sigla_corso, data", {"S", "N"}, {eff, salto}, {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w<QPushButton>("btn_pul_filtri")->click();
        // Page per week is off, so the page counts reflect only the course breaks.
        w<QRadioButton>("rdb_week_no")->setChecked(true);
        w<QComboBox>("cmb_ordine_sta")->setCurrentText(c.order);
        date("mke_data_dal", c.dal);
        date("mke_data_al", "07/03/2025");
        dialogs.clear();
        shown.clear();
        for (const QString &a : c.answers)
            dialogs.answer(a);
        QPushButton *button = w<QPushButton>(c.button);
        ASSERT_TRUE(button->isEnabled());
        button->click();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Question), c.questions);
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), c.notices);
        // At most one preview, holding all 5 days from 3 to 7 March.
        ASSERT_EQ(shown.size(), c.pages ? 1u : 0u);
        if (c.pages) {
            EXPECT_EQ(detailRows(shown[0]), 5) << "every day selected";
            if (c.pages > 0)
                EXPECT_EQ(shown[0].pageCount(), c.pages);
        }
    }
}

TEST_F(StampePrintTest, RefusedDatesOrNoDayPrintNothing)
{
    struct Case {
        const char *name;
        const char *button;
        QString dal, al;
        QStringList notices;
    };
    const QString none = "  /  /    ";
    // Refused dates and empty periods end before any question is asked and before any preview.
    const Case cases[] = {
        {"one date only", "btn_stampa_a4", "01/03/2025", none, {"Le date, se presenti, devono esserci entrambe"}},
        {"dates reversed", "btn_stampa_a3", "31/03/2025", "01/03/2025", {"Incongruenza fra le date!"}},
        {"dates reversed, lesson list", "btn_stampa_docenti", "31/03/2025", "01/03/2025", {"Incongruenza fra le date!"}},
        {"no day in the period", "btn_stampa_a3", "01/06/2025", "30/06/2025", {}},
        {"no day in the period, lesson list", "btn_stampa_docenti", "01/06/2025", "30/06/2025", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w<QPushButton>("btn_pul_filtri")->click();
        date("mke_data_dal", c.dal);
        date("mke_data_al", c.al);
        dialogs.clear();
        shown.clear();
        w<QPushButton>(c.button)->click();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), c.notices);
        EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList());
        EXPECT_TRUE(shown.empty());
    }
}

TEST_F(StampePrintTest, TheLessonListOfATeacherOrOfATutorInTheirRole)
{
    // Verdi tutors slot 12 of 07/03, which Rossi teaches.
    dm->query.run("UPDATE f20orario SET h12_id_tut=? WHERE data=?", {verdi, QDate(2025, 3, 7)});
    dm->query.close();
    const struct {
        const char *name;
        qint64 StampePageTest::*trainer;
        QString line, filter;
    } cases[] = {
        // slot 1 of 03/03 has Rossi but no distribution: only slot 12 of 07/03
        {"the teacher", &StampePageTest::rossi, "Rossi Anna", "Orario del docente: ROSSI ANNA"},
        {"the tutor", &StampePageTest::verdi, "Verdi Anna (Tutor)", "Orario del tutor: VERDI ANNA"},
    };
    // Each trainer's list has one row: slot 12 of 7 March. Verdi's line carries "(Tutor)" and the
    // filter line names the tutor role.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        shown.clear();
        w<QPushButton>("btn_pul_filtri")->click();
        pick("SMDBGrid2", dm->t_doc, this->*c.trainer);
        dialogs.answer("S");
        w<QPushButton>("btn_stampa_docenti")->click();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList());
        EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Effettuare la stampa?"});
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(detailRows(shown[0]), 1);
        EXPECT_TRUE(shown[0].pages[0].hasText(c.line)) << shown[0].pages[0].texts().join("|").toStdString();
        EXPECT_TRUE(shown[0].pages[0].hasText(c.filter)) << shown[0].pages[0].texts().join("|").toStdString();
    }
    // Printing the lesson list leaves f11ora_doc empty.
    dm->query.run("select count(*) as n from f11ora_doc");
    EXPECT_EQ(dm->query.field("n").toLongLong(), 0) << "nothing written";
}

TEST_F(StampePrintTest, ALogoThatCannotBeLoadedStopsThePrints)
{
    // A checked logo with a missing file: each print asks its question, then stops with one notice
    // and no preview.
    w<QLineEdit>("edt_logo1")->setText(root.filePath("Quadrivo/Loghi/manca.bmp"));
    ASSERT_TRUE(w<QCheckBox>("ckb_logo1")->isChecked());
    for (const char *button : {"btn_stampa_a3", "btn_stampa_docenti"}) {
        SCOPED_TRACE(button);
        dialogs.clear();
        dialogs.answer("S");
        w<QPushButton>(button)->click();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Effettuare la stampa?"});
        ASSERT_EQ(dialogs.textsOf(DialogKind::Notice).size(), 1);
        EXPECT_FALSE(dialogs.textsOf(DialogKind::Notice)[0].isEmpty());
        EXPECT_TRUE(shown.empty());
    }
    // unchecked, the path is not even read
    w<QCheckBox>("ckb_logo1")->setChecked(false);
    dialogs.clear();
    dialogs.answer("S");
    w<QPushButton>("btn_stampa_a3")->click();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList());
    EXPECT_EQ(shown.size(), 1u);
}
