// The hours margins of a course read from a real database: the
// organisation's slots, the trainers' lessons in other courses' saved days,
// the slots the course has filled itself, and the words of what cannot be
// counted.

#include "MarginLoading.h"
#include "SlotListFixture.h"

using namespace planning_rows;
using namespace slot_rows;
using namespace timetable::rules;

namespace {

class MarginLoadingTest : public SlotListFixture {
protected:
    MarginLoadingTest()
    {
        // Two slots a day: the courses have no times of their own.
        run("UPDATE f01ente SET ora3='', ora4='', ora5='', ora6='', ora7='', ora8='', ora9='', ora10='', ora11='', "
            "ora12=''");
    }
    void run(const QString &sql, const QVariantList &params = {})
    {
        dm->query.run(sql, params);
        dm->query.close();
    }
    // The margins of the course as text, by distribution.
    QMap<qint64, QString> margins(qint64 course)
    {
        QMap<qint64, QString> out;
        for (const HoursMargin &m : loadHoursMargins(*dm, course, kToday).margins)
            out.insert(m.distributionId, m.text());
        return out;
    }

    const QDate kToday{2025, 3, 1};
    const QDate kMonday{2025, 3, 10};
};

} // namespace

TEST_F(MarginLoadingTest, CountsTheWeekOfEachDistributionAndNamesWhatItCannotCount)
{
    // Ten hours each; Monday 10 to Saturday 15 March: six days of two slots.
    const Rud fits = make(c1, "FIT", kMonday, kMonday.addDays(5));
    const Rud busy = make(c1, "BUSY", kMonday, kMonday.addDays(5));
    inGiorno(c2, kMonday.addDays(2), 1, "id_doc", busy.doc); // teaches in the other course on Wednesday
    inGiorno(c2, kMonday.addDays(3), 1, "id_tut", busy.doc); // a tutor's slot is no lesson
    const Rud noDates = make(c1, "NODATE", {}, kMonday.addDays(5));
    const Rud over = make(c1, "OVER", QDate(2025, 2, 1), QDate(2025, 2, 28));
    const Rud placed = make(c1, "DONE", kMonday, kMonday.addDays(5));
    assegnate(placed.id, 10);

    // Alone, FIT would have 2 slots to spare and BUSY 1; together they ask
    // 20 hours of the course's 12 slots of the week.
    EXPECT_EQ(margins(c1), (QMap<qint64, QString>{
                               {fits.id, "-8"}, {busy.id, "-8"}, {noDates.id, "senza date"}, {over.id, "scaduta"}}));
    // A course without distributions: nothing, and nothing read for it.
    EXPECT_TRUE(margins(c2).isEmpty());

    // A lesson fixed months ahead (an exam) and a saved Tuesday with only a
    // tutor take nothing from the week; a lesson on Monday takes its slot.
    inGiorno(c1, kMonday.addDays(90), 1, "id_rud", placed.id);
    inGiorno(c1, kMonday.addDays(1), 2, "id_tut", busy.doc);
    EXPECT_EQ(margins(c1).value(fits.id), "-8");
    inGiorno(c1, kMonday, 1, "id_rud", placed.id);
    const QMap<qint64, QString> afterMonday = margins(c1);
    EXPECT_EQ(afterMonday.value(fits.id), "-9");
    EXPECT_EQ(afterMonday.value(busy.id), "-9");
    // Half the hours each: the week's 11 slots left hold their 10.
    run("UPDATE f13rip_ud SET hprev=5, hresto=5 WHERE id in (?, ?)", {fits.id, busy.id});
    const QMap<qint64, QString> halved = margins(c1);
    EXPECT_EQ(halved.value(fits.id), "1");
    EXPECT_EQ(halved.value(busy.id), "1");
    EXPECT_EQ(afterMonday.value(over.id), "scaduta");
}
