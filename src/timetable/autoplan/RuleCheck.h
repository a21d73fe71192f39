#pragma once
// Every lesson of a plan held to the rule table, as the day editor's lists
// and picks would judge the proposed days: each day judged with the others
// (saved and proposed) as they would stand once saved, its own slots as on
// screen, and the hours of the distributions counting every proposed day.

#include "PlanState.h"
#include "Proposal.h"

#include <QStringList>

namespace timetable::autoplan {

struct RuleVerdict {
    int lesson = 0;
    int slot = 0;
    QStringList findings; // the rules' texts
    bool tutorOnly = false; // only the tutor is refused
};

// The refusals of the rule table; empty when the plan keeps every rule.
QList<RuleVerdict> judgeByRules(const PlanState &state);

// The same for a proposal of the problem, its lessons placed as they stand.
QStringList judgeProposal(const PlanProblem &problem, const QList<PlannedLesson> &lessons);

// Removes the lessons the rule table refuses (and the tutors it refuses
// from their lessons); the lessons removed.
int holdToRules(PlanState &state);

} // namespace timetable::autoplan
