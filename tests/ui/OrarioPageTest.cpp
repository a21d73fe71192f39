// The day editor as a planner uses it: a course and a date, slots filled
// from the lists, the day saved, opened again under the lock, changed and
// deleted, with every distribution's counters equal to the slots that hold it.

#include "DatasetGrid.h"
#include "DateText.h"
#include "MaskedDateEdit.h"
#include "MenuEntries.h"
#include "PlanningRows.h"
#include "SlotTime.h"
#include "TablesFixture.h"
#include "Tfrm_orario.h"
#include "TimetableWidgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "ClickableLabel.h"

using namespace planning_rows;

namespace {

// Start of the validity window given to every course, module, unit and distribution in the
// fixture; the date test refuses 31/08/2026 as the day before it.
const QDate kDal(2026, 9, 1);
// End of that window: 31/12/2026 is still accepted and 01/01/2027 is refused.
const QDate kAl(2026, 12, 31);
// A Monday inside the window. The day before it, 13/09/2026, is the Sunday the date test expects
// to be refused.
const QDate kLunedi(2026, 9, 14);

// Builds two courses, C1 and C2, each with one ITA module. C1's module has two units: d1 for
// teacher Rossi and d2 for tutor Verdi. C2's module has one unit, d3 for Bianchi. Two rooms, A1
// and A2, are added, and the timetable page is opened on top of this data.
class OrarioPageTest : public TablesFixture {
protected:
    OrarioPageTest() : TablesFixture(kTimetableForms) {}
    void SetUp() override
    {
        const qint64 ita = materia(QStringLiteral("ITA"));
        c1 = corso(QStringLiteral("C1"), 200, kDal, kAl);
        c2 = corso(QStringLiteral("C2"), 200, kDal, kAl);
        const qint64 m1 = modulo(c1, ita, QStringLiteral("M1"), 100, 2, kDal, kAl);
        const qint64 m2 = modulo(c2, ita, QStringLiteral("M9"), 100, 1, kDal, kAl);
        rossi = docente(QStringLiteral("Rossi"));
        verdi = formatore(QStringLiteral("Verdi"), QStringLiteral("Tutor"));
        bianchi = docente(QStringLiteral("Bianchi"));
        // The 10 is the distribution's planned hours, as the later reason "(10 su 10)" shows once
        // hassegn is set to hprev.
        d1 = ripartizione(unita(m1, 1, 40, kDal, kAl), rossi, 10, kDal, kAl);
        d2 = ripartizione(unita(m1, 2, 40, kDal, kAl), verdi, 10, kDal, kAl);
        d3 = ripartizione(unita(m2, 1, 40, kDal, kAl), bianchi, 10, kDal, kAl);
        a1 = struttura(QStringLiteral("A1"));
        a2 = struttura(QStringLiteral("A2"));
        // Opened last so the page's lists are loaded after every fixture row exists.
        apri();
    }

    // Opens the page through the menu handler the user clicks; tests that write rows straight into
    // the tables call it again so the page reads them.
    void apri() { MenuEntries::v_consulta_oraClick(); }

    // Finds a widget of the timetable page by object name, cast to W.
    template <typename W = QWidget>
    W *w(const QString &name) const
    {
        return timetableWidget<W>(name);
    }
    QString text(const QString &field) const { return w<QLineEdit>(field)->text(); }
    QString mode() const { return w<QLabel>("lbl_sm_ora")->text(); }
    QString date() const { return w<MaskedDateEdit>("mke_data_ora")->text(); }

    // Selects the row with this id in the grid that shows this dataset, as a user's pick would.
    void pick(const QString &grid, Dataset &list, qint64 id) { pickRow(grid, list, id); }
    void scegliCorso(qint64 id) { pick("dbg_cor_ora", dm->t_cor, id); }
    void digitaData(const QDate &d) { typeDayDate(d); }
    void digitaData(const QString &d) { typeDayDate(d); }
    void entra(const QString &field) { enterField(field); }
    // Slot N gets the distribution and the room, as the user picks them.
    void riempi(int n, qint64 rip, qint64 aula) { fillSlot(n, rip, aula); }
    // A yes is queued before the click so any question the save asks is answered with it.
    void salva()
    {
        dialogs.answer("S");
        w<QPushButton>("btn_salva_ora")->click();
    }
    void apriGiorno(const QDate &d) { openSavedDay(d); }

