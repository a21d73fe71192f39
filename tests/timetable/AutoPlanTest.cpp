// The automatic planner on small problems built in memory: what it places
// keeps every rule and promise, the order of units and prerequisites, the
// spread over the period; what it cannot place comes with a true reason.

#include "Planner.h"
#include "RuleCheck.h"
#include "SmallSchool.h"

#include "DateText.h"
#include "PlanningFacts.h"

#include <gtest/gtest.h>

using namespace timetable;
using namespace timetable::autoplan;

namespace {

// A Monday, so offsets land on known weekdays: addDays(2) is a Wednesday, addDays(3) a Thursday,
// addDays(4) a Friday and addDays(12) the second Saturday.
const QDate kMonday(2027, 3, 1);

Proposal planned(const PlanProblem &problem)
{
    // Plans with 30 passed to propose, then checks what every test relies on: not interrupted, no
    // broken promise, no broken rule, and bound between placed and toPlace.
    const Proposal proposal = propose(problem, 30);
    EXPECT_FALSE(proposal.interrupted);
    EXPECT_EQ(brokenPromises(problem, proposal), QStringList());
    EXPECT_EQ(judgeProposal(problem, proposal.lessons), QStringList());
    EXPECT_GE(proposal.bound, proposal.placed());
    EXPECT_LE(proposal.bound, proposal.toPlace());
    return proposal;
}

// A linear search by distribution id; a missing id records a failure and returns a static empty
// outcome, so callers can still read its fields.
const DistributionOutcome &outcomeOf(const Proposal &p, qint64 distribution)
{
    for (const DistributionOutcome &o : p.outcomes)
        if (o.distributionId == distribution)
            return o;
    static const DistributionOutcome none;
    ADD_FAILURE() << "no outcome for " << distribution;
    return none;
}

// Keeps the proposal's order of lessons; later tests take first() and last() as a distribution's
// earliest and latest lessons.
QList<PlannedLesson> lessonsOf(const Proposal &p, qint64 distribution)
{
    QList<PlannedLesson> out;
    for (const PlannedLesson &l : p.lessons)
        if (l.distributionId == distribution)
            out << l;
    return out;
}

} // namespace

TEST(AutoPlan, FillsTwoCoursesSharingTrainersWithoutBreakingAnything)
{
    SmallSchool school(kMonday, kMonday.addDays(27));
    const qint64 a = school.course(QStringLiteral("OSS-1"), 6), b = school.course(QStringLiteral("OSS-2"), 6);
    const qint64 rossi = school.trainer(QStringLiteral("ROSSI MARIO")), bianchi = school.trainer(QStringLiteral("BIANCHI ANNA"));
    school.room(QStringLiteral("AULA1"));
    school.room(QStringLiteral("AULA2"));
    QList<qint64> all;
    // Both courses get the same three distributions, so the two trainers are shared: per course 24
    // + 30 + 12 = 66 hours, 132 in all.
    for (qint64 course : {a, b}) {
        all << school.distribution(course, QStringLiteral("ING"), 1, rossi, 24, kMonday, kMonday.addDays(27));
        all << school.distribution(course, QStringLiteral("MAT"), 1, bianchi, 30, kMonday, kMonday.addDays(27));
        all << school.distribution(course, QStringLiteral("MAT"), 2, rossi, 12, kMonday, kMonday.addDays(27));
    }
    const Proposal p = planned(school.problem());
    EXPECT_EQ(p.placed(), p.toPlace());
    // bound equal to toPlace and an empty reason for every distribution show that nothing fell
    // short.
    EXPECT_EQ(p.bound, p.toPlace());
    for (qint64 d : all)
        EXPECT_TRUE(outcomeOf(p, d).reason.isEmpty());
    // An averageBlock of at least 2.0 means lessons come, on average, in blocks of two hours or
    // more.
    EXPECT_GE(p.averageBlock(), 2.0);
}

TEST(AutoPlan, KeepsUnitsInOrderAndPrerequisitesFirst)
{
    SmallSchool school(kMonday, kMonday.addDays(41));
    const qint64 a = school.course(QStringLiteral("OSS-1")), b = school.course(QStringLiteral("OSS-2"));
    const qint64 t1 = school.trainer(QStringLiteral("ROSSI")), t2 = school.trainer(QStringLiteral("VERDI"));
    school.room(QStringLiteral("AULA1"));
    const QDate end = kMonday.addDays(41);
    const qint64 unit1 = school.distribution(a, QStringLiteral("M1"), 1, t1, 10, kMonday, end);
    const qint64 unit2 = school.distribution(a, QStringLiteral("M1"), 2, t2, 10, kMonday, end);
    const qint64 unit3 = school.distribution(a, QStringLiteral("M1"), 3, t1, 6, kMonday, end);
    const qint64 other = school.distribution(b, QStringLiteral("M9"), 1, t2, 8, kMonday, end);
    // other may start only after unit2's last lesson, as the last expectation checks.
    school.prerequisite(other, unit2);
    const Proposal p = planned(school.problem());
    EXPECT_EQ(p.placed(), p.toPlace());
    // brokenPromises holds the order; the last unit and the other course's
    // distribution also start after what precedes them ends.
    EXPECT_LT(lessonsOf(p, unit1).last().date, lessonsOf(p, unit2).first().date);
    EXPECT_LT(lessonsOf(p, unit2).last().date, lessonsOf(p, unit3).first().date);
    EXPECT_LT(lessonsOf(p, unit2).last().date, lessonsOf(p, other).first().date);
}

