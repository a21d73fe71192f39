// "Pianificazione automatica" driven as a planner drives it: opened from
// the menu or from the day editor, courses and period chosen, "Proponi"
// computed on its thread, the calendar and the summary read, "Accetta"
// writing the days and "Annulla l'ultima pianificazione" taking them back,
// the day editor's list and the timetable print after them, and the
// choices refused before anything is computed.

#include "DistributionLabels.h"
#include "MaskedDateEdit.h"
#include "MenuEntries.h"
#include "PianificazioneForm.h"
#include "PlanningRows.h"
#include "TablesFixture.h"
#include "TimetableWidgets.h"
#include "Tfrm_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

using namespace planning_rows;

namespace {

// One course over March 2025 (Monday 3 to Saturday 29) with a module of
// two units, Rossi 12 hours then Bianchi 8, two rooms; a second course
// with nothing to plan.
class PianificazioneTest : public TablesFixture {
protected:
    // Drives the automatic planning window through the fixture's database and dialog recorder.
    // SetUp creates course C1, whose module M1 has two units with one distribution each (Rossi 12
    // hours, Bianchi 8), plus course C2 with nothing to plan and two rooms, then shows the menu
    // window. The helpers find widgets by name inside the planning form, open it from the menu
    // action, check a course and type the period, and run "Proponi" until the form says its search
    // is over. Other helpers read the proposal back from the calendar's coloured cells and the
    // written result from the database. The planning form has to be opened, from the menu or from
    // the day editor, before w or any helper built on it is used.
    PianificazioneTest() : TablesFixture(kAllForms) {}
    void SetUp() override
    {
        const qint64 ing = materia(QStringLiteral("ING"));
        c1 = corso(QStringLiteral("C1"), 100, QDate(2025, 1, 1), QDate(2025, 12, 31));
        corso(QStringLiteral("C2"), 100, QDate(2025, 1, 1), QDate(2025, 12, 31));
        const qint64 m1 = modulo(c1, ing, QStringLiteral("M1"), 40, 2, kDal, kAl);
        rossi = ripartizione(unita(m1, 1, 12, kDal, kAl), docente(QStringLiteral("Rossi")), 12, kDal, kAl);
        bianchi = ripartizione(unita(m1, 2, 8, kDal, kAl), docente(QStringLiteral("Bianchi")), 8, kDal, kAl);
        struttura(QStringLiteral("A1"));
        struttura(QStringLiteral("A2"));
        frm_menu->show();
    }

    template <typename W = QWidget>
    W *w(const QString &name) const
    {
        // Searches only the planning form's children, so day editor widgets are reached through
        // timetableWidget instead, as the second test does.
        return childNamed<W>(frm_pianificazione, name);
    }
    void press(const QString &button) { w<QPushButton>(button)->click(); }