    // The distribution's stored count of assigned hours, read straight from the table.
    qint64 assegnate(qint64 rip)
    {
        return select("select hassegn from f13rip_ud where id=?", {rip}).value(0, 0).toLongLong();
    }
    // Every distribution's counters against a recount of the slots.
    void expectCountersMatchSlots()
    {
        // Counts, across every stored day and its twelve slots, how often each distribution id
        // appears. That count must equal hassegn, and hprev minus it must equal hresto. For
        // example, d1 in slots 1 and 2 gives hassegn 2 and hresto 10 - 2 = 8.
        const fb::Rows days = select("select * from f20orario");
        QMap<qint64, int> placed;
        for (int r = 0; r < days.rowCount(); ++r)
            for (int n = 1; n <= 12; ++n) {
                const QVariant id = days.value(r, QStringLiteral("h%1_id_rud").arg(n));
                if (!id.isNull())
                    ++placed[id.toLongLong()];
            }
        // Columns by position: 0 id, 1 hprev, 2 hassegn, 3 hresto.
        const fb::Rows rips = select("select id, hprev, hassegn, hresto from f13rip_ud");
        for (int r = 0; r < rips.rowCount(); ++r) {
            const qint64 id = rips.value(r, 0).toLongLong();
            EXPECT_EQ(rips.value(r, 2).toInt(), placed.value(id)) << "ripartizione " << id;
            EXPECT_EQ(rips.value(r, 3).toInt(), rips.value(r, 1).toInt() - placed.value(id)) << "ripartizione " << id;
        }
    }

