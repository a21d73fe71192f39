// The hours margin of a distribution on facts built by hand: a week of
// June 2026 (Monday 1st to Sunday 7th, the 2nd a holiday when a case adds
// it), a course with slots 1 and 2, one distribution of 12 hours left.

#include "HoursMargin.h"

#include <gtest/gtest.h>

#include <functional>

using namespace timetable;
using namespace timetable::rules;

namespace {

// Ids are kept apart so that another course's or another trainer's rows can be told from the
// scenario's own; only kCourse, kSubject and kTrainer match the distribution built below.
constexpr qint64 kCourse = 1, kOtherCourse = 2, kSubject = 10, kTrainer = 20, kOtherTrainer = 21;

// Holds everything one call of hoursMargins needs; today defaults to 20 May 2026, before the
// period, so the whole week counts.
struct Scenario {
    PlanningFacts facts;
    MarginCourse course;
    DistributionFacts d;
    QDate today{2026, 5, 20};
};

// Bit n stands for slot n, so slotsOf({1, 2}) sets bits 1 and 2 and leaves bit 0 clear.
SlotMask slotsOf(std::initializer_list<int> numbers)
{
    SlotMask mask;
    for (int n : numbers)
        mask.set(std::size_t(n));
    return mask;
}

// Slots 1 and 2 on six school days give the course 12 slots, and 14 hours planned less 2 assigned
// leave 12, so the base margin is exactly 0.
Scenario baseScenario()
{
    Scenario s;
    s.course.id = kCourse;
    s.course.usedSlots = slotsOf({1, 2});
    s.d.id = 7;
    s.d.courseId = kCourse;
    s.d.subjectId = kSubject;
    s.d.trainerId = kTrainer;
    s.d.dal = QDate(2026, 6, 1);
    s.d.al = QDate(2026, 6, 7);
    s.d.hprev = 14;
    s.d.hassegn = 2;
    return s;
}

// Gives either a weekly row, with an empty date and a weekday name, or a dated row, with an empty
// weekday; each case passes one or the other.
CalendarRow closedOn(qint64 owner, const QDate &date, const QString &weekday, std::initializer_list<int> closed)
{
    CalendarRow row;
    row.ownerId = owner;
    row.date = date;
    row.weekday = weekday;
    row.closed = slotsOf(closed);
    return row;
}

LimitRow limitOn(qint64 course, qint64 subject, const QString &weekday, std::initializer_list<int> closed)
{
    LimitRow row;
    row.courseId = course;
    row.subjectId = subject;
    row.weekday = weekday;
    row.closed = slotsOf(closed);
    return row;
}

SavedSlot taught(qint64 course, qint64 teacher, const QDate &date, int slot)
{
    SavedSlot saved;
    saved.courseId = course;
    saved.teacherId = teacher;
    saved.date = date;
    saved.slot = slot;
    return saved;
}

// The teacher is kOtherTrainer so that the lesson itself breaks no rule of kTrainer; only its
// course, distribution, date and slot matter.
SavedSlot lesson(qint64 course, qint64 distribution, const QDate &date, int slot)
{
    SavedSlot saved = taught(course, kOtherTrainer, date, slot);
    saved.distributionId = distribution;
    return saved;
}

// A slot holding only a tutor, with no teacher and no distribution.
SavedSlot tutorOnly(qint64 course, const QDate &date, int slot)
{
    SavedSlot saved;
    saved.courseId = course;
    saved.tutorId = kOtherTrainer;
    saved.date = date;
    saved.slot = slot;
    return saved;
}

// One case is a change applied to a fresh base scenario, plus the margin text, usable slots and
// level expected after it.
struct Case {
    const char *name;
    std::function<void(Scenario &)> change;
    QString text; // the margin as shown
    int usable;
    HoursMargin::Level level;
};

using L = HoursMargin::Level;

} // namespace