    void apriDalMenu()
    {
        frm_menu->findChild<QAction *>(QStringLiteral("v_pianificazione"))->trigger();
        ASSERT_TRUE(frm_pianificazione->isVisible());
    }
    // Matches the course code against column 0 of the course table; an unknown code records a
    // non-fatal failure and returns -1, so the test goes on.
    int rigaCorso(const QString &code) const
    {
        auto *courses = w<QTableWidget>(QStringLiteral("tbl_corsi"));
        for (int row = 0; row < courses->rowCount(); ++row)
            if (courses->item(row, 0)->text() == code)
                return row;
        ADD_FAILURE() << code.toStdString();
        return -1;
    }
    bool spuntato(const QString &code) const
    {
        return w<QTableWidget>(QStringLiteral("tbl_corsi"))->item(rigaCorso(code), 0)->checkState() == Qt::Checked;
    }
    // The course checked, the period typed, as the planner does; the list
    // of distributions follows once the events are processed.
    void scegli(const QString &code, const QString &dal, const QString &al)
    {
        // The period is typed before the course is checked; processing the events afterwards lets
        // the distribution list and its label catch up before the test reads them.
        w<MaskedDateEdit>(QStringLiteral("mke_dal"))->setText(dal);
        w<MaskedDateEdit>(QStringLiteral("mke_al"))->setText(al);
        // An empty code leaves the checks as they are, for a form opened from the day editor with
        // its course already checked and for the "no course" case.
        if (!code.isEmpty())
            w<QTableWidget>(QStringLiteral("tbl_corsi"))->item(rigaCorso(code), 0)->setCheckState(Qt::Checked);
        QCoreApplication::processEvents();
    }
    // "Proponi", then the events processed until the search has ended.
    void proponi()
    {
        press(QStringLiteral("btn_proponi"));
        // The two-minute bound makes a search that never ends fail the assertion below instead of
        // hanging the run; each pass waits at most 50 ms so results sent from the search thread
        // reach the form.
        const QDeadlineTimer bound(std::chrono::minutes(2));
        while (frm_pianificazione->calcoloInCorso() && !bound.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_FALSE(frm_pianificazione->calcoloInCorso());
    }
    // The slots of the calendar shown filled by the distribution's proposed lessons.
    int oreNelCalendario(qint64 distribution) const
    {
        auto *calendar = w<QTableWidget>(QStringLiteral("tbl_calendario"));
        int hours = 0;
        for (int row = 0; row < calendar->rowCount(); ++row)
            for (int column = 0; column < calendar->columnCount(); ++column) {
                const QTableWidgetItem *cell = calendar->item(row, column);
                // A cell counts when its background matches the distribution's colour, and it
                // counts as many hours as the columns it spans: one lesson shown as a cell
                // spanning 3 columns adds 3.
                if (cell && cell->background().color() == planform::distributionColour(distribution))
                    hours += calendar->columnSpan(row, column);
            }
        return hours;
    }
    qint64 assegnate(qint64 distribution)
    {
        return select("select hassegn from f13rip_ud where id=?", {distribution}).value(0, 0).toLongLong();
    }
    int giorniSalvati() { return select("select count(*) from f20orario").value(0, 0).toInt(); }

    // 3 to 29 March 2025 is 27 dates, which is the number of calendar rows checked below.
    const QDate kDal{2025, 3, 3}, kAl{2025, 3, 29};
    qint64 c1 = 0, rossi = 0, bianchi = 0;
};

} // namespace

TEST_F(PianificazioneTest, ProponiShowsTheProposalAccettaSavesItsDaysAndTheyCanBeTakenBack)
{
    apriDalMenu();
    EXPECT_EQ(w<QTableWidget>("tbl_corsi")->rowCount(), 2);
    EXPECT_FALSE(spuntato("C1"));
    scegli("C1", "03/03/2025", "29/03/2025");
    auto *distributions = w<QTableWidget>("tbl_ripartizioni");
    ASSERT_EQ(distributions->rowCount(), 2);
    EXPECT_EQ(distributions->item(0, 0)->checkState(), Qt::Checked);
    // Both distributions are checked by default, so the hours to plan are 12 + 8 = 20.
    EXPECT_EQ(w<QLabel>("lbl_ripartizioni")->text(), "Spuntate 2 di 2 ripartizioni: 20 ore da pianificare.");

    proponi();
    EXPECT_EQ(w<QLabel>("lbl_totali")->text(), "Ore da pianificare: 20 — pianificate: 20 — non pianificabili: 0");
    EXPECT_TRUE(w<QLabel>("lbl_limite")->text().startsWith("Al più pianificabili: 20 — tutte le ore"));
    auto *summary = w<QTableWidget>("tbl_riepilogo");
    ASSERT_EQ(summary->rowCount(), 2);
    EXPECT_EQ(summary->item(0, 1)->text(), "M1 / UD 1");
    EXPECT_EQ(summary->item(0, 3)->text(), "12");
    EXPECT_EQ(summary->item(0, 4)->text(), "12");
    EXPECT_EQ(summary->item(1, 5)->text(), "0");

    // A row per date of the period, Sundays marked; each distribution's
    // hours in its own colour, with its label.
    auto *calendar = w<QTableWidget>("tbl_calendario");
    EXPECT_EQ(calendar->rowCount(), 27);
    // Row 0 is Monday 3 March, so row 6 is 9 March, a Sunday.
    EXPECT_EQ(calendar->item(6, 0)->text(), "Domenica"); // 09/03/2025
    EXPECT_EQ(oreNelCalendario(rossi), 12);
    EXPECT_EQ(oreNelCalendario(bianchi), 8);
    // "Proponi" only fills the calendar and the summary; the days are written only after
    // "Accetta".
    EXPECT_EQ(giorniSalvati(), 0) << "nothing is written before Accetta";

    dialogs.clear();
    // The answer is queued before the press, so the one confirmation question gets "S" and the
    // save goes ahead.
    dialogs.answer("S");
    press("btn_accetta");
    ASSERT_EQ(dialogs.textsOf(DialogKind::Question).size(), 1);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).first().startsWith("Salvare nell'orario i "));
    const int saved = giorniSalvati();
    EXPECT_GT(saved, 0);
    ASSERT_EQ(dialogs.textsOf(DialogKind::Notice).size(), 1);
    // The notice has to give the same number of days as the rows now in f20orario.
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).first().startsWith(QStringLiteral("Giorni salvati: %1.").arg(saved)));
    EXPECT_EQ(assegnate(rossi), 12);
    EXPECT_EQ(assegnate(bianchi), 8);
    // Once saved, the proposal can no longer be accepted again, and printing the timetable becomes
    // possible.
    EXPECT_FALSE(w<QPushButton>("btn_accetta")->isEnabled());
    EXPECT_TRUE(w<QPushButton>("btn_stampa_orario")->isEnabled());
    // Nothing is left to plan.
    EXPECT_EQ(distributions->rowCount(), 0);

    // Taken back: the days it created are gone, the hours to plan again.
    EXPECT_TRUE(w<QLabel>("lbl_ultima_pianificazione")->text().endsWith(QStringLiteral(", %1 giorni.").arg(saved)));
    ASSERT_TRUE(w<QPushButton>("btn_annulla_pianificazione")->isEnabled());
    dialogs.clear();
    dialogs.answer("S");
    press("btn_annulla_pianificazione");
    // Taking the plan back removes exactly the days it created, so the count must equal the saved
    // count, and every assigned hour returns to zero.
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{QStringLiteral("Giorni ripristinati: %1.").arg(saved)});
    EXPECT_EQ(giorniSalvati(), 0);
    EXPECT_EQ(assegnate(rossi), 0);
    EXPECT_EQ(assegnate(bianchi), 0);
    EXPECT_EQ(distributions->rowCount(), 2);
    EXPECT_FALSE(w<QPushButton>("btn_annulla_pianificazione")->isEnabled());
    EXPECT_EQ(w<QLabel>("lbl_ultima_pianificazione")->text(), "Nessuna pianificazione da annullare.");
}