    // Record ids created in SetUp; zero only until SetUp runs.
    qint64 c1 = 0, c2 = 0, rossi = 0, verdi = 0, bianchi = 0, d1 = 0, d2 = 0, d3 = 0, a1 = 0, a2 = 0;
};

// One day of C1 goes through its whole life: built, saved, reopened, changed, saved again, then
// deleted. After each save or delete the distribution counters are checked against the slots.
TEST_F(OrarioPageTest, APlannerBuildsADayReopensItChangesItAndDeletesIt)
{
    EXPECT_TRUE(frm_orario->isVisible());
    EXPECT_EQ(frm_orario->windowTitle(), QStringLiteral("Quadrivo - Gestione Orario"));
    scegliCorso(c1);
    digitaData(kLunedi);
    EXPECT_EQ(w<QLabel>("lbl_gg_data")->text(), QStringLiteral("lunedì"));
    riempi(1, d1, a1);
    // The same distribution again, in another room, so Rossi holds slots 1 and 2.
    riempi(2, d1, a2);
    dialogs.answer("S"); // unit 1 still has hours: go on anyway
    riempi(3, d2, a1);
    // Verdi is a tutor: the pick fills the tutor, not the teacher.
    EXPECT_EQ(text("edt_tut3"), QStringLiteral("Verdi A."));
    EXPECT_EQ(text("edt_doc3"), QString());
    EXPECT_EQ(text("edt_doc1"), QStringLiteral("Rossi A."));
    // A slot shows the unit number of its distribution (d1 belongs to unit 1) and the module's
    // subject.
    EXPECT_EQ(text("edt_rud2"), QStringLiteral("1"));
    EXPECT_EQ(text("edt_mat2"), QStringLiteral("ITA"));
    salva();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    // Two slots hold d1 and one holds d2.
    EXPECT_EQ(assegnate(d1), 2);
    EXPECT_EQ(assegnate(d2), 1);
    expectCountersMatchSlots();
    // Ready for the next day of the same course.
    EXPECT_EQ(text("edt_sigla_cso_ora"), QStringLiteral("C1"));
    // After the save the course stays chosen, while the date and the slots are cleared for a new
    // day.
    EXPECT_TRUE(isEmptyDate(date()));
    EXPECT_EQ(text("edt_rud1"), QString());
    EXPECT_EQ(mode(), QStringLiteral("...inserimento"));

    // Opening a saved day switches the page to editing. The date is locked, so the day cannot be
    // moved to another date.
    apriGiorno(kLunedi);
    EXPECT_EQ(mode(), QStringLiteral("...modifica"));
    EXPECT_EQ(date(), QStringLiteral("14/09/2026"));
    EXPECT_EQ(text("edt_str2"), QStringLiteral("A2"));
    EXPECT_FALSE(w<MaskedDateEdit>("mke_data_ora")->isEnabled());
    // Slot 2 emptied by its header, slot 3 moved to the other distribution.
    w<ClickableLabel>("Label1")->click();
    EXPECT_EQ(text("edt_rud2"), QString());
    riempi(3, d1, a2);
    salva();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    // d1 loses slot 2 but gains slot 3, so it stays at 2; d2 loses its only slot and drops to 0.
    EXPECT_EQ(assegnate(d1), 2);
    EXPECT_EQ(assegnate(d2), 0);
    expectCountersMatchSlots();
    // Checks the stored row directly: slot 2 has no distribution id, and slot 3 holds d1 with room
    // A2.
    const fb::Rows saved = select("select h2_id_rud, h2_de_rud, h3_id_rud, h3_de_str from f20orario");
    ASSERT_EQ(saved.rowCount(), 1);
    EXPECT_TRUE(saved.value(0, 0).isNull());
    EXPECT_EQ(saved.value(0, 1).toString(), QString());
    EXPECT_EQ(saved.value(0, 2).toLongLong(), d1);
    EXPECT_EQ(saved.value(0, 3).toString(), QStringLiteral("A2"));

    apriGiorno(kLunedi);
    w<ClickableLabel>("Label10")->click(); // what the user empties does not change what is given back
    dialogs.answer("S");
    // Deletion is confirmed with the queued yes. The day row goes, and d1's hours come back from
    // the slots still stored, even after slot 10 was emptied on screen.
    w<QPushButton>("btn_del_occ")->click();
    EXPECT_EQ(select("select count(*) from f20orario").value(0, 0).toInt(), 0);
    EXPECT_EQ(assegnate(d1), 0);
    expectCountersMatchSlots();
    // After deleting, the course is cleared as well.
    EXPECT_EQ(text("edt_sigla_cso_ora"), QString());
}

// A slot time set on the course replaces the organisation's time for that slot only; slot 4 keeps
// the organisation's value.
TEST_F(OrarioPageTest, TheCourseOwnSlotTimesOverrideTheOrganisationsAndPulisciKeepsThem)
{
    // The course row is changed behind the page, so the page is opened again to read it.
    dm->query.run("update f12corsi set ora3='10:15/11:15' where id=?", {c1});
    dm->query.close();
    apri();
    const QString organisation4 = text("edt_ora4");
    scegliCorso(c1);
    EXPECT_EQ(text("edt_ora3"), QStringLiteral("10:15/11:15"));
    EXPECT_EQ(text("edt_ora4"), organisation4);
    // Clearing the page drops the chosen course but leaves the slot times as they were.
    w<QPushButton>("btn_pul_ora")->click();
    EXPECT_EQ(text("edt_ora3"), QStringLiteral("10:15/11:15"));
    EXPECT_EQ(text("edt_sigla_cso_ora"), QString());
}

// A slot time that cannot be read stops the save with a notice, before any question is asked.
// Focus goes back to the field and nothing is stored.
TEST_F(OrarioPageTest, ASlotTimeThatIsNoTimeIsRefusedAndALooseOneIsStoredInItsForm)
{
    scegliCorso(c1);
    digitaData(kLunedi);
    riempi(1, d1, a1);
    auto *ora3 = w<QLineEdit>("edt_ora3");
    ora3->setText(QStringLiteral("ore otto e"));
    w<QPushButton>("btn_salva_ora")->click();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{invalidSlotTimeNotice(3, QStringLiteral("ore otto e"))});
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
    EXPECT_EQ(frm_orario->focusWidget(), ora3);
    EXPECT_EQ(select("select count(*) from f20orario").value(0, 0).toInt(), 0);

    // Typed loosely, it shows as it will be stored once the field is left.
    ora3->clear();
    // Keys are sent as events, not set with setText, so the field's own key handling sees each
    // character.
    for (QChar ch : QStringLiteral("8.30-9.30")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(ora3, &key);
    }
    // Leaving the field is what rewrites the loose form 8.30-9.30 as 08:30/09:30.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(ora3, &out);
    EXPECT_EQ(ora3->text(), QStringLiteral("08:30/09:30"));
    w<QLineEdit>("edt_ora4")->setText(QStringLiteral("9.30-10.30")); // not left: the save stores it so
    // Clears the notice from the first attempt, so the check after saving sees only what this save
    // reports.
    dialogs.clear();
    salva();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    const fb::Rows saved = select("select h3_ora, h4_ora from f20orario");
    ASSERT_EQ(saved.rowCount(), 1);
    EXPECT_EQ(saved.value(0, 0).toString(), QStringLiteral("08:30/09:30"));
    EXPECT_EQ(saved.value(0, 1).toString(), QStringLiteral("09:30/10:30"));
}

