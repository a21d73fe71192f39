// The day editor between days: edits on screen are never dropped without a
// question, the next dates are found from where the planner is, Ctrl+S
// saves and readies the next day, a date already saved offers its day, and
// the prints open on the course and week on screen.

#include "DatasetGrid.h"
#include "DateText.h"
#include "MaskedDateEdit.h"
#include "MenuEntries.h"
#include "Modal.h"
#include "OrarioPage.h"
#include "PlanningRows.h"
#include "TablesFixture.h"
#include "TimetableWidgets.h"

#include "ClickableLabel.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include <functional>

using namespace planning_rows;

namespace {

// The period starts on this day, so the week holding kMartedi and kGiovedi runs from 14/09 to
// 19/09/2026, the range the prints test expects. kAl, a Thursday, ends the period for the free-day
// search.
const QDate kDal(2026, 9, 14); // a Monday
const QDate kAl(2026, 12, 31);
const QDate kMartedi(2026, 9, 15);
const QDate kGiovedi(2026, 9, 17);

// Every test starts with courses C1 and C2 over the same period, one distribution d1 of C1 taught
// by Rossi, and rooms A1 and A2. It also has one saved Tuesday of C1 whose slot 1 holds d1 in A1,
// and the day editor is already open.
class DayEditorFlowTest : public TablesFixture {
protected:
    DayEditorFlowTest() : TablesFixture(kTimetableForms) {}
    void SetUp() override
    {
        const qint64 ita = materia(QStringLiteral("ITA"));
        c1 = corso(QStringLiteral("C1"), 200, kDal, kAl);
        c2 = corso(QStringLiteral("C2"), 200, kDal, kAl);
        // d1 is built from the inside out: module M1 of C1 in ITA, a unit of that module, then
        // Rossi's distribution of the unit. It is the only distribution these tests place.
        d1 = ripartizione(unita(modulo(c1, ita, QStringLiteral("M1"), 100, 1, kDal, kAl), 1, 40, kDal, kAl),
                          docente(QStringLiteral("Rossi")), 20, kDal, kAl);
        a1 = struttura(QStringLiteral("A1"));
        a2 = struttura(QStringLiteral("A2"));
        giorno(kMartedi, c1, {{"h1_id_rud", d1}, {"h1_id_str", a1}});
        // The saved Tuesday also gets the shown texts of slot 1 and its weekday, which the editor
        // puts back on screen: edt_rud1 reads 1 whenever that day is opened.
        run("update f20orario set h1_de_rud='1', h1_de_str='A1', giorno='martedì'");
        // With no where clause, every row in f20orario gets times in slots 1 to 10. Slot n runs
        // from 7+n to 8+n o'clock with two digits each, so slot 1 is 08:00/09:00 and slot 10 is
        // 17:00/18:00.
        for (int n = 1; n <= 10; ++n)
            run(QStringLiteral("update f20orario set h%1_ora=?").arg(n),
                {QStringLiteral("%1:00/%2:00").arg(7 + n, 2, 10, QLatin1Char('0')).arg(8 + n, 2, 10, QLatin1Char('0'))});
        // The counters of d1 are set to match its one placed hour, so saving another day with d1
        // must bring hassegn to 2.
        run("update f13rip_ud set hassegn=1, hresto=hprev-1 where id=?", {d1});
        apri();
    }

    // The editor is opened through the menu entry. The first test reopens it in every case because
    // some of the cases close the window.
    void apri() { MenuEntries::v_consulta_oraClick(); }
    // Each statement runs on the shared query of dm, which is closed right after it.
    void run(const QString &sql, const QVariantList &params = {})
    {
        dm->query.run(sql, params);
        dm->query.close();
    }
    template <typename W = QWidget>
    W *w(const QString &name) const
    {
        return timetableWidget<W>(name);
    }
    QString text(const QString &field) const { return w<QLineEdit>(field)->text(); }
    QString mode() const { return w<QLabel>("lbl_sm_ora")->text(); }
    QString date() const { return w<MaskedDateEdit>("mke_data_ora")->text(); }
    void click(const QString &button) { w<QPushButton>(button)->click(); }

