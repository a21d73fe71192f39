// The planted school (bench/planted): its whole timetable, saved, keeps
// every rule the integrity check, the lesson checks and the planner's own
// shape check know; a cut saves the days before it with the counters the
// day save would leave; the same seed plants the same school; impossible
// distributions are written as told without breaking the saved days.

#include "DataFixture.h"
#include "IntegrityCheck.h"
#include "LessonCheckRun.h"
#include "PlanShape.h"
#include "PlantedSchool.h"

#include <gtest/gtest.h>

using planted::Cause;
using planted::PlantedSchool;
using planted::PlantedShape;

namespace {

// A small school: four courses over 20 term days. The seed, the share of days to save and the
// number of impossible distributions are given by the caller.
PlantedShape smallShape(unsigned seed, double savedShare, int impossible = 0)
{
    PlantedShape shape;
    shape.courses = 4;
    shape.termDays = 20;
    shape.seed = seed;
    shape.savedShare = savedShare;
    shape.impossible = impossible;
    return shape;
}

QStringList integrityTexts(Tdm &on)
{
    QStringList texts;
    for (const integrity::Finding &f : integrity::checkIntegrity(on))
        texts << f.text;
    return texts;
}

// Each violation becomes "course date ora slot: what". The lesson check starts from the given date
// with its flag set.
QStringList lessonTexts(Tdm &on, const QDate &from)
{
    QStringList texts;
    for (const timetable::rules::Violation &v : timetable::rules::checkSavedLessons(on, {from, true}))
        texts << QStringLiteral("%1 %2 ora %3: %4").arg(v.courseCode, v.date.toString(Qt::ISODate)).arg(v.slot).arg(v.what);
    return texts;
}

// Every saved day, its columns in order.
QList<QVariantList> savedDays(Tdm &on)
{
    // Ordered by date and course, with every column, so two databases can be compared row by row.
    const fb::Rows rows = selectRows(on, QStringLiteral("select * from f20orario order by data, id_cor"));
    QList<QVariantList> days;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < rows.columnCount(); ++c)
            row << rows.value(r, c);
        days << row;
    }
    return days;
}

// The saved days pass the integrity check, the lesson checks and the
// planner's shape check.
void expectClean(Tdm &on, const PlantedSchool &school)
{
    // On failure, each check prints its own findings, one per line.
    const QStringList integrity = integrityTexts(on), lessons = lessonTexts(on, school.termStart),
                      shape = planted::planShapeFindings(on);
    EXPECT_TRUE(integrity.isEmpty()) << integrity.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lessons.isEmpty()) << lessons.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shape.isEmpty()) << shape.join(QLatin1Char('\n')).toStdString();
}

// Reads the first cell as an integer; used for both count(*) and sum() queries.
qint64 count(Tdm &on, const QString &sql, const QVariantList &params = {})
{
    return selectRows(on, sql, params).value(0, 0).toLongLong();
}

class PlantedSchoolTest : public DataFixture {};

// Run once per seed.
class WholePlantTest : public DataFixture, public ::testing::WithParamInterface<unsigned> {};

} // namespace