// Runs each typed date through the page with C1 chosen: inside C1's window, not a Sunday, not a
// holiday, and a real calendar date.
TEST_F(OrarioPageTest, TheDateMustBeARealSchoolDayOfTheCourse)
{
    // Holidays are stored by day and month only, so 8 December matches in any year.
    dm->query.run("insert into f10festivi (ggfest, mmfest, descr_fest) values ('08', '12', 'Immacolata')");
    dm->query.close();
    struct Case {
        QString typed;
        bool accepted;
        QString notice;
    };
    const Case cases[] = {
        {"31/12/2026", true, {}},
        {"31/08/2026", false, "La data selezionata non è compresa nelle date limite del corso!"},
        {"01/01/2027", false, "La data selezionata non è compresa nelle date limite del corso!"},
        {"13/09/2026", false, "La data 13/09/2026 è una domenica!"},
        {"08/12/2026", false, "La data 08/12/2026 è stata impostata come festività!"},
        {"31/02/2026", false, "La data 31/02/2026 non è una data valida!"},
    };
    scegliCorso(c1);
    for (const Case &c : cases) {
        dialogs.clear();
        digitaData(c.typed);
        // A refused date leaves the field empty rather than keeping what was typed.
        EXPECT_EQ(date(), c.accepted ? c.typed : kEmptyDate) << c.typed.toStdString();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), c.notice.isEmpty() ? QStringList() : QStringList{c.notice})
            << c.typed.toStdString();
    }
    // The last case was refused, so the weekday label goes back to its placeholder.
    EXPECT_EQ(w<QLabel>("lbl_gg_data")->text(), QStringLiteral("..."));

    // A day the course already has: only a warning here (the save refuses it).
    dm->query.run("insert into f20orario (data, giorno, id_cor) values (?, 'lunedì', ?)", {kLunedi, c1});
    dm->query.close();
    dm->t_ora.reopen(dm->t_ora.sql());
    digitaData(kLunedi);
    EXPECT_EQ(date(), QStringLiteral("14/09/2026"));
    // A date the course already has is accepted but shows the warning label; a free date hides it
    // again.
    EXPECT_FALSE(w<QLabel>("lbl_test_data")->isHidden());
    digitaData(QStringLiteral("15/09/2026"));
    EXPECT_TRUE(w<QLabel>("lbl_test_data")->isHidden());

    // With the course cleared, typing a date brings a notice and leaves the field empty.
    w<QToolButton>("sbt_pul_cor_ora")->click();
    dialogs.clear();
    digitaData(kLunedi);
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare prima il corso!"});
    EXPECT_TRUE(isEmptyDate(date()));
}

// The last saved day of C1 is Saturday 19/09. One day on is Sunday 20/09, which is skipped, so the
// button gives Monday 21/09.
TEST_F(OrarioPageTest, UltimaDataPiuUnoAndTheSpinSkipSundaysFromTheLastSavedDay)
{
    dm->query.run("insert into f20orario (data, giorno, id_cor) values (?, 'sabato', ?)", {QDate(2026, 9, 19), c1});
    dm->query.close();
    apri();
    w<QPushButton>("btn_ult_data")->click();
    // Without a course the button only gives a notice; this text spells "Corso" with a capital,
    // unlike the date field's notice.
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare prima il Corso!"});

    scegliCorso(c1);
    w<QPushButton>("btn_ult_data")->click();
    EXPECT_EQ(date(), QStringLiteral("21/09/2026"));
    EXPECT_EQ(w<QLabel>("lbl_gg_data")->text(), QStringLiteral("lunedì"));

    digitaData(QString(kEmptyDate));
    // From an empty date the down button first lands on 21/09, then steps back one day. Sunday
    // 20/09 is skipped, which gives 19/09.
    w<QToolButton>("sbt_data_down")->click(); // first the day after the last, then one day back
    EXPECT_EQ(date(), QStringLiteral("19/09/2026"));
    // Up from 19/09 skips Sunday 20/09 again and lands on 21/09.
    w<QToolButton>("sbt_data_up")->click();
    EXPECT_EQ(date(), QStringLiteral("21/09/2026"));

    // With 21/09 now a holiday, the day after 19/09 becomes 22/09: 20 is a Sunday and 21 a
    // holiday.
    dm->query.run("insert into f10festivi (ggfest, mmfest, descr_fest) values ('21', '09', 'Patrono')");
    dm->query.close();
    digitaData(QString(kEmptyDate));
    w<QPushButton>("btn_ult_data")->click(); // a holiday is skipped as a Sunday is
    EXPECT_EQ(date(), QStringLiteral("22/09/2026"));
}

