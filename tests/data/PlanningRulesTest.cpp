// The planning chain's rules: hours within the parent's budget, dates
// within the parent's period.

#include "PlanningRules.h"

#include <gtest/gtest.h>

using namespace planning;

namespace {

// A budget allows the hours while others plus hours stays within the parent's hours: 90+10 of 100
// passes and 90+11 does not. An empty parent refuses even 1 hour, and zero hours fail once the
// others already exceed the parent (12 > 10).
TEST(PlanningRules, BudgetAtTheLimitAndOneOver)
{
    const struct {
        const char *name;
        int parent, others, hours;
        bool allowed;
    } cases[] = {
        {"fills the rest", 100, 90, 10, true}, {"one over", 100, 90, 11, false},  {"nothing taken", 100, 0, 100, true},
        {"empty parent", 0, 0, 1, false},      {"zero hours", 10, 10, 0, true},   {"already over", 10, 12, 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ((Budget{c.parent, c.others}.allows(c.hours)), c.allowed) << c.name;
    // The residual is the parent's hours less the others': 100 - 90 = 10.
    EXPECT_EQ((Budget{100, 90}.residual()), 10);
}

// The residual, 10 - 6 = 4 in the last call, goes into the text. The optional count of hours
// already assigned adds a second clause after a CR, and the fourth argument is inserted after
// "ore" and before that CR.
TEST(PlanningRules, OverBudgetNoticesInThePagesWords)
{
    EXPECT_EQ(overBudgetNotice(100, 90, std::nullopt),
              "Ore previste non assegnabili perché superiori alla disponibilità residua di 10 ore!");
    EXPECT_EQ(overBudgetNotice(100, 90, 30),
              "Ore previste non assegnabili perché superiori alla disponibilità residua di 10 ore\r(in aggiunta alle "
              "30 già assegnate)!");
    EXPECT_EQ(overBudgetNotice(10, 6, 6, " "),
              "Ore previste non assegnabili perché superiori alla disponibilità residua di 4 ore \r(in aggiunta alle "
              "6 già assegnate)!");
}

// The child's period must lie inside the parent's, edges included. A side without a date is not
// checked, so a child with no dates, or a parent with no end, passes.
TEST(PlanningRules, PeriodsNestAtTheEdges)
{
    const QDate d1(2025, 9, 1), d2(2025, 9, 2), d30(2026, 6, 30), d31(2026, 7, 1);
    const struct {
        const char *name;
        Period parent, child;
        bool inside;
    } cases[] = {
        {"same dates", {d1, d30}, {d1, d30}, true},
        {"one day before", {d2, d30}, {d1, d30}, false},
        {"one day after", {d1, d30}, {d1, d31}, false},
        {"inside", {d1, d31}, {d2, d30}, true},
        {"child without dates", {d1, d30}, {}, true},
        {"parent without dates", {}, {d1, d31}, true},
        {"only a start, outside", {d2, d30}, {d1, {}}, false},
        {"parent open at its end", {d1, {}}, {d2, d31}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(within(c.parent, c.child), c.inside) << c.name;
}

// A missing end date counts as ordered, and remainingHours subtracts without clamping at zero.
TEST(PlanningRules, OrderAndRemainingHours)
{
    EXPECT_TRUE(ordered({QDate(2025, 1, 2), QDate(2025, 1, 2)}));
    EXPECT_FALSE(ordered({QDate(2025, 1, 2), QDate(2025, 1, 1)}));
    EXPECT_TRUE(ordered({QDate(2025, 1, 2), {}}));
    EXPECT_EQ(remainingHours(10, 4), 6);
    EXPECT_EQ(remainingHours(4, 6), -2) << "hand-corrected counters may go below zero";
}

} // namespace