TEST(AutoPlan, SpreadsHoursOverThePeriod)
{
    // Eight weeks for only 16 hours: the planner could finish early, but the hours are required to
    // spread out.
    SmallSchool school(kMonday, kMonday.addDays(55));
    const qint64 a = school.course(QStringLiteral("OSS-1"));
    const qint64 t = school.trainer(QStringLiteral("ROSSI"));
    school.room(QStringLiteral("AULA1"));
    const qint64 d = school.distribution(a, QStringLiteral("ING"), 1, t, 16, kMonday, kMonday.addDays(55));
    const Proposal p = planned(school.problem());
    const QList<PlannedLesson> lessons = lessonsOf(p, d);
    ASSERT_FALSE(lessons.isEmpty());
    EXPECT_EQ(p.placed(), 16);
    // Four or more lessons, the last in the second half of the period.
    EXPECT_GE(lessons.size(), 4);
    // The last lesson must fall after day 28, and the proposal's largest gap must be at most 21
    // days.
    EXPECT_GT(lessons.last().date, kMonday.addDays(28));
    EXPECT_LE(p.largestGapDays(), 21);
}

TEST(AutoPlan, RespectsCalendarsHolidaysAndBusyTrainers)
{
    SmallSchool school(kMonday, kMonday.addDays(13));
    const qint64 a = school.course(QStringLiteral("OSS-1"), 4);
    const qint64 t = school.trainer(QStringLiteral("ROSSI"));
    const qint64 aula = school.room(QStringLiteral("AULA1"));
    // The Wednesday of the first week is a holiday, given by day and month.
    school.facts().addHoliday(kMonday.addDays(2).day(), kMonday.addDays(2).month(), QStringLiteral("Festa"));
    rules::CalendarRow tuesday;
    tuesday.ownerId = t;
    tuesday.weekday = QStringLiteral("martedì");
    // With slots 1 to 12 closed, every Tuesday is unusable for this trainer.
    for (int n = 1; n <= 12; ++n)
        tuesday.closed.set(std::size_t(n));
    school.facts().addTrainerCalendar(tuesday);
    rules::CalendarRow roomClosed;
    roomClosed.ownerId = aula;
    roomClosed.date = kMonday.addDays(3);
    // The room's closed slots on the first Thursday and the busy Friday are not asserted below;
    // they are left to the rule checks inside planned.
    roomClosed.closed.set(1);
    roomClosed.closed.set(2);
    school.facts().addRoomCalendar(roomClosed);
    school.busy(t, kMonday.addDays(4), 1);
    const qint64 d = school.distribution(a, QStringLiteral("ING"), 1, t, 20, kMonday, kMonday.addDays(13));
    const Proposal p = planned(school.problem());
    // No lesson may fall on a Tuesday, a Sunday or the holiday.
    for (const PlannedLesson &l : lessonsOf(p, d)) {
        EXPECT_NE(l.date.dayOfWeek(), Qt::Tuesday);
        EXPECT_NE(l.date.dayOfWeek(), Qt::Sunday);
        EXPECT_NE(l.date, kMonday.addDays(2));
    }
}