    void scegliCorso(qint64 id) { pickRow("dbg_cor_ora", dm->t_cor, id); }
    void digitaData(const QDate &d) { typeDayDate(d); }
    void entra(const QString &field) { enterField(field); }
    void riempi(int n, qint64 rip, qint64 aula) { fillSlot(n, rip, aula); }
    void apriGiorno(const QDate &d) { openSavedDay(d); }
    // A new day of C1 on Thursday with slot 1 filled, not saved.
    void giornoNuovoModificato()
    {
        scegliCorso(c1);
        digitaData(kGiovedi);
        riempi(1, d1, a2);
        ASSERT_EQ(text("edt_str1"), QStringLiteral("A2"));
        dialogs.clear();
    }
    // This counts the saved days of every course. The Tuesday from SetUp makes it 1 before
    // anything else is saved.
    int giorniSalvati() { return select("select count(*) from f20orario").value(0, 0).toInt(); }
    QWidget *focused() const { return frm_orario->focusWidget(); }

    qint64 c1 = 0, c2 = 0, d1 = 0, a1 = 0, a2 = 0;
};

TEST_F(DayEditorFlowTest, EveryWayOfDroppingADayWithEditsAsksFirstAndAnnullaKeepsIt)
{
    const struct {
        const char *why;
        std::function<void()> act;
        // What "No" leads to.
        std::function<void()> afterDiscard;
    } cases[] = {
        {"Pulisci", [this] { click("btn_pul_ora"); },
         [this] { EXPECT_EQ(text("edt_sigla_cso_ora"), QString()); }},
        {"Chiudi", [this] { click("AdvGlowButton20"); },
         [] { EXPECT_FALSE(frm_orario->isVisible()); }},
        {"the window's close", [] { frm_orario->close(); },
         [] { EXPECT_FALSE(frm_orario->isVisible()); }},
        {"another course", [this] { scegliCorso(c2); },
         [this] { EXPECT_EQ(text("edt_sigla_cso_ora"), QStringLiteral("C2")); }},
        {"a saved day clicked in the list", [this] { apriGiorno(kMartedi); },
         [this] { EXPECT_EQ(date(), QStringLiteral("15/09/2026")); }},
    };
    // Each case runs its action twice. First it runs with no answer queued, and the whole day must
    // stay on screen. Then it runs with No, which drops the edits and lets the action go on.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        apri();
        giornoNuovoModificato();
        c.act(); // no answer: "Annulla"
        EXPECT_EQ(dialogs.textsOf(DialogKind::SaveChanges), QStringList{"Salvare le modifiche?"});
        EXPECT_TRUE(frm_orario->isVisible());
        EXPECT_EQ(text("edt_sigla_cso_ora"), QStringLiteral("C1"));
        EXPECT_EQ(date(), QStringLiteral("17/09/2026"));
        EXPECT_EQ(text("edt_str1"), QStringLiteral("A2"));
        // In the other-course case the list has already moved to C2 when the question comes, so it
        // must be put back on C1.
        EXPECT_EQ(dm->t_cor.field("id").toLongLong(), c1) << "the course list back on the course on screen";

        dialogs.answer("N");
        c.act();
        c.afterDiscard();
        EXPECT_NE(text("edt_str1"), QStringLiteral("A2")) << "the edits are gone";
        // No saves nothing: the table still holds only the Tuesday from SetUp.
        EXPECT_EQ(giorniSalvati(), 1);
    }