TEST_F(PianificazioneTest, FromTheDayEditorItPlansItsCourseAndTheDayEditorSeesTheDays)
{
    MenuEntries::v_consulta_oraClick();
    // C1 is picked in the day editor first, so the planning window it opens has C1 checked and C2
    // left unchecked.
    pickRow("dbg_cor_ora", dm->t_cor, c1);
    timetableWidget<QPushButton>("btn_pianificazione")->click();
    ASSERT_TRUE(frm_pianificazione->isVisible());
    EXPECT_TRUE(spuntato("C1"));
    EXPECT_FALSE(spuntato("C2"));

    scegli(QString(), "03/03/2025", "29/03/2025");
    proponi();
    dialogs.answer("S");
    press("btn_accetta");
    ASSERT_GT(giorniSalvati(), 0);
    // The day editor's day list shows the days written by "Accetta" without being reopened: one
    // record for each saved row.
    EXPECT_EQ(dm->t_ora.recordCount(), giorniSalvati());

    // "Stampa orario": the prints of the course over the planned period.
    press("btn_stampa_orario");
    EXPECT_FALSE(frm_pianificazione->isVisible());
    // "Stampa orario" closes the planning window and switches the day editor to its print tab,
    // with the planned period already filled in.
    EXPECT_EQ(timetableWidget<QTabWidget>("pgc_orario")->currentWidget()->objectName(), "p_stampe");
    EXPECT_EQ(timetableWidget<MaskedDateEdit>("mke_data_dal")->text(), "03/03/2025");
    EXPECT_EQ(timetableWidget<MaskedDateEdit>("mke_data_al")->text(), "29/03/2025");
}

// One refused choice: an empty course means none is checked, and notice is the only message
// expected.
struct RefusedChoice {
    const char *name;
    QString course, dal, al;
    int minBlock, maxBlock;
    QString notice;
};

TEST_F(PianificazioneTest, ChoicesThatCannotBePlannedAreRefusedBeforeAnyComputing)
{
    const QList<RefusedChoice> cases = {
        {"no course", "", "03/03/2025", "29/03/2025", 2, 4,
         "Scegliere almeno un corso da pianificare (spuntarlo nell'elenco \"Corsi\")."},
        {"Al before Dal", "C1", "29/03/2025", "03/03/2025", 2, 4,
         "La data \"Al\" (03/03/2025) precede la data \"Dal\" (29/03/2025): correggere il periodo."},
        {"not a date", "C1", "31/02/2025", "29/03/2025", 2, 4, "La data \"Dal\" (31/02/2025) non è una data valida."},
        {"shortest over longest", "C1", "03/03/2025", "29/03/2025", 4, 2,
         "La lezione più corta (4 ore) supera la più lunga (2 ore): correggere la durata delle lezioni."},
    };
    for (const RefusedChoice &c : cases) {
        SCOPED_TRACE(c.name);
        apriDalMenu();
        // C1 is unchecked at the start of each case, so a check left over from an earlier case or
        // a reopened form cannot change which courses are chosen.
        w<QTableWidget>("tbl_corsi")->item(rigaCorso("C1"), 0)->setCheckState(Qt::Unchecked);
        // The lesson lengths are set before the period; the last case uses a shortest lesson of 4
        // hours and a longest of 2.
        w<QSpinBox>("spn_lezione_min")->setValue(c.minBlock);
        w<QSpinBox>("spn_lezione_max")->setValue(c.maxBlock);
        scegli(c.course, c.dal, c.al);
        dialogs.clear();
        press("btn_proponi");
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{c.notice});
        // A refused choice never starts the search and leaves the totals label empty, which shows
        // nothing was computed.
        EXPECT_FALSE(frm_pianificazione->calcoloInCorso());
        EXPECT_TRUE(w<QLabel>("lbl_totali")->text().isEmpty());
        // Closing the window lets the next case reopen it from the menu and check again that it
        // becomes visible.
        press("btn_chiudi");
    }
}
