// The column "Margine" of the day editor's distribution list: the margin of
// each distribution as of today, coloured, and read again after a save.
// The periods start on a Monday after today, so the counts do not depend
// on the day the test runs (a course teaching in all twelve of the
// organisation's slots by its own setting, no holiday).

#include "DatasetGrid.h"
#include "MarginColours.h"
#include "MaskedDateEdit.h"
#include "MenuEntries.h"
#include "PlanningRows.h"
#include "TablesFixture.h"
#include "TimetableWidgets.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace planning_rows;
using timetable::rules::HoursMargin;

namespace {

QDate mondayAfterTomorrow()
{
    QDate day = QDate::currentDate().addDays(2);
    while (day.dayOfWeek() != Qt::Monday)
        day = day.addDays(1);
    return day;
}

class MarginColumnTest : public TablesFixture {
protected:
    MarginColumnTest() : TablesFixture(kTimetableForms) {}
    void SetUp() override
    {
        const qint64 ita = materia(QStringLiteral("ITA"));
        corsoId = corso(QStringLiteral("C1"), 500, {}, {});
        dm->query.run("UPDATE f12corsi SET ore_lezione='SSSSSSSSSSSS' WHERE id=?", {corsoId});
        dm->query.close();
        const qint64 mod = modulo(corsoId, ita, QStringLiteral("M1"), 400, 3, {}, {});
        const qint64 rossi = docente(QStringLiteral("Rossi")), bianchi = docente(QStringLiteral("Bianchi"));
        // One week of six school days, twelve slots each: 72 usable slots,
        // shared by the three. Bianchi teaches on Mondays only: 12 slots
        // for 40 hours. Rossi's 60 hours take the other 60 slots of the
        // week. Verdi's 10 hours have two weeks.
        giusta = ripartizione(unita(mod, 1, 100), rossi, 60, lunedi, lunedi.addDays(6));
        corta = ripartizione(unita(mod, 2, 100), bianchi, 40, lunedi, lunedi.addDays(6));
        larga = ripartizione(unita(mod, 3, 100), docente(QStringLiteral("Verdi")), 10, lunedi, lunedi.addDays(13));
        QStringList closed;
        for (int n = 1; n <= 12; ++n)
            closed << QStringLiteral("h%1").arg(n);
        for (const QString &giorno : {QStringLiteral("martedì"), QStringLiteral("mercoledì"), QStringLiteral("giovedì"),
                                      QStringLiteral("venerdì"), QStringLiteral("sabato")}) {
            dm->query.run(QStringLiteral("INSERT INTO f09stato_doc (id_doc, giorno, %1) VALUES (?, ?%2)")
                              .arg(closed.join(", "), QStringLiteral(", 'N'").repeated(12)),
                          {bianchi, giorno});
            dm->query.close();
        }
        aula = struttura(QStringLiteral("A1"));
        MenuEntries::v_consulta_oraClick();
    }

    template <typename W = QWidget>
    W *w(const QString &name) const
    {
        return timetableWidget<W>(name);
    }
    void pick(const QString &grid, Dataset &list, qint64 id) { pickRow(grid, list, id); }
    void dayOf(const QDate &date)
    {
        pick("dbg_cor_ora", dm->t_cor, corsoId);
        typeDayDate(date);
    }
    void enter(const QString &field) { enterField(field); }
    // A day of the course holding the distribution in slot 1, saved.
    void saveFirstSlot(const QDate &date, qint64 distribution)
    {
        dayOf(date);
        fillSlot(1, distribution, aula);
        dialogs.answer("S");
        w<QPushButton>("btn_salva_ora")->click();
    }
    // The margin cell of a distribution in the list: its text and colour.
    std::pair<QString, QColor> margin(qint64 distribution)
    {
        auto *grid = w<DatasetGrid>("dbg_rud");
        const QAbstractItemModel *model = grid->model();
        const int column = model->columnCount() - 1;
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), QStringLiteral("Margine"));
        EXPECT_FALSE(grid->isColumnHidden(column));
        if (!dm->t_rud.locate("id", distribution))
            return {QStringLiteral("(not listed)"), QColor()};
        const QModelIndex cell = model->index(dm->t_rud.currentRow(), column);
        EXPECT_EQ(model->data(cell, Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
        return {model->data(cell).toString(), model->data(cell, Qt::BackgroundRole).value<QColor>()};
    }

    const QDate lunedi = mondayAfterTomorrow();
    qint64 corsoId = 0, giusta = 0, corta = 0, larga = 0, aula = 0;
};

const QColor kRed = timetable::marginColour(HoursMargin::Level::Short);
const QColor kAmber = timetable::marginColour(HoursMargin::Level::Tight);

TEST_F(MarginColumnTest, ShowsAndColoursTheMarginAndReadsItAgainAfterASave)
{
    dayOf(lunedi);
    enter("edt_rud1");
    EXPECT_EQ(margin(giusta), std::make_pair(QStringLiteral("0"), kAmber));
    EXPECT_EQ(margin(corta), std::make_pair(QStringLiteral("-28"), kRed));
    // Two weeks: 144 slots for 10 hours, once the others have had theirs.
    EXPECT_EQ(margin(larga), std::make_pair(QStringLiteral("62"), QColor()));

    // Monday saved with one hour of the first: 71 slots of the week left
    // for its 59 hours and the 11 the second can still have.
    saveFirstSlot(lunedi, giusta);
    dayOf(lunedi.addDays(1));
    enter("edt_rud1");
    EXPECT_EQ(margin(giusta), std::make_pair(QStringLiteral("1"), kAmber));
    EXPECT_EQ(margin(larga), std::make_pair(QStringLiteral("63"), QColor()));
}

TEST_F(MarginColumnTest, ALessonFixedAheadTakesOnlyItsOwnSlot)
{
    // An exam saved on the second Saturday, then back to plan the first Monday.
    saveFirstSlot(lunedi.addDays(12), larga);
    dayOf(lunedi);
    enter("edt_rud1");
    EXPECT_EQ(margin(giusta), std::make_pair(QStringLiteral("0"), kAmber));
    EXPECT_EQ(margin(corta), std::make_pair(QStringLiteral("-28"), kRed));
    EXPECT_EQ(margin(larga), std::make_pair(QStringLiteral("62"), QColor())); // 143 slots for 9 hours and the others' 72
}
} // namespace
