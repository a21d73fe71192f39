/*
 * Backs the day editor's pick checks with the rules layer: a role is mapped to its rules target,
 * and the lookups and refusals come from rules functions. The unit and prerequisite checks query
 * dm.query directly and close it after taking each result, so each query ends before the next one
 * starts on the same object.
 */
#include "PickChecks.h"

#include "FactsLoading.h"
#include "HeldInAnotherCourse.h"
#include "RuleTable.h"
#include "Tdm.h"

namespace timetable {

namespace {

rules::Target targetOf(Role role)
{
    switch (role) {
    case Role::Teacher:
        return rules::Target::Distributions;
    case Role::Room:
        return rules::Target::Rooms;
    case Role::Tutor:
        return rules::Target::Tutors;
    case Role::CoTeacher:
        break;
    }
    // Role::CoTeacher leaves the switch and lands here, so every role maps to a target.
    return rules::Target::CoTeachers;
}

} // namespace

QString otherCourseHolding(Tdm &dm, Role role, const SlotContext &c, qint64 id)
{
    return rules::courseHoldingNow(dm, rules::holderOf(targetOf(role)), c, id);
}

QString heldElsewhereNotice(Tdm &dm, Role role, const SlotContext &c, qint64 id)
{
    return rules::pickRefusal(dm, targetOf(role), c, id);
}

QStringList distributionRefusals(Tdm &dm, const SlotContext &c, qint64 distributionId)
{
    // The distribution is looked up among the course's own; an id that is not among them gives no
    // refusals.
    for (const rules::DistributionFacts &d : rules::loadDistributions(dm, c.courseId)) {
        if (d.id != distributionId)
            continue;
        // Facts are loaded for the single day c.date, and only once the distribution has been
        // found.
        const rules::PlanningFacts facts = rules::loadFacts(dm, {c.date, c.date, false});
        QStringList refusals;
        for (const rules::Finding &f : rules::distributionReasons(facts, c, d))
            if (rules::effectOf(f.reason) == rules::Effect::Hidden)
                refusals << f.text;
        return refusals;
    }
    return {};
}

QString notAssignableNotice(const QStringList &reasons)
{
    return QStringLiteral("Non assegnabile:\r") + reasons.join(QLatin1Char('\r'));
}

bool earlierUnitsOpen(Tdm &dm, qint64 courseId, qint64 moduleId, int unitNumber)
{
    dm.query.run(dm.sql.sql_rud
                     + QStringLiteral("and f12corsi.id=? and f16moduli.id=? and f17unita.N_ud<? "
                                      "and f13rip_ud.hresto>0 ROWS 1"),
                 {courseId, moduleId, unitNumber});
    // ROWS 1 limits the query to one row; any row means an earlier unit is still open.
    const bool open = dm.query.rowCount() > 0;
    dm.query.close();
    return open;
}

QStringList openPrerequisites(Tdm &dm, qint64 distributionId)
{
    dm.query.run(QStringLiteral("select id_rud_lim from f21requisiti where id_rud=?"), {distributionId});
    // The prerequisite ids are copied out before the loop, because each step reruns dm.query.
    const fb::Rows prerequisites = dm.query.rows();
    dm.query.close();

    QStringList open;
    for (int i = 0; i < prerequisites.rowCount(); ++i) {
        const QVariant id = prerequisites.value(i, 0);
        if (id.isNull() || !id.isValid())
            continue;
        dm.query.run(dm.sql.sql_rud + QStringLiteral("and f13rip_ud.id=? and f13rip_ud.hresto>0"), {id});
        if (dm.query.rowCount() > 0)
            open << dm.query.field(QStringLiteral("sigla_modulo")).toString();
        dm.query.close();
    }
    return open;
}

} // namespace timetable
