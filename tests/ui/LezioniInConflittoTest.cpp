// What a change breaks: after a holiday, a trainer's or a room's
// unavailability, a subject limit or a subject's daily maximum is saved on
// its page, the list shows exactly the saved lessons it breaks, and "Apri
// giorno" opens the day; "Verifica orario" checks the whole timetable and
// prints its list.

#include "ApplicationObjects.h"
#include "DatasetGrid.h"
#include "LezioniInConflitto.h"
#include "ListReport.h"
#include "MaskedDateEdit.h"
#include "MenuEntries.h"
#include "PlanningRows.h"
#include "ReportPreview.h"
#include "TablesFixture.h"
#include "Tfrm_menu.h"
#include "Tfrm_orario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableView>
#include <QToolButton>

#include <functional>

using namespace planning_rows;

namespace {

// The first Tuesday at least a week ahead: lessons to come, whatever today is.
QDate nextTuesday(int weeksLater = 0)
{
    // The start is a week ahead, then steps forward to a Tuesday, so d falls 7 to 13 days from
    // today. For example, on a Wednesday it is 13 days ahead. weeksLater then shifts it by whole
    // weeks.
    QDate d = QDate::currentDate().addDays(7);
    while (d.dayOfWeek() != Qt::Tuesday)
        d = d.addDays(1);
    return d.addDays(7 * weeksLater);
}

// Dates are written as dd/MM/yyyy, the form the conflict list shows and the date fields take.
QString dmy(QDate d)
{
    return d.toString("dd/MM/yyyy");
}

class LezioniInConflittoTest : public TablesFixture {
protected:
    // The fixture is built with kAllForms, because these tests also use frm_menu and frm_orario.
    LezioniInConflittoTest() : TablesFixture(kAllForms) {}
    void SetUp() override
    {
        oss1 = corso("OSS-1", 200, {}, {});
        oss2 = corso("OSS-2", 200, {}, {});
        ing = materia("ING");
        sto = materia("STO");
        rossi = docente("Rossi");
        verdi = docente("Verdi");
        a1 = struttura("A1");
        b2 = struttura("B2");
        // OSS-1 on D: slots 3 and 4, ING with Rossi in A1; on D2: slot 3 in B2.
        // OSS-2 on D: slot 3, STO with Verdi in B2.
        dayD = lezioni(D, oss1, {{3, ing, rossi, a1}, {4, ing, rossi, a1}});
        dayD2 = lezioni(D2, oss1, {{3, ing, rossi, b2}});
        dayOther = lezioni(D, oss2, {{3, sto, verdi, b2}});
    }

    struct Lezione {
        int slot;
        qint64 subject, teacher, room;
    };
    // Each lesson adds six columns named from its slot, so slot 3 gives h3_id_mat, h3_de_mat,
    // h3_id_doc and so on. A "?" mark and a value are added together with each column, so all
    // three stay the same length. giorno is always 'martedì' because every date used here is a
    // Tuesday. The new row's id is returned.
    qint64 lezioni(QDate date, qint64 course, const QList<Lezione> &held)
    {
        QString columns = "data, giorno, id_cor", marks = "?, 'martedì', ?";
        QVariantList values{date, course};
        auto put = [&](int slot, const char *column, const QVariant &value) {
            columns += QString(", h%1_%2").arg(slot).arg(column);
            marks += ", ?";
            values << value;
        };
        for (const Lezione &l : held) {
            put(l.slot, "id_mat", l.subject);
            // Each description is picked from the id: any subject other than ing is written as
            // STO, any trainer other than rossi as Verdi Anna, any room other than a1 as B2.
            put(l.slot, "de_mat", l.subject == ing ? "ING" : "STO");
            put(l.slot, "id_doc", l.teacher);
            put(l.slot, "de_doc", l.teacher == rossi ? "Rossi Mario" : "Verdi Anna");
            put(l.slot, "id_str", l.room);
            put(l.slot, "de_str", l.room == a1 ? "A1" : "B2");
        }
        return insert(*dm, "INSERT INTO f20orario (" + columns + ") VALUES (" + marks + ")", values);
    }

