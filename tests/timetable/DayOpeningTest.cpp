// A saved day opened for editing: its row under lock 1, read as it is
// stored now; a day another workstation holds, or that the list can no
// longer give, is not opened and leaves no lock behind.

#include "DataFixture.h"
#include "DayOpening.h"
#include "PlanningRows.h"

using namespace timetable;

namespace {

class DayOpeningTest : public DataFixture {
protected:
    DayOpeningTest()
    {
        course = planning_rows::corso("C1", 100, QDate(2026, 9, 1), QDate(2026, 12, 31));
        planning_rows::giorno(kMonday, course, {{"h1_id_str", 7}, {"h1_id_rud", 3}});
        day = select("select id from f20orario").value(0, 0).toLongLong();
        // Slot 10 and 11 without a time (a day saved before the last two
        // slots existed has none in 11 and 12), slot 12 with one.
        run("update f20orario set h1_ora='08:00/09:00', h1_de_str='A1', h10_ora=null, h11_ora=null, "
            "h12_ora='19:00/20:00' where id=?",
            {day});
    }
    void run(const QString &sql, const QVariantList &params)
    {
        dm->query.run(sql, params);
        dm->query.close();
    }

    const QDate kMonday{2026, 9, 14};
    qint64 course = 0, day = 0;
};

TEST_F(DayOpeningTest, TheDayIsReadUnderTheLockAsStored)
{
    const DayOpening opening = openSavedDay(*dm, day);
    ASSERT_EQ(opening.result, DayOpening::Result::Opened);
    const Day &opened = opening.opened.day;
    EXPECT_EQ(opened.dayId, Id(day));
    EXPECT_EQ(opened.courseId, Id(course));
    EXPECT_EQ(opened.courseCode, QStringLiteral("C1"));
    EXPECT_EQ(opening.opened.courseDescription, QStringLiteral("C1"));
    EXPECT_EQ(opened.date, kMonday);
    EXPECT_EQ(opened.weekday, QStringLiteral("lunedì"));
    EXPECT_EQ(opened.slot(1).ora, QStringLiteral("08:00/09:00"));
    EXPECT_EQ(opened.slot(1).str, QStringLiteral("A1"));
    EXPECT_EQ(opened.slot(1).id_str, Id(7));
    EXPECT_EQ(opened.slot(1).id_rud_caricato, Id(3)); // its hour goes back if the slot changes
    // Every slot a day must time takes the row's, even empty; the last two only a stored one.
    EXPECT_TRUE(opening.opened.takesStoredTime.at(9));
    EXPECT_FALSE(opening.opened.takesStoredTime.at(10));
    EXPECT_TRUE(opening.opened.takesStoredTime.at(11));
    EXPECT_TRUE(dm->bloccato(1));
    EXPECT_FALSE(secondModule()->blocca(1, QStringLiteral("f20orario"), day));
    EXPECT_FALSE(dm->query.isOpen());
}

TEST_F(DayOpeningTest, ADayHeldElsewhereOrGoneIsNotOpenedAndLeavesNoLock)
{
    auto other = secondModule();
    const struct {
        const char *why;
        std::function<void()> before;
        DayOpening::Result expected;
    } cases[] = {
        {"held by another workstation",
         [&] { ASSERT_TRUE(other->blocca(1, QStringLiteral("f20orario"), day)); }, DayOpening::Result::Locked},
        {"its course no longer active (the list leaves it out)",
         [&] { run("update f12corsi set attivo='N' where id=?", {course}); }, DayOpening::Result::Gone},
        {"deleted", [&] { run("delete from f20orario where id=?", {day}); }, DayOpening::Result::Gone},
    };
    for (const auto &c : cases) {
        c.before();
        EXPECT_EQ(openSavedDay(*dm, day).result, c.expected) << c.why;
        EXPECT_FALSE(dm->bloccato(1)) << c.why;
        other->fine_blocco(QStringLiteral("1"));
    }
}

} // namespace
