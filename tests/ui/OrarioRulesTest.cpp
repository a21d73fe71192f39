// The slot rules as a planner meets them in the day editor: a subject's
// daily maximum, a reopened day that never stands in its own way, a day
// saved again on a date that is no longer a school day, and the rooms and
// trainers another course holds, greyed with their reason and refused with
// the course and the hour.

#include "DatasetGrid.h"
#include "MaskedDateEdit.h"
#include "MenuEntries.h"
#include "PlanningRows.h"
#include "TablesFixture.h"
#include "TimetableWidgets.h"

#include "ClickableLabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace planning_rows;

namespace {

const QDate kDal(2026, 9, 1);
const QDate kAl(2026, 12, 31);
const QDate kLunedi(2026, 9, 14);

// Course C1 has three modules of one unit each: ITA with Rossi, ITA with
// Neri, MAT with Bianchi (2 hours planned); C2 one of MAT with Gialli.
// ITA may have 2 hours a day.
class OrarioRulesTest : public TablesFixture {
protected:
    OrarioRulesTest() : TablesFixture(kTimetableForms) {}
    void SetUp() override
    {
        ita = materia(QStringLiteral("ITA"));
        const qint64 mat = materia(QStringLiteral("MAT"));
        run("UPDATE f04materie SET maxh=2 WHERE id=?", {ita});
        c1 = corso(QStringLiteral("C1"), 200, kDal, kAl);
        c2 = corso(QStringLiteral("C2"), 200, kDal, kAl);
        auto distribution = [](qint64 course, qint64 subject, const QString &code, qint64 trainer, int hours) {
            const qint64 mod = modulo(course, subject, code, 100, 1, kDal, kAl);
            return ripartizione(unita(mod, 1, 40, kDal, kAl), trainer, hours, kDal, kAl);
        };
        rossi = docente(QStringLiteral("Rossi"));
        itaRossi = distribution(c1, ita, QStringLiteral("M1"), rossi, 10);
        itaNeri = distribution(c1, ita, QStringLiteral("M2"), docente(QStringLiteral("Neri")), 10);
        matBianchi = distribution(c1, mat, QStringLiteral("M3"), docente(QStringLiteral("Bianchi")), 2);
        matGialli = distribution(c2, mat, QStringLiteral("M9"), docente(QStringLiteral("Gialli")), 10);
        a1 = struttura(QStringLiteral("A1"));
        a2 = struttura(QStringLiteral("A2"));
        verdi = formatore(QStringLiteral("Verdi"), QStringLiteral("Tutor"));
        blu = formatore(QStringLiteral("Blu"), QStringLiteral("Co-Docente"));
        viola = formatore(QStringLiteral("Viola"), QStringLiteral("Co-Docente"));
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
    void pick(const QString &grid, Dataset &list, qint64 id) { pickRow(grid, list, id); }
    void dayOf(qint64 course, const QDate &date)
    {
        pick("dbg_cor_ora", dm->t_cor, course);
        typeDayDate(date);
    }
    void enter(const QString &field) { enterField(field); }
    void fill(int n, qint64 distribution, qint64 room) { fillSlot(n, distribution, room); }
    void save()
    {
        dialogs.answer("S");
        w<QPushButton>("btn_salva_ora")->click();
    }
    void openSaved(const QDate &date) { openSavedDay(date); }
    QList<qint64> listed(const Dataset &list)
    {
        QList<qint64> ids;
        for (int r = 0; r < list.recordCount(); ++r)
            ids << list.rows().value(r, QStringLiteral("id")).toLongLong();
        return ids;
    }
    // The reason a list's grid shows for a row ("" without a reason), and
    // whether the row is greyed; "(no Motivo)" when the grid has no such column.
    std::pair<QString, bool> shown(const QString &grid, qint64 id)
    {
        const DatasetGrid *list = w<DatasetGrid>(grid);
        const QAbstractItemModel *model = list->model();
        int motivo = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Motivo"))
                motivo = c;
        if (!list->dataset().locate("id", id))
            return {QStringLiteral("(not listed)"), false};
        const int row = list->dataset().currentRow();
        const QColor colour = model->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
        const bool grey = colour.isValid() && colour.saturation() == 0 && colour.lightness() > 0;
        if (motivo < 0)
            return {QStringLiteral("(no Motivo)"), grey};
        return {model->index(row, motivo).data().toString(), grey};
    }
    qint64 assigned(qint64 distribution)
    {
        return select("select hassegn from f13rip_ud where id=?", {distribution}).value(0, 0).toLongLong();
    }

    qint64 ita = 0, c1 = 0, c2 = 0, rossi = 0, itaRossi = 0, itaNeri = 0, matBianchi = 0, matGialli = 0, a1 = 0,
           a2 = 0, verdi = 0, blu = 0, viola = 0;
};

using Shown = std::pair<QString, bool>;

TEST_F(OrarioRulesTest, ASubjectAtItsDailyMaximumLeavesTheListOfTheDay)
{
    dayOf(c1, kLunedi);
    fill(1, itaRossi, a1);
    enter("edt_rud3");
    EXPECT_EQ(listed(dm->t_rud), (QList<qint64>{itaRossi, itaNeri, matBianchi}));
    fill(2, itaNeri, a1);
    enter("edt_rud3");
    EXPECT_EQ(listed(dm->t_rud), QList<qint64>{matBianchi});
    // Filling slot 2 again: its own hour does not count.
    enter("edt_rud2");
    EXPECT_EQ(listed(dm->t_rud), (QList<qint64>{itaRossi, itaNeri, matBianchi}));

    enter("edt_rud3");
    w<QCheckBox>("chk_esclusi_rud")->click();
    EXPECT_EQ(shown("dbg_rud", itaRossi), Shown("Materia già al massimo di 2 ore nel giorno", true));
    EXPECT_EQ(shown("dbg_rud", matBianchi), Shown("", false));
    dialogs.clear();
    pick("dbg_rud", dm->t_rud, itaRossi);
    EXPECT_EQ(dialogs.texts(), QStringList{"Non assegnabile:\rMateria già al massimo di 2 ore nel giorno"});
    EXPECT_EQ(text("edt_rud3"), QString());

    // An hour emptied by its header: the subject is offered again.
    w<ClickableLabel>("Label1")->click();
    enter("edt_rud3");
    EXPECT_EQ(shown("dbg_rud", itaRossi), Shown("", false));
}

TEST_F(OrarioRulesTest, ADaySavedOverTheMaximumIsRefusedUntilItKeepsIt)
{
    run("UPDATE f04materie SET maxh=NULL WHERE id=?", {ita});
    dayOf(c1, kLunedi);
    fill(1, itaRossi, a1);
    fill(2, itaNeri, a1);
    fill(3, itaRossi, a1);
    save();
    ASSERT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();

    run("UPDATE f04materie SET maxh=2 WHERE id=?", {ita});
    openSaved(kLunedi);
    enter("edt_rud4");
    EXPECT_EQ(listed(dm->t_rud), QList<qint64>{matBianchi});
    dialogs.clear();
    w<QPushButton>("btn_salva_ora")->click();
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Le ore che si vogliono registrare superano il massimo giornaliero della materia... "
                          "Verificare:\rMateria ITA: 3 ore (1ª, 2ª, 3ª ora), oltre il massimo di 2 ore nel giorno"});
    EXPECT_EQ(w<QLabel>("lbl_sm_ora")->text(), QStringLiteral("...modifica"));

