// The dates the day editor proposes: after the last saved day up to a
// date, the first day without a saved day, the next working day — never a
// Sunday or a holiday.

#include "DataFixture.h"
#include "NextDates.h"
#include "PlanningRows.h"

using namespace timetable;

namespace {

// Two courses share the fixture. C1 runs from Monday 14 September with saved days on the 14th,
// 15th and 17th and the exam on 7 December. C2 starts on Sunday 13 September and has one saved day
// on the 16th. Holidays are written as day and month strings with no year: 8 December and 22
// September.
class NextDatesTest : public DataFixture {
protected:
    NextDatesTest()
    {
        c1 = planning_rows::corso("C1", 100, QDate(2026, 9, 14), QDate(2026, 12, 31));
        c2 = planning_rows::corso("C2", 100, QDate(2026, 9, 13), QDate(2026, 12, 31)); // starts on a Sunday
        for (const QDate &d : {QDate(2026, 9, 14), QDate(2026, 9, 15), QDate(2026, 9, 17), kExam})
            planning_rows::giorno(d, c1);
        planning_rows::giorno(QDate(2026, 9, 16), c2); // another course's day does not count
        // Each pair is day first, then month, matching the ggfest and mmfest columns.
        for (const auto &[day, month] : {std::pair{"08", "12"}, std::pair{"22", "09"}})
            run("insert into f10festivi (ggfest, mmfest, descr_fest) values (?, ?, 'Festa')",
                {QString::fromLatin1(day), QString::fromLatin1(month)});
    }
    // Closing after every statement leaves the query shut, so the tests' closing isOpen checks see
    // only what the function under test left open.
    void run(const QString &sql, const QVariantList &params)
    {
        dm->query.run(sql, params);
        dm->query.close();
    }

    // After the exam, the next date is the 9th, because the 8th is skipped as a holiday.
    const QDate kExam{2026, 12, 7}; // a Monday fixed in advance; the 8th is a holiday
    qint64 c1 = 0, c2 = 0;
};

// Traces: up to 16 October, the last C1 day is 17 September, so the answer is the 18th. With no
// date, the last day of all is 7 December; the 8th is a holiday, so the 9th. Before 14 September,
// nothing is saved, so the start is returned. For C2 up to the 15th, its own day on the 16th is
// too late, and its Sunday start moves to the 14th.
TEST_F(NextDatesTest, TheDayAfterTheLastSavedDayUpToTheDateOnScreen)
{
    const struct {
        const char *why;
        qint64 course;
        QDate upTo;
        QDate expected;
    } cases[] = {
        {"a free date after a run of days", c1, QDate(2026, 10, 16), QDate(2026, 9, 18)},
        {"the date on screen is itself saved", c1, QDate(2026, 9, 15), QDate(2026, 9, 16)},
        {"no date: after the last of all, the holiday skipped", c1, QDate(), QDate(2026, 12, 9)},
        {"before any saved day: the course's start", c1, QDate(2026, 9, 10), QDate(2026, 9, 14)},
        {"none up to the date: the start, a Sunday, skipped", c2, QDate(2026, 9, 15), QDate(2026, 9, 14)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dayAfterLastSaved(*dm, c.course, c.upTo), c.expected) << c.why;

    // The 19th is a Saturday and Sunday the 20th is skipped.
    planning_rows::giorno(QDate(2026, 9, 19), c1); // a Saturday; Monday the 21st follows
    EXPECT_EQ(dayAfterLastSaved(*dm, c1, QDate(2026, 9, 20)), QDate(2026, 9, 21));
    planning_rows::giorno(QDate(2026, 9, 21), c1); // then the 22nd is a holiday
    EXPECT_EQ(dayAfterLastSaved(*dm, c1, QDate(2026, 9, 21)), QDate(2026, 9, 23));
    // The function must close the query it opened.
    EXPECT_FALSE(dm->query.isOpen());
}

// Traces: C1 from its start finds the 14th and 15th saved and stops on the 16th, since C2's day
// there does not count. After Saturday 5 December, it skips Sunday, the saved exam on the 7th and
// the holiday on the 8th. After the course's last day, 31 December, it gives an invalid date.
TEST_F(NextDatesTest, TheFirstWorkingDayWithoutASavedDay)
{
    const struct {
        const char *why;
        qint64 course;
        QDate after;
        QDate expected;
    } cases[] = {
        {"from the course's start: the first gap", c1, QDate(), QDate(2026, 9, 16)},
        {"after the date on screen", c1, QDate(2026, 9, 16), QDate(2026, 9, 18)},
        {"a date before the course: from its start", c1, QDate(2026, 8, 1), QDate(2026, 9, 16)},
        {"Sunday skipped", c1, QDate(2026, 9, 19), QDate(2026, 9, 21)},
        {"holiday skipped", c1, QDate(2026, 9, 21), QDate(2026, 9, 23)},
        {"the saved exam and the holiday after it skipped", c1, QDate(2026, 12, 5), QDate(2026, 12, 9)},
        {"the course's last day", c1, QDate(2026, 12, 30), QDate(2026, 12, 31)},
        {"nothing after the course's end", c1, QDate(2026, 12, 31), QDate()},
        {"another course's day does not take this one's", c2, QDate(2026, 9, 15), QDate(2026, 9, 17)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(firstFreeDay(*dm, c.course, c.after), c.expected) << c.why;
    EXPECT_FALSE(dm->query.isOpen());
}

// A date holding a saved day still counts as working. Only Sundays and holidays are passed over,
// and an invalid start gives an invalid result.
TEST_F(NextDatesTest, TheNextWorkingDayAndTheSavedDayOfADate)
{
    EXPECT_EQ(nextWorkingDay(*dm, QDate(2026, 9, 19)), QDate(2026, 9, 21)); // Saturday → Monday
    EXPECT_EQ(nextWorkingDay(*dm, QDate(2026, 9, 21)), QDate(2026, 9, 23)); // over the holiday
    EXPECT_EQ(nextWorkingDay(*dm, QDate(2026, 9, 14)), QDate(2026, 9, 15)); // saved days are working days
    EXPECT_FALSE(nextWorkingDay(*dm, QDate()).isValid());

    // The returned Id is checked by reading back its row's date. The 16th holds only C2's day, so
    // C1 gets none there, and C2 gets none on C1's 15th.
    const Id saved = savedDayOn(*dm, c1, QDate(2026, 9, 15));
    ASSERT_TRUE(saved);
    EXPECT_EQ(select("select data from f20orario where id=?", {*saved}).value(0, 0).toDate(), QDate(2026, 9, 15));
    EXPECT_FALSE(savedDayOn(*dm, c1, QDate(2026, 9, 16)));
    EXPECT_FALSE(savedDayOn(*dm, c2, QDate(2026, 9, 15)));
}

} // namespace