    LezioniInConflitto *lista(QWidget *over) const { return LezioniInConflitto::di(over); }
    // Each row as "Data|Giorno|Corso|Ora|Conflitto".
    static QStringList righe(LezioniInConflitto *dialog)
    {
        // Five cells are read per row through ConflittiModel::cell, in the order Data, Giorno,
        // Corso, Ora, Conflitto.
        QStringList out;
        for (const auto &v : dialog->elenco().rows()) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << ConflittiModel::cell(v, c);
            out << cells.join('|');
        }
        return out;
    }
    // The button opens the pick list, and clicking the row picks it into the page.
    void pickIn(const QString &button, const QString &grid, int row)
    {
        widget<QToolButton>(button)->click();
        widget<DatasetGrid>(grid)->clickRow(row);
    }

    // D and D2 are one week apart, and both are Tuesdays.
    const QDate D = nextTuesday();
    const QDate D2 = nextTuesday(1);
    qint64 oss1 = 0, oss2 = 0, ing = 0, sto = 0, rossi = 0, verdi = 0, a1 = 0, b2 = 0;
    qint64 dayD = 0, dayD2 = 0, dayOther = 0;
};

TEST_F(LezioniInConflittoTest, EachKindOfChangeListsTheLessonsItBreaks)
{
    const QString tuesday = QString::fromUtf8("martedì");
    const struct {
        const char *change;
        int page;
        std::function<void()> enter;
        QString saveButton;
        QStringList expected;
    } cases[] = {
        {"Rossi away on Tuesdays in slot 3", 18,
         [this, tuesday] {
             // Rossi away on Tuesdays in slot 3 breaks OSS-1's slot 3 on both D and D2. His slot 4
             // is untouched, and OSS-2's slot 3 is Verdi's.
             pickIn("SpeedButton31", "dbg_doc_sta", 0);
             widget<QCheckBox>("ckb_mar_sta")->setChecked(true);
             widget<QCheckBox>("ckb_h3sta")->setChecked(true);
         },
         "btn_salva_sta",
         {dmy(D) + "|" + tuesday + QString::fromUtf8("|OSS-1|3ª ora|Formatore non disponibile il martedì (Rossi Mario)"),
          dmy(D2) + "|" + tuesday
              + QString::fromUtf8("|OSS-1|3ª ora|Formatore non disponibile il martedì (Rossi Mario)")}},
        {"A1 closed on D in slot 4", 17,
         [this] {
             // A1 closed in slot 4 on D breaks only OSS-1's slot 4. Slot 3 is not flagged, and on
             // D2 the lesson is in B2.
             pickIn("SpeedButton29", "dbg_str_occ", 0);
             widget<MaskedDateEdit>("mke_data_occ")->setText(dmy(D));
             widget<QCheckBox>("ckb_h4occ")->setChecked(true);
         },
         "btn_salva_occ",
         {dmy(D) + "|" + tuesday + "|OSS-1|" + QString::fromUtf8("4ª ora|Aula non disponibile il ") + dmy(D)
          + " (A1)"}},
        {"ING limited for OSS-1 on Tuesdays in slot 3", 15,
         [this, tuesday] {
             // ING excluded for OSS-1 in slot 3 on Tuesdays breaks slot 3 of OSS-1 on D and on D2.
             pickIn("SpeedButton21", "SMDBGrid13", 0);
             pickIn("SpeedButton19", "SMDBGrid12", 0);
             widget<QComboBox>("cmb_giorno")->setCurrentText(tuesday);
             widget<QCheckBox>("ckb_h3")->setChecked(true);
         },
         "btn_salva_lim",
         {dmy(D) + "|" + tuesday + QString::fromUtf8("|OSS-1|3ª ora|Materia esclusa per il corso il martedì (ING)"),
          dmy(D2) + "|" + tuesday + QString::fromUtf8("|OSS-1|3ª ora|Materia esclusa per il corso il martedì (ING)")}},
        {"ING limited to one hour a day", 7,
         [this, tuesday] {
             // A category is inserted so the category pick list below has a row to pick.
             dm->query.run("INSERT INTO f05cat_materie (descr_cat) VALUES ('Base')");
             dm->query.close();
             // If this ASSERT fails, it returns from the lambda only, and the case still goes on
             // to save.
             ASSERT_TRUE(dm->t_mat.locate("Sigla", "ING"));
             widget<DatasetGrid>("dbg_mat")->clickRow(dm->t_mat.currentRow());
             pickIn("sbt_cat", "dbg_04cat", 0);
             // With a maximum of 1, OSS-1's second ING hour on D, slot 4, goes over the limit. D2
             // has only one ING hour.
             type("edt_maxh", "1");
         },
         "btn_salva_mat",
         {dmy(D) + "|" + tuesday + QString::fromUtf8("|OSS-1|4ª ora|Materia oltre il massimo di 1 ore nel giorno (ING)")}},
        // Last: the holiday would refuse the room's date row on D.
        {"holiday on D", 4,
         [this] {
             // The holiday is set by the day and month of D, so both courses' lessons on D are
             // listed, with an empty slot.
             widget<QComboBox>("cmb_ggfest")->setCurrentText(D.toString("dd"));
             widget<QComboBox>("cmb_mmfest")->setCurrentText(D.toString("MM"));
             type("edt_descr_fest", "Patrono");
         },
         "btn_salva_fes",
         {dmy(D) + "|" + tuesday + "|OSS-1||" + QString::fromUtf8("Giorno festivo (Patrono)"),
          dmy(D) + "|" + tuesday + "|OSS-2||" + QString::fromUtf8("Giorno festivo (Patrono)")}},
    };
    // Changes saved by earlier cases stay in the database, yet each expected list holds only the
    // lessons the current change breaks. Closing the list and clearing the dialogs lets the next
    // case start clean.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        openPage(c.page);
        c.enter();
        dialogs.answer("S");
        press(c.saveButton);
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{});
        LezioniInConflitto *dialog = lista(frm_tabelle);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(righe(dialog), c.expected);
        EXPECT_EQ(dialog->findChild<QLabel *>("lbl_conteggio")->text(),
                  "Conflitti trovati: " + QString::number(c.expected.size()));
        dialog->findChild<QPushButton *>("btn_chiudi_conflitti")->click();
        EXPECT_FALSE(dialog->isVisible());
        dialogs.clear();
    }
}

