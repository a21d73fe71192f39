#pragma once
// The table of a slot's rules: every rule once, in the order their
// findings are told. The slot lists, the picks, the day save, the
// integrity check and the saved lessons' check all read it; none keeps a
// rule of its own.

#include "Rule.h"

namespace timetable::rules {

// Sunday, holiday; the distribution's hours and period, the subject's
// limit and daily maximum, the teacher's calendar and other courses; the
// room's calendar and other courses; the tutor's and the co-teacher's
// other courses (their calendar is the trainer's).
const QList<const Rule *> &ruleTable();
const Rule &ruleOf(Reason reason);

// The findings of the table's rules against a candidate, in the table's order.
QList<Finding> findingsOf(const PlanningFacts &facts, const SlotContext &c, const Candidate &candidate);

// The SQL filters the rules judging the list's candidates add to it, in the
// table's order, their values appended to params.
QString listFilters(Target target, const ListColumns &columns, const SlotContext &c, QVariantList &params);

// The first refusal of a pick by the rules judging the list's candidates;
// empty when none refuses it.
QString pickRefusal(Tdm &dm, Target target, const SlotContext &c, qint64 id);

} // namespace timetable::rules