// The stored day leaves slots 11 and 12 null, and time11 is read before opening it. This checks
// that opening the day keeps the page's time for slot 11.
TEST_F(OrarioPageTest, ADayOpenOnOneWorkstationIsRefusedOnAnother)
{
    dm->query.run("insert into f20orario (data, giorno, id_cor, h1_ora, h11_ora, h12_ora) "
                  "values (?, 'lunedì', ?, '07:30/08:30', null, null)",
                  {kLunedi, c1});
    dm->query.close();
    apri();
    const QString time11 = text("edt_ora11");
    const qint64 day = select("select id from f20orario").value(0, 0).toLongLong();
    auto other = anotherWorkstation(dbPath);
    // The other workstation takes the lock on the day row first.
    ASSERT_TRUE(other->blocca(1, "f20orario", day));

    apriGiorno(kLunedi);
    // The refusal comes as a plain box. The page stays in insert mode and its course is cleared.
    EXPECT_EQ(dialogs.textsOf(DialogKind::PlainBox), QStringList{"Record bloccato da un altro utente!"});
    EXPECT_EQ(mode(), QStringLiteral("...inserimento"));
    EXPECT_EQ(text("edt_sigla_cso_ora"), QString());

    // Once the other workstation releases the lock, that workstation changes the row after this
    // page loaded its list.
    other->fine_blocco("1");
    // Changed there after this list was loaded: the day opens as stored now.
    other->query.run("update f20orario set h1_ora='07:45/08:45' where id=?", {day});
    other->query.close();
    apriGiorno(kLunedi);
    EXPECT_EQ(mode(), QStringLiteral("...modifica"));
    EXPECT_EQ(text("edt_ora1"), QStringLiteral("07:45/08:45"));
    // A day saved before the last two slots existed keeps their times.
    EXPECT_EQ(text("edt_ora11"), time11);
    // While the day is open here the lock is held, so the other workstation cannot take it;
    // clearing the page releases it.
    EXPECT_FALSE(other->blocca(1, "f20orario", day));
    w<QPushButton>("btn_pul_ora")->click();
    EXPECT_TRUE(other->blocca(1, "f20orario", day));
    other->fine_blocco("1");
}

// Filling slots needs a course and a date. A room or tutor that another course holds in the same
// slot that day is refused, and the field is left empty.
TEST_F(OrarioPageTest, SlotPicksNeedCourseAndDateAndRefuseWhatAnotherCourseHolds)
{
    entra("edt_rud1");
    // Entering a slot field with no course or date gives this notice.
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare prima Corso e Data!"});

    // Course C2 already has room A1 and tutor Verdi in slot 1 that day.
    dm->query.run("insert into f20orario (data, giorno, id_cor, h1_id_str, h1_de_str, h1_id_tut, h1_de_tut) "
                  "values (?, 'lunedì', ?, ?, 'A1', ?, 'Verdi A.')",
                  {kLunedi, c2, a1, verdi});
    dm->query.close();
    apri();
    scegliCorso(c1);
    digitaData(kLunedi);
    dialogs.clear();
    entra("edt_str1");
    pick("dbg_str", dm->t_str, a1);
    // The notice is one text, with \r between the general line and the detail naming the course
    // and the slot.
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
              QStringList{"Struttura/Aula già assegnata, in questa ora, ad altri corsi!\r"
                          "Aula già assegnata al corso C2, 1ª ora"});
    EXPECT_EQ(text("edt_str1"), QString());
    // The refusal does not stop the next pick: A2 is free in slot 1 and is accepted.
    pick("dbg_str", dm->t_str, a2);
    EXPECT_EQ(text("edt_str1"), QStringLiteral("A2"));

    dialogs.clear();
    entra("edt_tut1");
    pick("dbg_doc", dm->t_doc, verdi);
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Tutor già assegnato, in questa ora, ad altri corsi!\r"
                                                               "Tutor già impegnato nel corso C2, 1ª ora"});
    EXPECT_EQ(text("edt_tut1"), QString());
    // C2 holds Verdi only in slot 1, so slot 2 accepts him.
    entra("edt_tut2"); // slot 2 is free for him
    pick("dbg_doc", dm->t_doc, verdi);
    EXPECT_EQ(text("edt_tut2"), QStringLiteral("Verdi A."));
    // Clicking this label empties the tutor of slot 2.
    w<ClickableLabel>("Label40")->click();
    EXPECT_EQ(text("edt_tut2"), QString());
}