    // Nothing placed, nothing asked.
    apri();
    scegliCorso(c1);
    digitaData(kGiovedi);
    w<QLineEdit>("edt_ora2")->setText("09:05/10:05");
    dialogs.clear();
    click("AdvGlowButton20");
    EXPECT_FALSE(frm_orario->isVisible());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(DayEditorFlowTest, SiSavesBeforeGoingOnAndARefusedSaveStays)
{
    giornoNuovoModificato();
    dialogs.answer("S");
    apriGiorno(kMartedi);
    EXPECT_EQ(dialogs.textsOf(DialogKind::SaveChanges), QStringList{"Salvare le modifiche?"});
    EXPECT_FALSE(dialogs.wasShown("Confermi Operazione?")) << "Sì was the confirmation";
    // There are now two saved days: the Tuesday from SetUp and the Thursday just saved, with A2 in
    // slot 1.
    EXPECT_EQ(giorniSalvati(), 2);
    EXPECT_EQ(select("select h1_de_str from f20orario where data=?", {kGiovedi}).value(0, 0).toString(), "A2");
    // After the save, the clicked Tuesday is opened in edit mode.
    EXPECT_EQ(mode(), QStringLiteral("...modifica"));
    EXPECT_EQ(date(), QStringLiteral("15/09/2026"));

    // The opened day changed, then a save that is refused: nothing moves.
    entra("edt_str3");
    // Slot 3 gets a room but no distribution, so the save behind the next question is refused.
    pickRow("dbg_str", dm->t_str, a1); // no distribution: the pair is incomplete
    ASSERT_FALSE(text("edt_str3").isEmpty());
    dialogs.clear();
    dialogs.answer("S");
    click("btn_pul_ora");
    // The refusal comes after the question, and the day stays open with the edit in slot 3.
    EXPECT_EQ(dialogs.texts(), (QStringList{"Salvare le modifiche?",
                                            "Per le ore che si vogliono inserire si devono assegnare sia le "
                                            "Ripartizioni che le Strutture!"}));
    EXPECT_EQ(mode(), QStringLiteral("...modifica"));
    EXPECT_FALSE(text("edt_str3").isEmpty());

    // "No" on closing puts the day back as it was opened; it stays held.
    w<ClickableLabel>("Label10")->click();
    dialogs.answer("N");
    frm_orario->close();
    EXPECT_FALSE(frm_orario->isVisible());
    // Slot 1 keeps its saved distribution, and slot 3 loses the room, which was never saved.
    EXPECT_EQ(text("edt_rud1"), QStringLiteral("1"));
    EXPECT_EQ(text("edt_str3"), QString());
    // The hold is checked from a second connection: blocca there fails on the Tuesday's row while
    // this editor keeps it.
    EXPECT_FALSE(anotherWorkstation(dbPath)->blocca(1, "f20orario", select("select id from f20orario where data=?",
                                                                          {kMartedi}).value(0, 0)));
    // An opened day left unchanged closes without a question.
    showModal(frm_orario);
    dialogs.clear();
    click("AdvGlowButton20");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // hassegn is the 1 from SetUp plus the Thursday saved with d1 in slot 1. The discarded slot 3
    // had no distribution to count.
    EXPECT_EQ(select("select hassegn from f13rip_ud where id=?", {d1}).value(0, 0).toInt(), 2);
}

TEST_F(DayEditorFlowTest, SavingPutsTheKeyboardOnTheNextDayAndCtrlSMovesToIt)
{
    // The shortcut is looked up by object name on the page and fired through its signal, not
    // through a key event.
    auto *shortcut = w<OrarioPage>("p_ora")->findChild<QShortcut *>("saveAndNextDay");
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->key(), QKeySequence(Qt::CTRL | Qt::Key_S));

    // A plain save: ready for a new day of the course, the date first.
    giornoNuovoModificato();
    dialogs.answer("S");
    click("btn_salva_ora");
    // After a plain save the date is cleared, and the keyboard sits in the line edit of the date
    // field.
    EXPECT_TRUE(isEmptyDate(date()));
    EXPECT_EQ(focused(), w<MaskedDateEdit>("mke_data_ora")->lineEdit());

    // Saturday saved with Ctrl+S: Monday is next, its first slot ready.
    digitaData(QDate(2026, 9, 19));
    riempi(1, d1, a1);
    dialogs.clear();
    dialogs.answer("S");
    emit shortcut->activated();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    // The three saved days are the Tuesday, the Thursday and the Saturday just saved.
    EXPECT_EQ(giorniSalvati(), 3);
    EXPECT_EQ(date(), QStringLiteral("21/09/2026"));
    EXPECT_EQ(text("edt_sigla_cso_ora"), QStringLiteral("C1"));
    EXPECT_EQ(mode(), QStringLiteral("...inserimento"));
    EXPECT_EQ(text("edt_rud1"), QString());
    EXPECT_EQ(focused(), w("edt_rud1"));

