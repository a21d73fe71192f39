// The day editor's helps for planning quickly: one pick for a block of
// hours, the course's tutor and the distribution's last room proposed, the
// hours still to place counting the day on screen, typing in the lists,
// and days copied or moved to other dates.

#include "DatasetGrid.h"
#include "DateText.h"
#include "MaskedDateEdit.h"
#include "MenuEntries.h"
#include "PlanningRows.h"
#include "TablesFixture.h"
#include "Tfrm_orario.h"
#include "TimetableWidgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

using namespace planning_rows;

namespace {

// The period starts on a Tuesday, and kLunedi is the Monday the tests plan on.
const QDate kDal(2026, 9, 1);
const QDate kAl(2026, 12, 31);
const QDate kLunedi(2026, 9, 14);
// This is the background the editor gives the slot fields of the current block; yellow() compares
// each field's Base palette colour with it.
const QColor kYellow(0xFF, 0xFF, 0x00);

// Every test starts with C1 holding two modules: ITA taught by Rossi through d1 and MAT taught by
// Bianchi through d2. C2 holds d3, also Bianchi's. There are also tutors Verdi and Neri, rooms A1
// and A2, and the day editor open.
class DayEditorHelpsTest : public TablesFixture {
protected:
    DayEditorHelpsTest() : TablesFixture(kTimetableForms) {}
    void SetUp() override
    {
        const qint64 ita = materia(QStringLiteral("ITA"));
        const qint64 mat = materia(QStringLiteral("MAT"));
        c1 = corso(QStringLiteral("C1"), 200, kDal, kAl);
        c2 = corso(QStringLiteral("C2"), 200, kDal, kAl);
        rossi = docente(QStringLiteral("Rossi"));
        bianchi = docente(QStringLiteral("Bianchi"));
        verdi = formatore(QStringLiteral("Verdi"), QStringLiteral("Tutor"));
        neri = formatore(QStringLiteral("Neri"), QStringLiteral("Tutor"));
        const qint64 m1 = modulo(c1, ita, QStringLiteral("M1"), 100, 1, kDal, kAl);
        const qint64 m2 = modulo(c1, mat, QStringLiteral("M2"), 100, 1, kDal, kAl);
        const qint64 m9 = modulo(c2, ita, QStringLiteral("M9"), 100, 1, kDal, kAl);
        d1 = ripartizione(unita(m1, 1, 40, kDal, kAl), rossi, 10, kDal, kAl);
        d2 = ripartizione(unita(m2, 1, 40, kDal, kAl), bianchi, 10, kDal, kAl);
        d3 = ripartizione(unita(m9, 1, 40, kDal, kAl), bianchi, 10, kDal, kAl);
        a1 = struttura(QStringLiteral("A1"));
        a2 = struttura(QStringLiteral("A2"));
        // Verdi becomes C1's tutor, the one proposed in each slot that gets filled.
        run("update f12corsi set id_tut=? where id=?", {verdi, c1});
        MenuEntries::v_consulta_oraClick();
    }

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
    // Only slots 1 to 6 are read, which is enough for the blocks these tests place.
    QStringList texts(const QString &prefix) const
    {
        QStringList all;
        for (int n = 1; n <= 6; ++n)
            all << text(prefix + QString::number(n));
        return all;
    }
    bool yellow(const QString &field) const { return w<QLineEdit>(field)->palette().color(QPalette::Base) == kYellow; }