TEST(HoursMargin, CountsTheSlotsTheDistributionCanStillTake)
{
    // Worked example: a holiday on Tuesday 2 June removes 2 of the 12 slots, so 10 usable against
    // 12 left gives -2. In this scenario a margin of 6 is Fits, 5 or 0 is Tight and any negative
    // margin is Short. With today on 4 June, the days from 4 to 6 June give 6 slots, so today
    // itself counts; on Sunday 7 June no slot is left, and only from 8 June does the text become
    // scaduta.
    const std::vector<Case> cases{
        {"six school days (Sunday left out) just fit", [](Scenario &) {}, "0", 12, L::Tight},
        {"one slot short", [](Scenario &s) { s.d.hprev = 15; }, "-1", 12, L::Short},
        {"three days' worth to spare", [](Scenario &s) { s.d.hprev = 8; }, "6", 12, L::Fits},
        {"less than three days' worth", [](Scenario &s) { s.d.hprev = 9; }, "5", 12, L::Tight},
        {"a holiday inside the period", [](Scenario &s) { s.facts.addHoliday(2, 6, "Festa della Repubblica"); }, "-2",
         10, L::Short},
        {"the trainer's weekly day off",
         [](Scenario &s) { s.facts.addTrainerCalendar(closedOn(kTrainer, {}, "mercoledì", {1, 2})); }, "-2", 10,
         L::Short},
        {"the trainer unavailable in one slot of one date",
         [](Scenario &s) { s.facts.addTrainerCalendar(closedOn(kTrainer, QDate(2026, 6, 4), {}, {2})); }, "-1", 11,
         L::Short},
        {"another trainer's day off",
         [](Scenario &s) { s.facts.addTrainerCalendar(closedOn(kOtherTrainer, {}, "mercoledì", {1, 2})); }, "0", 12,
         L::Tight},
        {"a subject limit of the course",
         [](Scenario &s) { s.facts.addLimit(limitOn(kCourse, kSubject, "venerdì", {1})); }, "-1", 11, L::Short},
        {"another course's subject limit",
         [](Scenario &s) { s.facts.addLimit(limitOn(kOtherCourse, kSubject, "venerdì", {1})); }, "0", 12, L::Tight},
        {"the trainer teaches in another course",
         [](Scenario &s) { s.facts.addSavedSlot(taught(kOtherCourse, kTrainer, QDate(2026, 6, 3), 1)); }, "-1", 11,
         L::Short},
        {"another trainer teaches, or a slot the course does not use",
         [](Scenario &s) {
             // Neither row takes a slot: the first holds another trainer, and the second holds
             // slot 5, which the course does not use.
             s.facts.addSavedSlot(taught(kOtherCourse, kOtherTrainer, QDate(2026, 6, 3), 1));
             s.facts.addSavedSlot(taught(kOtherCourse, kTrainer, QDate(2026, 6, 3), 5));
         },
         "0", 12, L::Tight},
        {"a course without slot 2", [](Scenario &s) { s.course.usedSlots = slotsOf({1}); }, "-6", 6, L::Short},
        {"today inside the period", [](Scenario &s) { s.today = QDate(2026, 6, 4); }, "-6", 6, L::Short},
        {"the course's own lessons take their slots, a slot with only a tutor stays free",
         [](Scenario &s) {
             // Distribution 99's lesson and distribution 7's own lesson each take one slot,
             // bringing 12 down to 10, while the tutor-only slot on 4 June stays usable.
             s.facts.addSavedSlot(lesson(kCourse, 99, QDate(2026, 6, 3), 1));
             s.facts.addSavedSlot(lesson(kCourse, 7, QDate(2026, 6, 5), 2));
             s.facts.addSavedSlot(tutorOnly(kCourse, QDate(2026, 6, 4), 2));
         },
         "-2", 10, L::Short},
        {"a lesson saved after the period (an exam fixed ahead) moves nothing",
         [](Scenario &s) { s.facts.addSavedSlot(lesson(kCourse, 99, QDate(2026, 6, 20), 1)); }, "0", 12, L::Tight},
        {"today after a lesson saved inside the period",
         [](Scenario &s) {
             // With today on 5 June, 5 and 6 June give 4 slots, less the one this lesson takes, so
             // 3 are usable.
             s.facts.addSavedSlot(lesson(kCourse, 99, QDate(2026, 6, 6), 1));
             s.today = QDate(2026, 6, 5);
         },
         "-9", 3, L::Short},
        {"no dates", [](Scenario &s) { s.d.al = QDate(); }, "senza date", 0, L::Short},
        {"the period is over", [](Scenario &s) { s.today = QDate(2026, 6, 8); }, "scaduta", 0, L::Short},
        {"the period ends today", [](Scenario &s) { s.today = QDate(2026, 6, 7); }, "-12", 0, L::Short},
    };
    // Each case starts from a fresh base scenario, so no change leaks into the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s = baseScenario();
        c.change(s);
        // Only one distribution is passed, so exactly one margin must come back, and it must carry
        // id 7.
        const QList<HoursMargin> margins = hoursMargins(s.facts, s.course, {s.d}, s.today);
        ASSERT_EQ(margins.size(), 1);
        EXPECT_EQ(margins[0].distributionId, 7);
        EXPECT_EQ(margins[0].text(), c.text);
        EXPECT_EQ(margins[0].usable, c.usable);
        EXPECT_EQ(margins[0].level, c.level);
    }
}