    // The next working day already saved: its day is offered, and opened.
    giorno(QDate(2026, 9, 22), c1);
    riempi(1, d1, a1);
    dialogs.clear();
    dialogs.answer("S"); // Confermi Operazione?
    dialogs.answer("S"); // open the saved day
    emit shortcut->activated();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question),
              (QStringList{"Confermi Operazione?",
                           "La data indicata è stata già caricata...verificare!\rAprire il giorno salvato?"}));
    // The second Sì opened the saved 22nd in edit mode.
    EXPECT_EQ(mode(), QStringLiteral("...modifica"));
    EXPECT_EQ(date(), QStringLiteral("22/09/2026"));

    // A refused save moves nothing.
    entra("edt_rud2");
    // Slot 2 gets a distribution without a room, so the next save is refused with one notice.
    pickRow("dbg_rud", dm->t_rud, d1);
    dialogs.clear();
    emit shortcut->activated();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice).size(), 1);
    EXPECT_EQ(date(), QStringLiteral("22/09/2026"));
    EXPECT_EQ(mode(), QStringLiteral("...modifica"));
}

TEST_F(DayEditorFlowTest, ADateAlreadySavedOffersItsDay)
{
    scegliCorso(c1);
    dialogs.clear();
    digitaData(kMartedi); // no answer: stays a new day, warned
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question),
              QStringList{"La data indicata è stata già caricata...verificare!\rAprire il giorno salvato?"});
    // lbl_test_data is the warning left on screen while the date stays a new day.
    EXPECT_FALSE(w<QLabel>("lbl_test_data")->isHidden());
    EXPECT_EQ(mode(), QStringLiteral("...inserimento"));

    // Found in the database even when the list shows another course only.
    dm->t_ora.reopen(dm->sql.sql_ora_elenco + " AND f12corsi.sigla_cso='C2' ORDER BY data");
    // A room placed on the new day: opening the saved day asks about it first.
    entra("edt_str3");
    pickRow("dbg_str", dm->t_str, a2);
    dialogs.clear();
    dialogs.answer("S"); // open it
    // The answers are taken in order: Sì to opening, then Annulla to the save question. The new
    // day therefore stays, with A2 in slot 3.
    dialogs.answer("");  // Salvare le modifiche? Annulla
    digitaData(kMartedi);
    EXPECT_EQ(dialogs.textsOf(DialogKind::SaveChanges).size(), 1);
    EXPECT_EQ(mode(), QStringLiteral("...inserimento"));
    EXPECT_EQ(text("edt_str3"), QStringLiteral("A2"));

    // This time the answers are Sì to opening and No to the save question. The saved Tuesday comes
    // up with A1 in slot 1, and the unsaved A2 is gone.
    dialogs.answer("S");
    dialogs.answer("N");
    digitaData(kMartedi);
    EXPECT_EQ(mode(), QStringLiteral("...modifica"));
    EXPECT_EQ(text("edt_str1"), QStringLiteral("A1"));
    EXPECT_EQ(text("edt_str3"), QString());
    // The opened day's row is held, so a second connection cannot lock it.
    EXPECT_FALSE(
        anotherWorkstation(dbPath)->blocca(1, "f20orario", select("select id from f20orario").value(0, 0)));
}

