// The table of a slot's rules, one row per rule in the table's order: what
// it judges, its effect and the step of the day save that checks it. A new
// rule is its own file, one line in the table and one row here; what it
// finds is then held by the tests of each form (SlotRulesTest,
// SlotRulesAgreementTest, PickChecksTest, LessonChecksTest, DaySaveTest,
// IntegrityCheckTest).

#include "RuleTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace timetable;
using namespace timetable::rules;

namespace {

struct Row {
    Reason reason;
    Effect effect;
    std::vector<Target> judges;
    std::optional<SaveStep> save;
};

const Row kTable[] = {
    {Reason::Sunday, Effect::Refused, {Target::Date}, SaveStep::Date},
    {Reason::Holiday, Effect::Refused, {Target::Date}, SaveStep::Date},
    {Reason::HoursPlaced, Effect::Hidden, {Target::Distributions}, SaveStep::PlannedHours},
    {Reason::NoPeriod, Effect::Hidden, {Target::Distributions}, std::nullopt},
    {Reason::OutsidePeriod, Effect::Hidden, {Target::Distributions}, std::nullopt},
    {Reason::SubjectLimit, Effect::Hidden, {Target::Distributions}, std::nullopt},
    {Reason::DailyMaximum, Effect::Hidden, {Target::Distributions}, SaveStep::DailyMaximum},
    {Reason::TrainerUnavailable, Effect::Hidden, {Target::Distributions, Target::Tutors, Target::CoTeachers},
     std::nullopt},
    {Reason::TrainerBusy, Effect::Hidden, {Target::Distributions}, SaveStep::HeldElsewhere},
    {Reason::RoomUnavailable, Effect::Hidden, {Target::Rooms}, std::nullopt},
    {Reason::RoomTaken, Effect::Refused, {Target::Rooms}, SaveStep::HeldElsewhere},
    {Reason::TutorTaken, Effect::Refused, {Target::Tutors}, SaveStep::HeldElsewhere},
    {Reason::CoTeacherTaken, Effect::Refused, {Target::CoTeachers}, SaveStep::HeldElsewhere},
};

constexpr Target kAllTargets[] = {Target::Date, Target::Distributions, Target::Rooms, Target::Tutors,
                                  Target::CoTeachers};

// Slot 3 of Tuesday 16/03/2027 in a reopened day whose slots 1 and 2 hold
// distribution 9 of subject 40 (stored in slot 1 only): the lists' filters
// then bind the day's corrections too.
SlotContext slotOfAReopenedDay()
{
    SlotContext c{77, QDate(2027, 3, 16), QStringLiteral("martedì"), 3, {}};
    c.day.dayId = 5;
    c.day.loaded[0] = 9;
    for (const int i : {0, 1}) {
        c.day.distributions[std::size_t(i)] = 9;
        c.day.subjects[std::size_t(i)] = 40;
    }
    return c;
}

ListColumns anyListColumns()
{
    return {QStringLiteral("f13rip_ud"), QStringLiteral("f16moduli.id_cor"), QStringLiteral("f16moduli.id_mat"),
            QStringLiteral("f04materie"), QStringLiteral("holder.id")};
}

} // namespace

TEST(RuleTableTest, OneRowPerRuleInTheTablesOrder)
{
    const QList<const Rule *> &table = ruleTable();
    ASSERT_EQ(std::size_t(table.size()), std::size(kTable));
    for (std::size_t i = 0; i < std::size(kTable); ++i) {
        const Row &row = kTable[i];
        const Rule &rule = *table.at(qsizetype(i));
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rule.reason(), row.reason);
        EXPECT_EQ(&ruleOf(row.reason), &rule);
        EXPECT_EQ(rule.effect(), row.effect);
        EXPECT_EQ(effectOf(row.reason), row.effect);
        for (const Target target : kAllTargets)
            EXPECT_EQ(rule.judges(target), std::ranges::count(row.judges, target) == 1) << int(target);
        EXPECT_EQ(rule.saveStep(), row.save);
    }
}

// A list leaves out exactly what a rule hides: every hiding rule of a list
// adds its filter, a refusing one adds none (the list shows the candidate,
// the pick refuses it). A filter binds every value it compares with.
TEST(RuleTableTest, TheListsFilterWhatIsHiddenWithBoundValuesOnly)
{
    const SlotContext c = slotOfAReopenedDay();
    for (const Rule *rule : ruleTable()) {
        SCOPED_TRACE("reason " + std::to_string(int(rule->reason())));
        QVariantList params;
        const std::optional<QString> filter = rule->listFilter(anyListColumns(), c, params);
        const bool judgesAList = std::ranges::any_of(kListTargets, [&](Target t) { return rule->judges(t); });
        EXPECT_EQ(filter.has_value(), judgesAList && rule->effect() == Effect::Hidden);
        if (!filter) {
            EXPECT_TRUE(params.isEmpty());
            continue;
        }
        EXPECT_TRUE(filter->startsWith(QStringLiteral(" AND "))) << filter->toStdString();
        EXPECT_EQ(filter->count(QLatin1Char('?')), params.size()) << filter->toStdString();
        for (const QString &spliced : {c.weekday, QStringLiteral("2027"), QStringLiteral("16/03"),
                                       QStringLiteral("03/16")})
            EXPECT_FALSE(filter->contains(spliced)) << filter->toStdString();
    }
}