TEST_F(LezioniInConflittoTest, ApriGiornoOpensTheDayAndASoundChangeShowsNothing)
{
    openPage(4);
    // D plus one day is a Wednesday, which has no lessons, so saving this holiday must show no
    // list.
    widget<QComboBox>("cmb_ggfest")->setCurrentText(D.addDays(1).toString("dd")); // a Wednesday: no lessons
    widget<QComboBox>("cmb_mmfest")->setCurrentText(D.addDays(1).toString("MM"));
    type("edt_descr_fest", "Nessuna lezione");
    dialogs.answer("S");
    press("btn_salva_fes");
    EXPECT_FALSE(lista(frm_tabelle)->isVisible());

    // OSS-2 takes B2 in slot 3 of D2, which OSS-1 holds: one clash, told on the later day.
    const qint64 later = lezioni(D2, oss2, {{3, sto, verdi, b2}});
    // OSS-2 now uses B2 in slot 3 on D2, where OSS-1 also has B2, so the menu's check finds
    // exactly this one clash.
    MenuEntries::v_verifica_orarioClick();
    LezioniInConflitto *dialog = lista(frm_menu);
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_EQ(righe(dialog), QStringList{dmy(D2) + QString::fromUtf8("|martedì|OSS-2|3ª ora|Aula già assegnata al corso OSS-1 (B2)")});
    // Selecting the row and pressing Apri giorno opens the timetable form on that lesson day: its
    // id, edit mode and date are checked below.
    dialog->findChild<QTableView *>("dbg_conflitti")->selectRow(0);
    dialog->findChild<QPushButton *>("btn_apri_giorno")->click();
    ASSERT_TRUE(frm_orario->isVisible());
    const auto field = [](const QString &name) { return frm_orario->findChild<QLabel *>(name)->text(); };
    EXPECT_EQ(field("lbl_id_ora"), QString::number(later));
    EXPECT_EQ(field("lbl_sm_ora"), "...modifica");
    EXPECT_EQ(frm_orario->findChild<MaskedDateEdit *>("mke_data_ora")->text(), dmy(D2));
    EXPECT_TRUE(dialog->isVisible()); // the list stays for the next day
}