    void pick(const QString &grid, Dataset &list, qint64 id) { pickRow(grid, list, id); }
    void scegliCorso(qint64 id) { pick("dbg_cor_ora", dm->t_cor, id); }
    void digitaData(const QDate &d) { typeDayDate(d); }
    void entra(const QString &field) { enterField(field); }
    // Only the press is sent, straight to the target, with no release and no change of focus.
    void tasto(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(target, &press);
    }
    // This sends a Shift+left press a few pixels inside the field, with the global position mapped
    // from the local one. No release follows.
    void maiuscClic(const QString &field)
    {
        QLineEdit *edit = w<QLineEdit>(field);
        const QPointF at(4, 4);
        QMouseEvent press(QEvent::MouseButtonPress, at, edit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::ShiftModifier);
        QCoreApplication::sendEvent(edit, &press);
    }
    // Sì is queued before the click because the save asks for confirmation.
    void salva()
    {
        dialogs.answer("S");
        w<QPushButton>("btn_salva_ora")->click();
    }
    void apriGiorno(const QDate &d) { openSavedDay(d); }
    // The cell of the distribution list as shown, by the column's title.
    QString cellaRipartizione(qint64 rip, const QString &title)
    {
        // The cell is read from the grid's model, which holds what the user sees, rather than from
        // the dataset's field.
        const QAbstractItemModel *shown = w<DatasetGrid>("dbg_rud")->model();
        // Locating moves the dataset's current row, and that row number is used as the grid's row,
        // so the two must list rows in the same order.
        EXPECT_TRUE(dm->t_rud.locate("id", rip));
        for (int c = 0; c < shown->columnCount(); ++c)
            if (shown->headerData(c, Qt::Horizontal).toString() == title)
                return shown->index(dm->t_rud.currentRow(), c).data().toString();
        ADD_FAILURE() << "no column " << title.toStdString();
        return {};
    }
    qint64 assegnate(qint64 rip)
    {
        return select("select hassegn from f13rip_ud where id=?", {rip}).value(0, 0).toLongLong();
    }
    // This counts every placed distribution across slots 1 to 12 of all saved days. It then checks
    // that each distribution's hassegn equals that count and its hresto equals hprev minus it. In
    // the first test, d1 placed three times gives 3 assigned and 7 left.
    void expectCountersMatchSlots()
    {
        const fb::Rows days = select("select * from f20orario");
        QMap<qint64, int> placed;
        for (int r = 0; r < days.rowCount(); ++r)
            for (int n = 1; n <= 12; ++n)
                if (const QVariant id = days.value(r, QStringLiteral("h%1_id_rud").arg(n)); !id.isNull())
                    ++placed[id.toLongLong()];
        const fb::Rows rips = select("select id, hprev, hassegn, hresto from f13rip_ud");
        for (int r = 0; r < rips.rowCount(); ++r) {
            // Columns are read by their position in the select: id, hprev, hassegn, hresto.
            const qint64 id = rips.value(r, 0).toLongLong();
            EXPECT_EQ(rips.value(r, 2).toInt(), placed.value(id)) << "ripartizione " << id;
            EXPECT_EQ(rips.value(r, 3).toInt(), rips.value(r, 1).toInt() - placed.value(id)) << "ripartizione " << id;
        }
    }
    // This counts all saved days of every course.
    int giorni() { return select("select count(*) from f20orario").value(0, 0).toInt(); }

    qint64 c1 = 0, c2 = 0, rossi = 0, bianchi = 0, verdi = 0, neri = 0, d1 = 0, d2 = 0, d3 = 0, a1 = 0, a2 = 0;
};

} // namespace

TEST_F(DayEditorHelpsTest, OnePickFillsABlockOfHoursAndSaysWhichItLeft)
{
    // Rossi is marked unavailable on Mondays in slot 3, which lies inside the block about to be
    // filled.
    run("INSERT INTO f09stato_doc (id_doc, giorno, h3) VALUES (?, 'lunedì', 'N')", {rossi});
    scegliCorso(c1);
    digitaData(kLunedi);
    entra("edt_rud1");
    for (int i = 0; i < 4; ++i) // one too many, then back: slots 1 to 4
        tasto(w("edt_rud1"), Qt::Key_Right, Qt::ShiftModifier);
    tasto(w("edt_rud1"), Qt::Key_Left, Qt::ShiftModifier);
    // The block ends where the last Shift+arrow left it: at 4, with slot 4 highlighted and slot 5
    // not.
    EXPECT_EQ(w<QSpinBox>("spn_fino_ora")->value(), 4);
    EXPECT_TRUE(yellow("edt_rud4"));
    EXPECT_FALSE(yellow("edt_rud5"));

    dialogs.clear();
    // Picking d1 fills every slot of the block except 3, and a single notice names slot 3 with the
    // reason.
    pick("dbg_rud", dm->t_rud, d1);
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
              QStringList{"Non assegnabile alle ore seguenti:\rOra 3: Formatore non disponibile il lunedì, 3ª ora"});
    EXPECT_EQ(texts("edt_rud"), (QStringList{"1", "1", "", "1", "", ""}));
    EXPECT_EQ(texts("edt_doc"), (QStringList{"Rossi A.", "Rossi A.", "", "Rossi A.", "", ""}));
    // The course's tutor, proposed in each slot filled.
    EXPECT_EQ(texts("edt_tut"), (QStringList{"Verdi A.", "Verdi A.", "", "Verdi A.", "", ""}));

    // The room goes with the distribution's block; a Shift+click stretches
    // a block by mouse.
    entra("edt_str1");
    EXPECT_EQ(w<QSpinBox>("spn_fino_ora")->value(), 4);
    entra("edt_str2");
    EXPECT_EQ(w<QSpinBox>("spn_fino_ora")->value(), 2);
    entra("edt_str1");
    EXPECT_EQ(w<QSpinBox>("spn_fino_ora")->value(), 1);
    // The Shift+click extends the block from slot 1 to slot 4.
    maiuscClic("edt_str4");
    EXPECT_TRUE(yellow("edt_str4"));
    dialogs.clear();
    pick("dbg_str", dm->t_str, a1);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
    // A1 lands in slots 1, 2 and 4 only. Slot 3, which has no distribution, stays empty without
    // any dialog.
    EXPECT_EQ(texts("edt_str"), (QStringList{"A1", "A1", "", "A1", "", ""}));

    // The hours still to place count the day on screen, before it is saved.
    entra("edt_rud5");
    EXPECT_EQ(cellaRipartizione(d1, "Ore Residue"), QStringLiteral("7"));
    EXPECT_EQ(cellaRipartizione(d1, "Ore Assegnate"), QStringLiteral("3"));
    EXPECT_EQ(cellaRipartizione(d2, "Ore Residue"), QStringLiteral("10"));

    salva();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    // After the save the database agrees: 3 hours are assigned to d1.
    EXPECT_EQ(assegnate(d1), 3);
    expectCountersMatchSlots();
}