TEST(HoursMargin, LeavesOutDistributionsWithNoHoursLeft)
{
    Scenario s = baseScenario();
    // Three copies that must each be left out: placed has all 14 of its 14 hours assigned,
    // unplanned has neither count, and overPlaced has 20 assigned of 14 planned.
    DistributionFacts placed = s.d, unplanned = s.d, overPlaced = s.d;
    placed.id = 8;
    placed.hassegn = 14;
    unplanned.id = 9;
    unplanned.hprev.reset();
    unplanned.hassegn.reset();
    overPlaced.id = 10;
    overPlaced.hassegn = 20;
    const QList<HoursMargin> margins = hoursMargins(s.facts, s.course, {placed, s.d, unplanned, overPlaced}, s.today);
    ASSERT_EQ(margins.size(), 1);
    EXPECT_EQ(margins[0].distributionId, 7);
    EXPECT_EQ(margins[0].remaining, 12);
    EXPECT_EQ(margins[0].from, QDate(2026, 6, 1));
    EXPECT_EQ(margins[0].to, QDate(2026, 6, 7));
}

TEST(HoursMargin, ACourseSlotCountsWhenTheTimeTheDayEditorGivesItIsNotBlank)
{
    // slot 1: the course has no time, the organisation's counts; slot 2:
    // the course's blank time wins; slot 3: the course's own; slot 4: none
    const QVariantList organisation{"08:00/09:00", "09:00/10:00", "   ", ""};
    // Index 0 is slot 1. A null entry falls back to the organisation's time, a blank string keeps
    // the course's own blank time, and a slot missing from both lists has no time.
    const QVariantList course{QVariant(), "  ", "10:00/11:00"};
    EXPECT_EQ(courseSlots(course, organisation), slotsOf({1, 3}));
    // Two empty lists give no slot at all.
    EXPECT_EQ(courseSlots({}, {}), SlotMask());
}

// Two distributions of the course over the same week share its slots: each
// alone would have 12 usable slots, together they still have 12.
TEST(HoursMargin, DistributionsOfACourseShareItsSlots)
{
    Scenario s = baseScenario();
    s.d.hprev = 10; // 8 left of 12 alone: 4 to spare
    // A second distribution of the same course and week, with another trainer, so no trainer rule
    // tells the two apart; only their shared slots do.
    DistributionFacts other = s.d;
    other.id = 8;
    other.trainerId = kOtherTrainer;
    other.hprev = 8; // 6 left of 12 alone: 6 to spare
    // Each distribution gets the same 12 usable slots, and together they ask 8 + 6 = 14 hours, so
    // each shows -2 rather than its own spare.
    const QList<HoursMargin> margins = hoursMargins(s.facts, s.course, {s.d, other}, s.today);
    ASSERT_EQ(margins.size(), 2);
    for (const HoursMargin &m : margins) {
        EXPECT_EQ(m.usable, 12);
        EXPECT_EQ(m.text(), QStringLiteral("-2")); // 14 asked of 12 shared slots
        EXPECT_EQ(m.level, L::Short);
    }
    // A distribution whose own period is shorter keeps its own, smaller slack.
    other.hprev = 4;              // 2 left
    other.al = QDate(2026, 6, 2); // Monday and Tuesday: 4 slots
    const QList<HoursMargin> shorter = hoursMargins(s.facts, s.course, {s.d, other}, s.today);
    EXPECT_EQ(shorter[0].text(), QStringLiteral("2")); // the week's 12 slots for 8 + 2 hours
    EXPECT_EQ(shorter[1].text(), QStringLiteral("2")); // and its own 4 slots for 2 hours
}