// Only the field entered last is marked yellow, and a pick fills only that field.
TEST_F(OrarioPageTest, ExactlyOneSlotFieldIsCurrentAndOnlyItReceivesThePick)
{
    scegliCorso(c1);
    digitaData(kLunedi);
    entra("edt_rud4");
    entra("edt_rud5");
    const QColor yellow(0xFF, 0xFF, 0x00);
    EXPECT_EQ(w<QLineEdit>("edt_rud5")->palette().color(QPalette::Base), yellow);
    EXPECT_NE(w<QLineEdit>("edt_rud4")->palette().color(QPalette::Base), yellow);
    pick("dbg_rud", dm->t_rud, d1);
    EXPECT_EQ(text("edt_rud5"), QStringLiteral("1"));
    EXPECT_EQ(text("edt_rud4"), QString());
    // A room field current: a distribution click fills nothing, but course and date are now fixed.
    entra("edt_str6");
    entra("edt_rud6");
    entra("edt_str6");
    pick("dbg_rud", dm->t_rud, d1);
    EXPECT_EQ(text("edt_rud6"), QString());
    // Even though nothing was filled, the pick fixed course and date, so the date field is locked.
    EXPECT_FALSE(w<MaskedDateEdit>("mke_data_ora")->isEnabled());
}


// "Mostra anche gli esclusi": every candidate of a list, the missing ones
// greyed with their reasons; a greyed one cannot be chosen.
class ExcludedCandidatesTest : public OrarioPageTest {
protected:
    // One grid row as the user sees it: its reason text and whether it is greyed. == lets maps of
    // rows be compared, and PrintTo prints a row when an expectation fails.
    struct Shown {
        QString motivo;
        bool greyed = false;
        bool operator==(const Shown &) const = default;
        friend void PrintTo(const Shown &s, std::ostream *os)
        {
            *os << '"' << s.motivo.toStdString() << '"' << (s.greyed ? " grigio" : "");
        }
    };
    // Used as the default when an id is not in the grid at all, so a missing row differs from a
    // row shown with no reason.
    static Shown absent() { return {"(non in elenco)", true}; }

    // Adds to C1 a MAT module with d4 for Bianchi, room A3 and tutor Neri. It fills d2's hours,
    // makes Rossi unavailable on Mondays in slot 3, Neri in slot 1, and A2 on 14/09 in slot 1. It
    // stores a Monday for C2 with Verdi as teacher in slot 3, as tutor in slot 1, and A1 in slot
    // 1. The page is then reopened with C1 and that Monday chosen.
    void SetUp() override
    {
        OrarioPageTest::SetUp();
        const qint64 m3 = modulo(c1, materia(QStringLiteral("MAT")), QStringLiteral("M3"), 50, 1, kDal, kAl);
        d4 = ripartizione(unita(m3, 1, 40, kDal, kAl), bianchi, 10, kDal, kAl);
        a3 = struttura(QStringLiteral("A3"));
        neri = formatore(QStringLiteral("Neri"), QStringLiteral("Tutor"));
        run("update f13rip_ud set hassegn=hprev where id=?", {d2});
        run("INSERT INTO f09stato_doc (id_doc, giorno, h3) VALUES (?, 'lunedì', 'N')", {rossi});
        run("INSERT INTO f09stato_doc (id_doc, giorno, h1) VALUES (?, 'lunedì', 'N')", {neri});
        run("INSERT INTO f03occ_stru (id_lab, data, giorno, h1) VALUES (?, ?, 'lunedì', 'N')", {a2, kLunedi});
        giorno(kLunedi, c2, {{"h3_id_doc", verdi}, {"h1_id_str", a1}, {"h1_id_tut", verdi}});
        apri();
        scegliCorso(c1);
        digitaData(kLunedi);
    }

