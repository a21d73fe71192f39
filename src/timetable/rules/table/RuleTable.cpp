/*
 * Holds the single ordered list of slot rules and walks it for each question a caller asks: a
 * candidate's findings, a list's SQL filters, a pick's refusal, or the rule behind a reason. Each
 * rule is a function-local static defined in its own file, so the table stores only addresses.
 * Every walk keeps the table's order and asks judges() first, so a rule answers only for the
 * targets it claims.
 */
#include "RuleTable.h"

namespace timetable::rules {

// Each defined in the file of the same name.
const Rule &sundayRule();
const Rule &holidayRule();
const Rule &hoursLeftRule();
const Rule &noPeriodRule();
const Rule &outsidePeriodRule();
const Rule &subjectLimitRule();
const Rule &dailyMaximumRule();
const Rule &trainerCalendarRule();
const Rule &trainerBusyRule();
const Rule &roomCalendarRule();
const Rule &roomTakenRule();
const Rule &tutorTakenRule();
const Rule &coTeacherTakenRule();

const QList<const Rule *> &ruleTable()
{
    // Built on the first call only; each accessor returns its rule's static, so every rule exists
    // before its address is stored.
    static const QList<const Rule *> table{
        &sundayRule(),
        &holidayRule(),
        &hoursLeftRule(),
        &noPeriodRule(),
        &outsidePeriodRule(),
        &subjectLimitRule(),
        &dailyMaximumRule(),
        &trainerCalendarRule(),
        &trainerBusyRule(),
        &roomCalendarRule(),
        &roomTakenRule(),
        &tutorTakenRule(),
        &coTeacherTakenRule(),
    };
    return table;
}

const Rule &ruleOf(Reason reason)
{
    for (const Rule *rule : ruleTable())
        if (rule->reason() == reason)
            return *rule;
    return *ruleTable().front(); // every reason has its rule: the table's test holds it
}

QList<Finding> findingsOf(const PlanningFacts &facts, const SlotContext &c, const Candidate &candidate)
{
    QList<Finding> findings;
    // Every judging rule is asked and findings accumulate, so one candidate can carry several.
    for (const Rule *rule : ruleTable())
        if (rule->judges(candidate.target))
            if (const std::optional<QString> text = rule->check(facts, c, candidate))
                findings.append({rule->reason(), *text});
    return findings;
}

QString listFilters(Target target, const ListColumns &columns, const SlotContext &c, QVariantList &params)
{
    QString sql;
    // Filters are plain concatenation, so each must begin with its own connector; params grow in
    // the order the placeholders appear.
    for (const Rule *rule : ruleTable())
        if (rule->judges(target))
            if (const std::optional<QString> filter = rule->listFilter(columns, c, params))
                sql += *filter;
    return sql;
}

QString pickRefusal(Tdm &dm, Target target, const SlotContext &c, qint64 id)
{
    // The first non-empty notice in table order wins; rules returning an empty notice are passed
    // over.
    for (const Rule *rule : ruleTable())
        if (rule->judges(target))
            if (const QString notice = rule->pickNotice(dm, c, id); !notice.isEmpty())
                return notice;
    return {};
}

} // namespace timetable::rules