TEST_F(DayEditorFlowTest, UltimaDataPiuUnoAndProssimoGiornoLiberoStartFromWhereThePlannerIs)
{
    // C1 now has saved days on 14/09, 15/09 (from SetUp), 18/09 and 07/12. The holidays 16/09 and
    // 08/12 are given by day and month.
    for (const QDate &d : {QDate(2026, 9, 14), QDate(2026, 9, 18), QDate(2026, 12, 7)})
        giorno(d, c1);
    run("insert into f10festivi (ggfest, mmfest, descr_fest) values ('08', '12', 'Immacolata')");
    run("insert into f10festivi (ggfest, mmfest, descr_fest) values ('16', '09', 'Patrono')");
    apri();
    dialogs.clear();
    click("btn_giorno_libero");
    // Before a course is chosen, there is nothing for the search to start from.
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Selezionare prima il Corso!"});

    // The cases work out as follows. The last saved day is 07/12 and 08/12 is a holiday, so 09/12.
    // Before 05/10 the last day is Friday 18/09, so Saturday 19/09. From the start, 14 and 15 are
    // saved and 16 is a holiday, so 17. After 17, the 18th is saved, so 19.
    const struct {
        const char *why;
        QDate onScreen; // invalid: the date field empty
        const char *button;
        QString expected;
    } cases[] = {
        {"nothing on screen: after the last saved day, over the holiday", {}, "btn_ult_data", "09/12/2026"},
        {"after the last day up to the date on screen", QDate(2026, 10, 5), "btn_ult_data", "19/09/2026"},
        {"the first gap from the course's start, over the holiday", {}, "btn_giorno_libero", "17/09/2026"},
        {"the first gap after the date on screen", QDate(2026, 9, 17), "btn_giorno_libero", "19/09/2026"},
    };
    scegliCorso(c1);
    for (const auto &c : cases) {
        // An invalid onScreen empties the date field with kEmptyDate instead.
        if (c.onScreen.isValid())
            digitaData(c.onScreen);
        else
            w<MaskedDateEdit>("mke_data_ora")->setText(kEmptyDate);
        click(c.button);
        EXPECT_EQ(date(), c.expected) << c.why;
    }

    // After a save the day just saved is where the planner is.
    digitaData(QDate(2026, 9, 19));
    riempi(1, d1, a1);
    dialogs.answer("S");
    click("btn_salva_ora");
    ASSERT_TRUE(isEmptyDate(date()));
    // The save emptied the field, and the 19th just saved is where the search starts, so both
    // buttons land on Monday 21.
    click("btn_ult_data");
    EXPECT_EQ(date(), QStringLiteral("21/09/2026"));
    w<MaskedDateEdit>("mke_data_ora")->setText(kEmptyDate);
    click("btn_giorno_libero");
    EXPECT_EQ(date(), QStringLiteral("21/09/2026"));

    // A course without saved days starts at its start.
    scegliCorso(c2);
    w<MaskedDateEdit>("mke_data_ora")->setText(kEmptyDate);
    click("btn_ult_data");
    EXPECT_EQ(date(), QStringLiteral("14/09/2026"));

    // No working day left in the course's period: said so.
    digitaData(kAl);
    dialogs.clear();
    click("btn_giorno_libero");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Nessun giorno libero nel periodo del corso!"});
    EXPECT_EQ(date(), QStringLiteral("31/12/2026"));
}

TEST_F(DayEditorFlowTest, VaiAlleStampeCarriesTheCourseAndTheWeekOnScreen)
{
    // A C1 day in the following week and a C2 day in the same week give the print list days it
    // must leave out.
    giorno(QDate(2026, 9, 21), c1); // the week after
    giorno(kGiovedi, c2);           // another course, same week
    apri();
    scegliCorso(c1);
    digitaData(kGiovedi);
    click("btn_stampe");
    EXPECT_EQ(frm_orario->findChild<QTabWidget *>("pgc_orario")->currentWidget()->objectName(), "p_stampe");
    EXPECT_TRUE(text("edt_cor_sta").startsWith("C1")) << text("edt_cor_sta").toStdString();
    // The week on screen, Monday 14 to Saturday 19, comes from 17/09, the date typed in the
    // editor.
    EXPECT_EQ(w<MaskedDateEdit>("mke_data_dal")->text(), QStringLiteral("14/09/2026"));
    EXPECT_EQ(w<MaskedDateEdit>("mke_data_al")->text(), QStringLiteral("19/09/2026"));
    // Only C1's saved Tuesday falls in that week: the 21st is outside it and the Thursday belongs
    // to C2.
    ASSERT_EQ(dm->t_ora.recordCount(), 1);
    EXPECT_EQ(dm->t_ora.rows().value(0, "data").toDate(), kMartedi);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
}

} // namespace
