/*
 * Entry points that wrap a candidate (the date alone, a distribution, or a room, tutor or
 * co-teacher id) in a target and pass it to findingsOf over the table of rules. Helpers then read
 * the resulting findings.
 */
#include "SlotRules.h"

#include "RuleTable.h"

namespace timetable::rules {

Effect effectOf(Reason reason)
{
    return ruleOf(reason).effect();
}

QList<Finding> dayReasons(const PlanningFacts &facts, const QDate &date)
{
    // An invalid date gives no findings instead of being checked by the rules.
    if (!date.isValid())
        return {};
    SlotContext c;
    c.date = date;
    return findingsOf(facts, c, {Target::Date});
}

QList<Finding> distributionReasons(const PlanningFacts &facts, const SlotContext &c, const DistributionFacts &d)
{
    // The distribution is passed by address, so d must outlive the call.
    return findingsOf(facts, c, {Target::Distributions, d.id, &d});
}

QList<Finding> roomReasons(const PlanningFacts &facts, const SlotContext &c, qint64 roomId)
{
    return findingsOf(facts, c, {Target::Rooms, roomId});
}

QList<Finding> tutorReasons(const PlanningFacts &facts, const SlotContext &c, qint64 trainerId)
{
    return findingsOf(facts, c, {Target::Tutors, trainerId});
}

QList<Finding> coTeacherReasons(const PlanningFacts &facts, const SlotContext &c, qint64 trainerId)
{
    return findingsOf(facts, c, {Target::CoTeachers, trainerId});
}

bool hidden(const QList<Finding> &findings)
{
    // One Hidden finding is enough to hide the candidate, whatever Refused findings come with it.
    for (const Finding &finding : findings)
        if (effectOf(finding.reason) == Effect::Hidden)
            return true;
    return false;
}

QStringList textsOf(const QList<Finding> &findings)
{
    QStringList texts;
    for (const Finding &f : findings)
        texts << f.text;
    return texts;
}

} // namespace timetable::rules