// With the whole share saved, nothing is left to place: the sum of hassegn equals the planted
// hours. The fill must land strictly between 0.6 and 1.
TEST_P(WholePlantTest, KeepsEveryRuleWhenSavedWhole)
{
    const PlantedSchool school = planted::plantSchool(*module, smallShape(GetParam(), 1.0));

    expectClean(*module, school);
    EXPECT_EQ(school.hoursToPlace, 0);
    EXPECT_EQ(school.savedHours, school.plantedHours);
    EXPECT_EQ(count(*module, QStringLiteral("select sum(hassegn) from f13rip_ud")), school.plantedHours);
    // Tight, not loose: most teaching slots taken, some left.
    EXPECT_GT(school.fill, 0.6);
    EXPECT_LT(school.fill, 1.0);
    // The closures it lays around the timetable are there to bind another plan.
    EXPECT_GT(count(*module, QStringLiteral("select count(*) from f09stato_doc")), 0);
    EXPECT_GT(count(*module, QStringLiteral("select count(*) from f03occ_stru")), 0);
    EXPECT_GT(count(*module, QStringLiteral("select count(*) from f18limiti_mat")), 0);
    EXPECT_GT(count(*module, QStringLiteral("select count(*) from f21requisiti")), 0);
    EXPECT_GT(count(*module, QStringLiteral("select count(*) from f04materie where maxh > 0")), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholePlantTest, ::testing::Values(1u, 2u, 3u));

// A share of 0.4 over 20 term days is expected to cut eight days after the term start. No saved
// day may fall on or after it. With no impossible distributions, hoursToPlace, the sum of hprev -
// hassegn, knownPlan and ceiling all agree.
TEST_F(PlantedSchoolTest, SavesTheDaysBeforeTheCutAndLeavesTheRestToPlace)
{
    const PlantedSchool school = planted::plantSchool(*module, smallShape(5, 0.4));

    EXPECT_EQ(school.cut, school.termStart.addDays(8));
    EXPECT_EQ(count(*module, QStringLiteral("select count(*) from f20orario where data >= ?"), {school.cut}), 0);
    EXPECT_EQ(count(*module, QStringLiteral("select count(*) from f20orario")), school.savedDays);
    EXPECT_GT(school.savedHours, 0);
    EXPECT_EQ(school.hoursToPlace, school.plantedHours - school.savedHours);
    EXPECT_EQ(count(*module, QStringLiteral("select sum(hprev - hassegn) from f13rip_ud")), school.hoursToPlace);
    EXPECT_EQ(school.knownPlan, school.hoursToPlace);
    EXPECT_EQ(school.ceiling, school.hoursToPlace);
    expectClean(*module, school);
    // Some distributions are half done at the cut, some not begun.
    EXPECT_GT(count(*module, QStringLiteral("select count(*) from f13rip_ud where hassegn > 0 and hresto > 0")), 0);
    EXPECT_GT(count(*module, QStringLiteral("select count(*) from f13rip_ud where hassegn = 0")), 0);
}

// Two fresh databases planted with seed 11 must give the same distribution ids, hours and saved
// rows. A third, planted with seed 12, must differ.
TEST_F(PlantedSchoolTest, SameSeedPlantsTheSameSchool)
{
    const PlantedSchool first = planted::plantSchool(*module, smallShape(11, 0.5));
    const QString path = dir.filePath(QStringLiteral("Altro.FDB"));
    createSchemaDatabase(path, Shape::Current);
    Tdm again;
    connectModule(again, path);
    const PlantedSchool second = planted::plantSchool(again, smallShape(11, 0.5));

    ASSERT_EQ(first.distributions.size(), second.distributions.size());
    for (qsizetype i = 0; i < first.distributions.size(); ++i) {
        EXPECT_EQ(first.distributions.at(i).id, second.distributions.at(i).id);
        EXPECT_EQ(first.distributions.at(i).planted, second.distributions.at(i).planted);
        EXPECT_EQ(first.distributions.at(i).saved, second.distributions.at(i).saved);
    }
    EXPECT_EQ(first.hoursToPlace, second.hoursToPlace);
    EXPECT_TRUE(savedDays(*module) == savedDays(again));

    // Another seed, another school.
    const QString third = dir.filePath(QStringLiteral("Terzo.FDB"));
    createSchemaDatabase(third, Shape::Current);
    Tdm other;
    connectModule(other, third);
    planted::plantSchool(other, smallShape(12, 0.5));
    EXPECT_FALSE(savedDays(*module) == savedDays(other));
}

// Three impossible distributions are asked for. Each must keep its hours to place as written,
// while cannotFit lies between 1 and toPlace.
TEST_F(PlantedSchoolTest, WritesImpossibleDistributionsAsTold)
{
    const PlantedSchool school = planted::plantSchool(*module, smallShape(5, 0.4, 3));

    ASSERT_FALSE(school.impossible.isEmpty());
    QList<Cause> causes;
    // short_ sums the hours no plan can place; the ceiling is hoursToPlace minus that sum.
    qint64 short_ = 0;
    for (const planted::ImpossibleDistribution &i : school.impossible) {
        SCOPED_TRACE(i.id);
        causes << i.cause;
        short_ += i.cannotFit;
        EXPECT_GT(i.cannotFit, 0);
        EXPECT_LE(i.cannotFit, i.toPlace);
        EXPECT_EQ(count(*module, QStringLiteral("select hprev - hassegn from f13rip_ud where id=?"), {i.id}), i.toPlace);
        // A subject closed in the course is expected to have six closing rows with slots 1, 6 and
        // 12 set to N, and none of its hours can fit.
        if (i.cause == Cause::SubjectClosed) {
            // Every slot of every weekday closed to the subject in the course.
            EXPECT_EQ(count(*module,
                            QStringLiteral("select count(*) from f18limiti_mat l join f16moduli m on m.id_cor = l.id_cor "
                                           "and m.id_mat = l.id_mat join f17unita u on u.id_mod = m.id "
                                           "join f13rip_ud r on r.id_uni = u.id where r.id = ? and l.h1 = 'N' "
                                           "and l.h6 = 'N' and l.h12 = 'N'"),
                            {i.id}),
                      6);
            EXPECT_EQ(i.cannotFit, i.toPlace);
        }
        // A shrunk period must still end on or after the cut.
        if (i.cause == Cause::PeriodShrunk) {
            EXPECT_GE(count(*module, QStringLiteral("select datediff(day from cast(? as date) to al) from f13rip_ud where id=?"),
                            {school.cut, i.id}),
                      0);
        }
    }
    for (const Cause cause : {Cause::HoursBeyondPeriod, Cause::PeriodShrunk, Cause::SubjectClosed})
        EXPECT_TRUE(causes.contains(cause)) << int(cause);
    EXPECT_EQ(school.ceiling, school.hoursToPlace - short_);
    EXPECT_LE(school.knownPlan, school.ceiling);
    EXPECT_EQ(count(*module, QStringLiteral("select sum(hprev - hassegn) from f13rip_ud")), school.hoursToPlace);
    // The saved days still keep every rule.
    expectClean(*module, school);
}