TEST_F(DayEditorHelpsTest, TheLastRoomAndTheTutorAreProposedAndTheEnterChainSkipsWhatIsFilled)
{
    scegliCorso(c1);
    digitaData(kLunedi);
    entra("edt_rud1");
    pick("dbg_rud", dm->t_rud, d1);
    entra("edt_str1");
    pick("dbg_str", dm->t_str, a2);
    // The Monday is saved with d1 and A2 in slot 1.
    salva();

    // The keyboard moves from field to field in the active window.
    frm_orario->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), frm_orario);

    // Another day: the distribution's room of the saved day, the course's tutor.
    digitaData(kLunedi.addDays(1));
    entra("edt_rud1");
    auto *list = w<DatasetGrid>("dbg_rud");
    ASSERT_TRUE(dm->t_rud.locate("id", d1));
    list->setCurrentIndex(list->model()->index(dm->t_rud.currentRow(), 0));
    // Return on the list picks its current row, here d1.
    tasto(list, Qt::Key_Return);
    EXPECT_EQ(text("edt_str1"), QStringLiteral("A2"));
    EXPECT_EQ(text("edt_tut1"), QStringLiteral("Verdi A."));
    // Room and tutor in place: Enter went on to the next hour.
    EXPECT_TRUE(yellow("edt_rud2"));
    EXPECT_FALSE(yellow("edt_str1"));

    // A tutor busy elsewhere is not proposed: the chain stops at the tutor,
    // whose list starts on the proposal.
    run("INSERT INTO f09stato_doc (id_doc, giorno, h2) VALUES (?, 'martedì', 'N')", {verdi});
    ASSERT_TRUE(dm->t_rud.locate("id", d1));
    list->setCurrentIndex(list->model()->index(dm->t_rud.currentRow(), 0));
    // Return picks d1 again, now for slot 2: the room still comes, but the tutor does not.
    tasto(list, Qt::Key_Return);
    EXPECT_EQ(text("edt_str2"), QStringLiteral("A2"));
    EXPECT_EQ(text("edt_tut2"), QString());
    EXPECT_TRUE(yellow("edt_tut2"));
    auto *tutors = w<DatasetGrid>("dbg_doc");
    ASSERT_TRUE(dm->t_doc.locate("id", neri));
    tutors->setCurrentIndex(tutors->model()->index(dm->t_doc.currentRow(), 0));
    // Choosing Neri with Return fills the tutor, and the chain goes on to slot 3's distribution.
    tasto(tutors, Qt::Key_Return);
    EXPECT_EQ(text("edt_tut2"), QStringLiteral("Neri A."));
    EXPECT_TRUE(yellow("edt_rud3"));
}