// Each shortage: the kind found and its numbers, which the test counts
// again by hand from the problem it built.
TEST(AutoPlan, ExplainsWhatCannotFitWithTrueNumbers)
{
    SmallSchool school(kMonday, kMonday.addDays(12)); // two weeks: 12 school days
    const qint64 a = school.course(QStringLiteral("OSS-1"), 4), b = school.course(QStringLiteral("OSS-2"), 4),
                 c = school.course(QStringLiteral("OSS-3"), 4);
    const qint64 rossi = school.trainer(QStringLiteral("ROSSI")), verdi = school.trainer(QStringLiteral("VERDI"));
    const qint64 neri = school.trainer(QStringLiteral("NERI"));
    school.room(QStringLiteral("AULA1"));
    school.room(QStringLiteral("AULA2"));
    // Its own period: three days of at most four hours (one block a day).
    const qint64 shortPeriod = school.distribution(a, QStringLiteral("ING"), 1, rossi, 16, kMonday, kMonday.addDays(2));
    // A trainer asked for 32 hours in two other courses over the two weeks,
    // and free only in the mornings (slots 3-12 closed by the calendar).
    rules::CalendarRow mornings;
    // One row is added per weekday from Monday to Saturday, each closing slots 3 to 12; Sunday
    // gets no row.
    mornings.ownerId = verdi;
    mornings.weekday = QString();
    for (const QString &w : {QStringLiteral("lunedì"), QStringLiteral("martedì"), QStringLiteral("mercoledì"),
                             QStringLiteral("giovedì"), QStringLiteral("venerdì"), QStringLiteral("sabato")}) {
        mornings.weekday = w;
        for (int n = 3; n <= 12; ++n)
            mornings.closed.set(std::size_t(n));
        school.facts().addTrainerCalendar(mornings);
    }
    // Two distributions of 16 hours need 32 hours of the same trainer, who has 2 open slots on
    // each of 12 school days, so 24 hours.
    const qint64 verdiA = school.distribution(b, QStringLiteral("MAT"), 1, verdi, 16, kMonday, kMonday.addDays(12));
    const qint64 verdiB = school.distribution(c, QStringLiteral("MAT"), 1, verdi, 16, kMonday, kMonday.addDays(12));
    // A distribution waiting for one that cannot be completed.
    const qint64 after = school.distribution(a, QStringLiteral("ING"), 2, neri, 4, kMonday, kMonday.addDays(12));
    // maxBlock 4 limits a lesson to four hours, so one block a day over three days gives the short
    // period 3 × 4 = 12 hours.
    school.options().maxBlock = 4;
    const Proposal p = planned(school.problem());

    const DistributionOutcome &own = outcomeOf(p, shortPeriod);
    EXPECT_EQ(own.shortage.kind, Shortage::Kind::Period);
    EXPECT_EQ(own.shortage.free, 12); // 3 days × 4 slots
    EXPECT_EQ(own.shortage.needed, 16);
    EXPECT_EQ(own.placed, 12);
    EXPECT_TRUE(own.reason.contains(QStringLiteral("12 ore utilizzabili, ne restano 16"))) << qPrintable(own.reason);

    // Verdi: slots 1-2 of 12 school days = 24 free hours for 32 asked.
    const DistributionOutcome &shared = outcomeOf(p, verdiA).missing() > 0 ? outcomeOf(p, verdiA) : outcomeOf(p, verdiB);
    // The shortage is read from whichever of the trainer's two distributions is missing hours;
    // their placed hours together equal the 24 free ones.
    EXPECT_EQ(shared.shortage.kind, Shortage::Kind::Trainer);
    EXPECT_EQ(shared.shortage.free, 24);
    EXPECT_EQ(shared.shortage.needed, 32);
    EXPECT_EQ(outcomeOf(p, verdiA).placed + outcomeOf(p, verdiB).placed, 24);
    EXPECT_TRUE(shared.reason.contains(QStringLiteral("24 ore libere fra il 01/03/2027 e il 13/03/2027")))
        << qPrintable(shared.reason);

    const DistributionOutcome &held = outcomeOf(p, after);
    // Unit 2 of the first course waits for unit 1, which stays 4 hours short, so it places nothing
    // and its reason names the unfinished unit.
    EXPECT_EQ(held.placed, 0);
    EXPECT_EQ(held.shortage.kind, Shortage::Kind::Held);
    EXPECT_TRUE(held.reason.startsWith(QStringLiteral("Prima vanno completate le ore di ING UD 1"))) << qPrintable(held.reason);

    // Every shortage is explained, so bound equals placed: 12 + 24 + 0 = 36 of the 52 hours asked.
    EXPECT_EQ(p.bound, p.placed());
}

TEST(AutoPlan, IsRepeatableAndStopsWhenAsked)
{
    SmallSchool school(kMonday, kMonday.addDays(27));
    const qint64 a = school.course(QStringLiteral("OSS-1"));
    const qint64 t = school.trainer(QStringLiteral("ROSSI"));
    school.room(QStringLiteral("AULA1"));
    school.distribution(a, QStringLiteral("ING"), 1, t, 40, kMonday, kMonday.addDays(27));
    const PlanProblem problem = school.problem();
    // Two runs on the same problem must give the same dates and first slots, lesson by lesson.
    const Proposal first = propose(problem), second = propose(problem);
    ASSERT_EQ(first.lessons.size(), second.lessons.size());
    for (qsizetype k = 0; k < first.lessons.size(); ++k) {
        EXPECT_EQ(first.lessons.at(k).date, second.lessons.at(k).date);
        EXPECT_EQ(first.lessons.at(k).firstSlot, second.lessons.at(k).firstSlot);
    }
    // A callback that returns false makes propose stop, and the partial proposal must still keep
    // every promise.
    const Proposal stopped = propose(problem, 10, [](double) { return false; });
    EXPECT_TRUE(stopped.interrupted);
    EXPECT_EQ(brokenPromises(problem, stopped), QStringList());
}
