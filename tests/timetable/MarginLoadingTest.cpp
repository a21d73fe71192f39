// The hours margins of a course read from a real database: the course's
// teaching slots among the organisation's, the trainers' lessons in other courses' saved days,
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
        // Two slots a day: the courses have no times of their own, and
        // teach in both by their own setting (the default is a test of its own).
        run("UPDATE f01ente SET ora3='', ora4='', ora5='', ora6='', ora7='', ora8='', ora9='', ora10='', ora11='', "
            "ora12=''");
        run("UPDATE f12corsi SET ore_lezione='SSSSSSSSSSSS'");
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

// Without a setting of its own a course teaches in the slots its saved days
// use, else in its first eight: the margin counts those, not every slot
// that has a time.
TEST_F(MarginLoadingTest, CountsOnlyTheTeachingSlots)
{
    run("UPDATE f01ente SET ora3='10:00/11:00', ora4='11:00/12:00', ora5='12:00/13:00', ora6='13:00/14:00', "
        "ora7='14:00/15:00', ora8='15:00/16:00', ora9='16:00/17:00', ora10='17:00/18:00', ora11='18:00/19:00', "
        "ora12='19:00/20:00'");
    run("UPDATE f12corsi SET ore_lezione=NULL");
    // Ten hours, Monday 10 to Saturday 15 March: six days.
    const Rud r = make(c1, "R", kMonday, kMonday.addDays(5));
    EXPECT_EQ(margins(c1).value(r.id), "38"); // eight slots a day
    // Lessons saved in slots 3 and 4, months later: the course's slots.
    inGiorno(c1, kMonday.addDays(90), 3, "id_rud", r.id);
    inGiorno(c1, kMonday.addDays(91), 4, "id_rud", r.id);
    EXPECT_EQ(margins(c1).value(r.id), "2");
    run("UPDATE f12corsi SET ore_lezione='SSSNNNNNNNNN' WHERE id=?", {c1});
    EXPECT_EQ(margins(c1).value(r.id), "8");
}