// "Verifica orario": past lessons only when asked for; the list prints.
TEST_F(LezioniInConflittoTest, VerificaOrarioWithPastLessonsAndItsPrint)
{
    const QDate past = nextTuesday(-5); // a Tuesday at least four weeks ago
    // Both past lessons have Rossi in slot 2, a trainer clash that the list reports on the OSS-2
    // row.
    lezioni(past, oss1, {{2, ing, rossi, a1}});
    lezioni(past, oss2, {{2, sto, rossi, b2}});

    std::optional<reports::PagedReport> printed;
    // The presenter is swapped for one that keeps the report instead of showing it. The presenter
    // returned is put back after the print.
    const auto previous = reports::setPreviewPresenter(
        [&printed](reports::ReportPreview &preview) { printed = preview.report(); });
    MenuEntries::v_verifica_orarioClick();
    LezioniInConflitto *dialog = lista(frm_menu);
    auto *passate = dialog->findChild<QCheckBox *>("ckb_lezioni_passate");
    ASSERT_TRUE(passate->isVisible());
    // Without the box ticked, only lessons to come are checked, and those are sound; ticking it
    // adds the past clash.
    EXPECT_EQ(righe(dialog), QStringList{}); // the lessons to come are sound
    passate->click();
    EXPECT_EQ(righe(dialog), QStringList{dmy(past) + QString::fromUtf8("|martedì|OSS-2|")
                                         + QString::fromUtf8("2ª ora|Formatore già impegnato nel corso OSS-1 (Rossi Mario)")});

    dialog->findChild<QPushButton *>("btn_stampa_conflitti")->click();
    reports::setPreviewPresenter(previous);
    ASSERT_TRUE(printed.has_value());
    QStringList texts;
    for (const auto &page : printed->pages)
        texts << page.texts();
    // The organisation heading, though the master-data form was never shown.
    QString heading;
    // The heading item is looked for among the bands of the first page.
    for (const auto &band : printed->pages.at(0).bands)
        for (const auto &item : band.items)
            if (item.name == reports::list::heading)
                heading = item.text.trimmed();
    EXPECT_FALSE(heading.isEmpty());
    EXPECT_TRUE(texts.contains("LEZIONI IN CONFLITTO"));
    EXPECT_TRUE(texts.contains(dmy(past)));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Formatore già impegnato nel corso OSS-1 (Rossi Mario)")));
}

// A check the database cannot run is told; the change saved stays saved.
TEST_F(LezioniInConflittoTest, AFailedCheckIsToldAndTheChangeStaysSaved)
{
    // With f18limiti_mat dropped, the check cannot read its facts, but the holiday itself can
    // still be saved.
    dm->query.run("DROP TABLE f18limiti_mat"); // the facts can no longer be read
    dm->query.close();
    openPage(4);
    widget<QComboBox>("cmb_ggfest")->setCurrentText(D.toString("dd"));
    widget<QComboBox>("cmb_mmfest")->setCurrentText(D.toString("MM"));
    type("edt_descr_fest", "Patrono");
    dialogs.answer("S");
    press("btn_salva_fes");
    const QStringList notices = dialogs.textsOf(DialogKind::Notice);
    ASSERT_EQ(notices.size(), 1);
    // The notice starts with the fixed text followed by "\r". The holiday row is still stored, and
    // no list is shown.
    EXPECT_TRUE(notices.at(0).startsWith("Verifica delle lezioni non effettuabile!\r")) << notices.at(0).toStdString();
    EXPECT_FALSE(lista(frm_tabelle)->isVisible());
    EXPECT_EQ(select("select descr_fest from f10festivi").rowCount(), 1);
}

} // namespace