    dialogs.clear();
    fill(3, matBianchi, a1);
    save();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    EXPECT_EQ(assigned(itaRossi), 1);
    EXPECT_EQ(assigned(matBianchi), 1);
}

// Reopened, a saved day offers its own distributions again: the teacher
// it holds in the slot is not busy elsewhere, and the hours it holds are
// counted as they are on screen, so hours can be picked again or swapped.
TEST_F(OrarioRulesTest, AReopenedDayDoesNotStandInItsOwnWay)
{
    dayOf(c1, kLunedi);
    fill(1, itaRossi, a1);
    fill(2, matBianchi, a1);
    fill(3, matBianchi, a2);
    save();
    ASSERT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    ASSERT_EQ(assigned(matBianchi), 2); // all its planned hours

    openSaved(kLunedi);
    enter("edt_rud1");
    w<QCheckBox>("chk_esclusi_rud")->click();
    EXPECT_EQ(shown("dbg_rud", itaRossi), Shown("", false));
    EXPECT_EQ(shown("dbg_rud", matBianchi), Shown("Ore già tutte assegnate (2 su 2)", true));
    w<QCheckBox>("chk_esclusi_rud")->click();
    enter("edt_rud2");
    EXPECT_TRUE(listed(dm->t_rud).contains(matBianchi)) << "picked again in its own slot";

    // Slots 1 and 2 swapped: Rossi to slot 2 first, then Bianchi's hour to slot 1.
    pick("dbg_rud", dm->t_rud, itaRossi);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    enter("edt_rud1");
    pick("dbg_rud", dm->t_rud, matBianchi);
    EXPECT_EQ(text("edt_mat1"), QStringLiteral("MAT"));
    EXPECT_EQ(text("edt_mat2"), QStringLiteral("ITA"));
    save();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join("|").toStdString();
    const fb::Rows stored = select("select h1_id_rud, h2_id_rud, h3_id_rud from f20orario");
    EXPECT_EQ(stored.value(0, 0).toLongLong(), matBianchi);
    EXPECT_EQ(stored.value(0, 1).toLongLong(), itaRossi);
    EXPECT_EQ(stored.value(0, 2).toLongLong(), matBianchi);
    EXPECT_EQ(assigned(matBianchi), 2);
    EXPECT_EQ(assigned(itaRossi), 1);
}