    void run(const QString &sql, const QVariantList &params)
    {
        dm->query.run(sql, params);
        dm->query.close();
    }
    // Gives the column headed "Motivo", or -1 when the grid has none; mostraMotivi uses -1 to tell
    // whether reasons are shown.
    int colonnaMotivo(const QString &grid)
    {
        const QAbstractItemModel *shown = w<DatasetGrid>(grid)->model();
        for (int c = 0; c < shown->columnCount(); ++c)
            if (shown->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Motivo"))
                return c;
        return -1;
    }
    bool mostraMotivi(const QString &grid) { return colonnaMotivo(grid) >= 0; }
    // The list as the grid shows it, by id: the column "Motivo" and the grey text.
    QMap<qint64, Shown> elenco(const QString &grid)
    {
        const DatasetGrid *list = w<DatasetGrid>(grid);
        const QAbstractItemModel *shown = list->model();
        const int motivo = colonnaMotivo(grid);
        EXPECT_GE(motivo, 0) << grid.toStdString();
        QMap<qint64, Shown> rows;
        for (int r = 0; r < shown->rowCount(); ++r) {
            const QColor text = shown->index(r, 0).data(Qt::ForegroundRole).value<QColor>();
            // Grey means a set colour with no saturation that is not black; text with no colour
            // set counts as normal.
            const bool grey = text.isValid() && text.saturation() == 0 && text.lightness() > 0;
            // Row r of the view is paired with row r of the dataset to get its id. std::max keeps
            // the index valid when the column is missing, a case the EXPECT above already reports.
            rows.insert(list->dataset().rows().value(r, QStringLiteral("id")).toLongLong(),
                        {shown->index(r, std::max(motivo, 0)).data().toString(), grey});
        }
        return rows;
    }
    // The ids the dataset holds, which is what the list offers when excluded rows are not shown.
    QList<qint64> ids(const Dataset &list)
    {
        QList<qint64> result;
        for (int r = 0; r < list.recordCount(); ++r)
            result << list.rows().value(r, QStringLiteral("id")).toLongLong();
        return result;
    }
    // Clicks the checkbox, so a second call turns the switch off again.
    void mostraEsclusi(const QString &toggle) { w<QCheckBox>(toggle)->click(); }

    qint64 d4 = 0, a3 = 0, neri = 0;
};

// For slot 3 only d4 is offered: Rossi is unavailable then, and d2 is both full and its tutor is
// busy in C2. d3 belongs to C2 and does not appear even with excluded rows shown.
TEST_F(ExcludedCandidatesTest, TheDistributionListShowsWhyTheMissingOnesAreMissingAndRefusesThem)
{
    entra("edt_rud3");
    EXPECT_EQ(ids(dm->t_rud), QList<qint64>{d4});
    EXPECT_FALSE(mostraMotivi("dbg_rud"));

    mostraEsclusi("chk_esclusi_rud");
    EXPECT_EQ(elenco("dbg_rud"),
              (QMap<qint64, Shown>{
                  {d1, {"Formatore non disponibile il lunedì, 3ª ora", true}},
                  {d2, {"Ore già tutte assegnate (10 su 10); Formatore già impegnato nel corso C2, 3ª ora", true}},
                  {d4, {"", false}}}));

    // Picking the offered d4 fills slot 3's teacher.
    pick("dbg_rud", dm->t_rud, d4);
    EXPECT_EQ(text("edt_doc3"), QStringLiteral("Bianchi A."));
    dialogs.clear();
    entra("edt_rud3");
    pick("dbg_rud", dm->t_rud, d1);
    // A greyed row is refused with its reason, and slot 3 keeps d4's teacher and subject.
    EXPECT_EQ(dialogs.texts(), QStringList{"Non assegnabile:\rFormatore non disponibile il lunedì, 3ª ora"});
    EXPECT_EQ(text("edt_doc3"), QStringLiteral("Bianchi A."));
    EXPECT_EQ(text("edt_mat3"), QStringLiteral("MAT"));

    // The switch stays on from slot to slot; each slot has its own reasons.
    entra("edt_rud4");
    EXPECT_EQ(elenco("dbg_rud"), (QMap<qint64, Shown>{{d1, {"", false}},
                                                     {d2, {"Ore già tutte assegnate (10 su 10)", true}},
                                                     {d4, {"", false}}}));
    // The reasons come first, where they are seen without scrolling.
    auto *rud = w<DatasetGrid>("dbg_rud");
    EXPECT_EQ(rud->model()->headerData(rud->horizontalHeader()->logicalIndex(0), Qt::Horizontal).toString(),
              QStringLiteral("Motivo"));
    // Turning the switch off brings back the plain list, d1 and d4 for slot 4, with no reason
    // column and the columns in their first order.
    mostraEsclusi("chk_esclusi_rud");
    EXPECT_EQ(ids(dm->t_rud), (QList<qint64>{d1, d4}));
    EXPECT_FALSE(mostraMotivi("dbg_rud"));
    EXPECT_EQ(rud->horizontalHeader()->logicalIndex(0), 0);
}


// A room the list leaves out is refused before any pick and the slot keeps
// what it had; one another course holds is refused by the pick itself,
// which leaves the slot without a room.
TEST_F(ExcludedCandidatesTest, AGreyedRoomOrTutorIsRefusedByClickAndByEnter)
{
    entra("edt_str1");
    mostraEsclusi("chk_esclusi_str");
    // A1 is greyed because C2 holds it in slot 1, and A2 because it is unavailable on that date;
    // only A3 is free.
    EXPECT_EQ(elenco("dbg_str"), (QMap<qint64, Shown>{{a1, {"Aula già assegnata al corso C2, 1ª ora", true}},
                                                     {a2, {"Aula non disponibile il 14/09/2026, 1ª ora", true}},
                                                     {a3, {"", false}}}));
    pick("dbg_str", dm->t_str, a3);
    EXPECT_EQ(text("edt_str1"), QStringLiteral("A3"));

    auto *rooms = w<DatasetGrid>("dbg_str");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter is sent with a greyed row current, so the refusal happens before any pick.
    ASSERT_TRUE(dm->t_str.locate("id", a2));
    rooms->setCurrentIndex(rooms->model()->index(dm->t_str.currentRow(), 1));
    dialogs.clear();
    QCoreApplication::sendEvent(rooms, &enter);
    EXPECT_EQ(dialogs.texts(), QStringList{"Non assegnabile:\rAula non disponibile il 14/09/2026, 1ª ora"});
    EXPECT_EQ(text("edt_str1"), QStringLiteral("A3"));
    // Still on the room of slot 1: a refused Enter does not move on.
    EXPECT_EQ(w<QLineEdit>("edt_str1")->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));