TEST_F(DayEditorHelpsTest, TypingInAListLooksAtSubjectTeacherOrRoomNotTheCourse)
{
    scegliCorso(c1);
    digitaData(kLunedi);
    entra("edt_rud1");
    auto *list = w<DatasetGrid>("dbg_rud");
    list->setCurrentIndex(list->model()->index(0, 0));
    // keyboardSearch starts from the first row, set just above. "bia" reaches d2, Bianchi's
    // distribution, whose subject MAT then fills slot 1.
    list->keyboardSearch(QStringLiteral("bia"));
    ASSERT_TRUE(list->currentIndex().isValid());
    EXPECT_EQ(dm->t_rud.rows().value(list->currentIndex().row(), QStringLiteral("id")).toLongLong(), d2);
    tasto(list, Qt::Key_Return);
    EXPECT_EQ(text("edt_mat1"), QStringLiteral("MAT"));

    entra("edt_str1");
    auto *rooms = w<DatasetGrid>("dbg_str");
    rooms->setCurrentIndex(rooms->model()->index(0, 0));
    // "a2" reaches room A2 in the room list.
    rooms->keyboardSearch(QStringLiteral("a2"));
    EXPECT_EQ(dm->t_str.rows().value(rooms->currentIndex().row(), QStringLiteral("id")).toLongLong(), a2);
}

TEST_F(DayEditorHelpsTest, DaysAreCopiedAndMovedWithEveryCheckOfTheSave)
{
    // 22/09 is a holiday, which the week copy below runs into.
    run("insert into f10festivi (ggfest, mmfest, descr_fest) values ('22', '09', 'Patrono')");
    scegliCorso(c1);
    digitaData(kLunedi);
    entra("edt_rud1");
    pick("dbg_rud", dm->t_rud, d1);
    entra("edt_str1");
    pick("dbg_str", dm->t_str, a1);
    salva();
    apriGiorno(kLunedi);
    // The id of the Monday, the only saved day, is kept to follow that row through the move.
    const qint64 lunedi = select("select id from f20orario").value(0, 0).toLongLong();

    // "Copia giorno…": a new day at the date given; the open day stays open and held.
    dialogs.clear();
    // The queued answer is the date typed into the input dialog.
    dialogs.answer(QStringLiteral("15/09/2026"));
    w<QPushButton>("btn_copia_giorno")->click();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Input).size(), 1);
    EXPECT_EQ(giorni(), 2);
    EXPECT_EQ(w<QLabel>("lbl_sm_ora")->text(), QStringLiteral("...modifica"));
    EXPECT_FALSE(anotherWorkstation(dbPath)->blocca(1, "f20orario", lunedi));
    // The copy's slot 1 holds d1 too, so hassegn goes from 1 to 2.
    EXPECT_EQ(assegnate(d1), 2);

    // A copy the save refuses writes nothing and says why.
    dialogs.clear();
    // The same date is given again, and the 15th is already saved.
    dialogs.answer(QStringLiteral("15/09/2026"));
    w<QPushButton>("btn_copia_giorno")->click();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"La data che si vuole inserire è stata già caricata!"});
    EXPECT_EQ(giorni(), 2);

    // "Sposta giorno…": the same row at its new date, the form ready for another day.
    dialogs.clear();
    dialogs.answer(QStringLiteral("16/09/2026"));
    // The Monday moves to 16/09. hassegn stays at 2 because no hour is added.
    w<QPushButton>("btn_sposta_giorno")->click();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    EXPECT_EQ(select("select data from f20orario where id=?", {lunedi}).value(0, 0).toDate(), QDate(2026, 9, 16));
    EXPECT_EQ(w<QLabel>("lbl_sm_ora")->text(), QStringLiteral("...inserimento"));
    EXPECT_EQ(text("edt_sigla_cso_ora"), QStringLiteral("C1"));
    EXPECT_EQ(assegnate(d1), 2);

    // "Copia settimana…": each saved day of the week to the week given, the refusals listed.
    digitaData(kLunedi);
    dialogs.clear();
    dialogs.answer(QStringLiteral("21/09/2026"));
    w<QPushButton>("btn_copia_settimana")->click();
    // Each day keeps its weekday in the new week. The 15th goes to the 22nd, a holiday, so it is
    // refused; the 16th goes to the 23rd and is copied.
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
              QStringList{"Giorni copiati: 23/09/2026.\r\rGiorni non copiati:\r"
                          "15/09/2026 → 22/09/2026: La data 22/09/2026 è stata impostata come festività!"});
    // The three saved days are the 15th, 16th and 23rd, and d1 is counted once for each.
    EXPECT_EQ(giorni(), 3);
    EXPECT_EQ(assegnate(d1), 3);
    expectCountersMatchSlots();
}