TEST_F(OrarioRulesTest, ADaySavedAgainOnWhatHasBecomeAHolidayIsRefused)
{
    dayOf(c1, kLunedi);
    fill(1, itaRossi, a1);
    save();
    run("INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('14', '09', 'Patrono')");

    openSaved(kLunedi);
    fill(2, matBianchi, a1);
    dialogs.clear();
    w<QPushButton>("btn_salva_ora")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"La data 14/09/2026 è stata impostata come festività!"});
    EXPECT_EQ(select("select h2_id_rud from f20orario").value(0, 0), QVariant());
    EXPECT_EQ(assigned(matBianchi), 0);
}

// Rooms, tutors and co-teachers another course holds in the slot are in
// every list, greyed with their reason, the switch on or off; their pick
// says the day editor's refusal, then the course and the hour.
TEST_F(OrarioRulesTest, WhatAnotherCourseHoldsIsGreyedAndItsRefusalNamesTheCourse)
{
    giorno(kLunedi, c2, {{"h4_id_str", a1}, {"h4_id_tut", verdi}, {"h4_id_codoc", blu}});
    run("INSERT INTO f09stato_doc (id_doc, giorno, h4) VALUES (?, 'lunedì', 'N')", {viola});
    MenuEntries::v_consulta_oraClick();
    dayOf(c1, kLunedi);

    enter("edt_str4");
    EXPECT_EQ(shown("dbg_str", a1), Shown("Aula già assegnata al corso C2, 4ª ora", true));
    EXPECT_EQ(shown("dbg_str", a2), Shown("", false));
    dialogs.clear();
    pick("dbg_str", dm->t_str, a1);
    EXPECT_EQ(dialogs.texts(), QStringList{"Struttura/Aula già assegnata, in questa ora, ad altri corsi!\r"
                                           "Aula già assegnata al corso C2, 4ª ora"});
    EXPECT_EQ(text("edt_str4"), QString());
    enter("edt_str5");
    EXPECT_EQ(shown("dbg_str", a1).second, false);

    enter("edt_tut4");
    EXPECT_EQ(shown("dbg_doc", verdi), Shown("Tutor già impegnato nel corso C2, 4ª ora", true));
    dialogs.clear();
    pick("dbg_doc", dm->t_doc, verdi);
    EXPECT_EQ(dialogs.texts(), QStringList{"Tutor già assegnato, in questa ora, ad altri corsi!\r"
                                           "Tutor già impegnato nel corso C2, 4ª ora"});
    EXPECT_EQ(text("edt_tut4"), QString());

    enter("edt_codoc4");
    EXPECT_EQ(listed(dm->t_doc), QList<qint64>{blu});
    EXPECT_EQ(shown("dbg_doc", blu), Shown("Co-docente già impegnato nel corso C2, 4ª ora", true));
    dialogs.clear();
    pick("dbg_doc", dm->t_doc, blu);
    EXPECT_EQ(dialogs.texts(), QStringList{"Co-Docente già assegnato, in questa ora, ad altri corsi!\r"
                                           "Co-docente già impegnato nel corso C2, 4ª ora"});
    EXPECT_EQ(text("edt_codoc4"), QString());

    // The switch on: the co-teacher the list leaves out, with his reason.
    w<QCheckBox>("chk_esclusi_doc")->click();
    EXPECT_EQ(shown("dbg_doc", viola), Shown("Formatore non disponibile il lunedì, 4ª ora", true));
    EXPECT_EQ(shown("dbg_doc", blu), Shown("Co-docente già impegnato nel corso C2, 4ª ora", true));
    enter("edt_tut4");
    EXPECT_EQ(shown("dbg_doc", verdi), Shown("Tutor già impegnato nel corso C2, 4ª ora", true));

    // Another workstation moves C2 to room A2 meanwhile: the next listing says so.
    auto other = anotherWorkstation(dbPath);
    other->query.run("UPDATE f20orario SET h4_id_str=? WHERE id_cor=?", {a2, c2});
    other->query.close();
    enter("edt_str4");
    EXPECT_EQ(shown("dbg_str", a2), Shown("Aula già assegnata al corso C2, 4ª ora", true));
    EXPECT_EQ(shown("dbg_str", a1), Shown("", false));
}

} // namespace