    // A1 is held by another course, so Enter goes on to the pick's own check. That check empties
    // the slot's room, which was A3.
    ASSERT_TRUE(dm->t_str.locate("id", a1));
    rooms->setCurrentIndex(rooms->model()->index(dm->t_str.currentRow(), 1));
    dialogs.clear();
    QCoreApplication::sendEvent(rooms, &enter);
    EXPECT_EQ(dialogs.texts(), QStringList{"Struttura/Aula già assegnata, in questa ora, ad altri corsi!\r"
                                           "Aula già assegnata al corso C2, 1ª ora"});
    EXPECT_EQ(text("edt_str1"), QString());
    EXPECT_EQ(w<QLineEdit>("edt_str1")->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));

    entra("edt_tut1");
    mostraEsclusi("chk_esclusi_doc");
    // Both tutors are greyed, Neri as unavailable and Verdi as busy in C2.
    EXPECT_EQ(elenco("dbg_doc"), (QMap<qint64, Shown>{{neri, {"Formatore non disponibile il lunedì, 1ª ora", true}},
                                                     {verdi, {"Tutor già impegnato nel corso C2, 1ª ora", true}}}));
    dialogs.clear();
    // Clicking greyed Verdi gives the pick's own refusal, as with A1, and the tutor field is left
    // empty.
    pick("dbg_doc", dm->t_doc, verdi);
    EXPECT_EQ(dialogs.texts(), QStringList{"Tutor già assegnato, in questa ora, ad altri corsi!\r"
                                           "Tutor già impegnato nel corso C2, 1ª ora"});
    EXPECT_EQ(text("edt_tut1"), QString());
}

// The reasons are worked out again each time a slot field is entered, so they follow rows saved
// here or on another workstation without reopening the page.
TEST_F(ExcludedCandidatesTest, TheReasonsFollowWhatIsSavedHereAndOnAnotherWorkstation)
{
    entra("edt_rud5");
    mostraEsclusi("chk_esclusi_rud");
    // Before the change, d4 is listed for slot 5 with no reason and not greyed.
    EXPECT_EQ(elenco("dbg_rud").value(d4, absent()), Shown{});
    // Another workstation puts Bianchi into C2's slot 5: the list now leaves
    // d4 out, and says why.
    auto other = anotherWorkstation(dbPath);
    // This updates the Monday of C2 stored in SetUp.
    other->query.run("update f20orario set h5_id_doc=? where id_cor=?", {bianchi, c2});
    other->query.close();
    entra("edt_rud5");
    EXPECT_EQ(elenco("dbg_rud").value(d4, absent()), (Shown{"Formatore già impegnato nel corso C2, 5ª ora", true}));

    // A day saved here: its room is taken at once for the other course.
    riempi(6, d4, a3);
    salva();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    scegliCorso(c2);
    digitaData(kLunedi);
    entra("edt_str6");
    mostraEsclusi("chk_esclusi_str");
    EXPECT_EQ(elenco("dbg_str").value(a3, absent()), (Shown{"Aula già assegnata al corso C1, 6ª ora", true}));
}

} // namespace
