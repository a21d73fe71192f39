// The slots a course teaches in: the rule on its own (a table of cases),
// and read from a real database for one course and for several at once.

#include "CourseTeachingSlots.h"
#include "DataFixture.h"
#include "PlanningRows.h"
#include "SlotListRows.h"

#include <gtest/gtest.h>

using namespace timetable;
using rules::SlotMask;
using Source = TeachingSlots::Source;

namespace {

// The numbers are used as bit positions as given, so slot 1 is bit 1 and slot 12 is bit 12; for
// example {1, 2, 3} sets bits 1, 2 and 3.
SlotMask slotsOf(std::initializer_list<int> numbers)
{
    SlotMask mask;
    for (int n : numbers)
        mask.set(std::size_t(n));
    return mask;
}

// All twelve slots have a time; the cases that need untimed slots pass a smaller mask instead.
const SlotMask kAllTimed = slotsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});

// Stored flags win whenever they are not blank, even when none of them is S. Without them, the
// saved days' slots that have a time are used. If that leaves nothing, the first eight timed slots
// are used. For example, in "saved days only in untimed slots", timed {1, 2} meets used {11} in
// nothing, so the first eight timed slots give {1, 2}.
TEST(CourseTeachingSlots, TheSettingElseTheSavedDaysElseTheFirstEightTimedSlots)
{
    const struct {
        const char *name;
        QVariant stored;
        SlotMask timed, used;
        SlotMask expected;
        Source source;
    } cases[] = {
        {"stored flags", "SSNNSSNNNNNS", kAllTimed, slotsOf({1, 2, 3}), slotsOf({1, 2, 5, 6, 12}), Source::Stored},
        {"a stored flag on a slot without time does not count", "SSSNNNNNNNNN", slotsOf({1, 3}), {},
         slotsOf({1, 3}), Source::Stored},
        {"stored flags shorter than twelve", "NS", kAllTimed, {}, slotsOf({2}), Source::Stored},
        {"stored, no slot at all", "NNNNNNNNNNNN", kAllTimed, slotsOf({1}), {}, Source::Stored},
        {"no flags: the slots of the saved days", QVariant(), kAllTimed, slotsOf({1, 2, 9}), slotsOf({1, 2, 9}),
         Source::SavedDays},
        {"blank flags count as none", "   ", kAllTimed, slotsOf({4}), slotsOf({4}), Source::SavedDays},
        {"a saved slot without time does not count", QVariant(), slotsOf({1, 2}), slotsOf({2, 11}), slotsOf({2}),
         Source::SavedDays},
        {"saved days only in untimed slots: the first eight", QVariant(), slotsOf({1, 2}), slotsOf({11}),
         slotsOf({1, 2}), Source::FirstSlots},
        {"no flags, no saved days: the first eight", QVariant(), kAllTimed, {}, slotsOf({1, 2, 3, 4, 5, 6, 7, 8}),
         Source::FirstSlots},
        {"the first eight with a time, skipping the blank ones", QVariant(), slotsOf({2, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
         {}, slotsOf({2, 4, 5, 6, 7, 8, 9, 10}), Source::FirstSlots},
        {"fewer than eight timed slots: all of them", QVariant(), slotsOf({1, 2, 7}), {}, slotsOf({1, 2, 7}),
         Source::FirstSlots},
        {"no timed slot: none", QVariant(), {}, {}, {}, Source::FirstSlots},
    };
    for (const auto &c : cases) {
        // Example: "SSNNSSNNNNNS" has S at positions 1, 2, 5, 6 and 12, so the mask is {1, 2, 5,
        // 6, 12} whatever the used slots are; "SSSNNNNNNNNN" with timed {1, 3} keeps only 1 and 3.
        const TeachingSlots got = teachingSlots(c.stored, c.timed, c.used);
        EXPECT_EQ(got.mask, c.expected) << c.name;
        EXPECT_EQ(got.source, c.source) << c.name;
    }
}

// teachingSlotFlags writes twelve characters, S for a slot taught and N for the rest; the third
// check reads its own output back into the same mask.
TEST(CourseTeachingSlots, FlagsAsStored)
{
    EXPECT_EQ(teachingSlotFlags(slotsOf({1, 2, 12})), "SSNNNNNNNNNS");
    EXPECT_EQ(teachingSlotFlags({}), "NNNNNNNNNNNN");
    EXPECT_EQ(teachingSlots(teachingSlotFlags(slotsOf({3, 4})), kAllTimed, {}).mask, slotsOf({3, 4}));
}

// Adds a statement runner and a course maker; every course gets the same period from kFrom to kTo.
class CourseTeachingSlotsLoading : public DataFixture {
protected:
    // The shared query is closed after each statement, so the next statement starts on a closed
    // query.
    void run(const QString &sql, const QVariantList &params = {})
    {
        dm->query.run(sql, params);
        dm->query.close();
    }
    qint64 course(const QString &code) { return planning_rows::corso(code, 100, kFrom, kTo); }

    const QDate kFrom{2025, 9, 1}, kTo{2026, 6, 30};
};

TEST_F(CourseTeachingSlotsLoading, OneCourseAndSeveralInOneRead)
{
    // The organisation's slot 3 has no time; C1 has a blank time of its
    // own in slot 5, C2 has a setting, C3 lessons in slots 2 and 3 (a tutor
    // in slot 5 is no lesson), C4 nothing at all.
    run("UPDATE f01ente SET ora3=''");
    const qint64 c1 = course("C1"), c2 = course("C2"), c3 = course("C3"), c4 = course("C4");
    run("UPDATE f12corsi SET ora1='08:00/09:00', ora5='' WHERE id=?", {c1});
    run("UPDATE f12corsi SET ore_lezione='NSSNNNNNNNNS' WHERE id=?", {c2});
    slot_rows::inGiorno(c3, QDate(2025, 9, 2), 2, "id_rud", 41);
    slot_rows::inGiorno(c3, QDate(2025, 9, 3), 3, "id_rud", 42);
    slot_rows::inGiorno(c3, QDate(2025, 9, 3), 5, "id_tut", 7);
    slot_rows::inGiorno(c4, QDate(2025, 9, 2), 5, "id_tut", 7);

    // c2 appears twice and 999 is no course, yet the result has five keys: the duplicate collapses
    // into one entry, and the unknown id still gets one.
    const QHash<qint64, TeachingSlots> all = loadTeachingSlots(*dm, QList<qint64>{c1, c2, c3, c4, c2, 999});
    EXPECT_EQ(all.size(), 5);
    // For c1, slot 3 has no time for the organisation and slot 5 is blank in c1's own times, so
    // the first eight timed slots skip both: 1, 2, 4, 6, 7, 8, 9, 10.
    EXPECT_EQ(all.value(c1), (TeachingSlots{slotsOf({1, 2, 4, 6, 7, 8, 9, 10}), Source::FirstSlots}));
    // For c2, the flags mark 2, 3 and 12, but slot 3 has no time, so only {2, 12} is left.
    EXPECT_EQ(all.value(c2), (TeachingSlots{slotsOf({2, 12}), Source::Stored}));
    // For c3, the lessons are in slots 2 and 3; slot 3 has no time and the tutor row in slot 5 is
    // not counted, which leaves {2}.
    EXPECT_EQ(all.value(c3), (TeachingSlots{slotsOf({2}), Source::SavedDays}));
    // c4 has only a tutor row, so it has no saved days; the first eight timed slots skip only the
    // organisation's slot 3, and slot 5 counts because only c1 blanked it.
    EXPECT_EQ(all.value(c4), (TeachingSlots{slotsOf({1, 2, 4, 5, 6, 7, 8, 9}), Source::FirstSlots}));
    // a course that is not there: the organisation's first eight
    EXPECT_EQ(all.value(999), all.value(c4));

    // The single-id overload must give the same answer as the batch read, course by course.
    for (const qint64 id : {c1, c2, c3, c4})
        EXPECT_EQ(loadTeachingSlots(*dm, id), all.value(id)) << id;
    EXPECT_TRUE(loadTeachingSlots(*dm, QList<qint64>{}).isEmpty());
}

// The planner reads every course at once: more than one select's worth of ids.
TEST_F(CourseTeachingSlotsLoading, ManyCourses)
{
    QList<qint64> ids;
    for (int i = 0; i < 250; ++i)
        ids << course(QStringLiteral("K%1").arg(i));
    // The last course gets stored flags and the 221st a lesson in slot 6, so that ids far down the
    // list are read as well.
    run("UPDATE f12corsi SET ore_lezione='SNNNNNNNNNNN' WHERE id=?", {ids.last()});
    slot_rows::inGiorno(ids.at(220), QDate(2025, 9, 2), 6, "id_rud", 1);
    const QHash<qint64, TeachingSlots> all = loadTeachingSlots(*dm, ids);
    ASSERT_EQ(all.size(), ids.size());
    EXPECT_EQ(all.value(ids.last()).mask, slotsOf({1}));
    EXPECT_EQ(all.value(ids.at(220)).mask, slotsOf({6}));
    // The first course has neither flags nor lessons, so it falls back to the default count.
    EXPECT_EQ(all.value(ids.first()).count(), kDefaultTeachingSlots);
}

} // namespace
