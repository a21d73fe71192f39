/*
 * Builds a planning problem in memory for the automatic planner's tests and checks a planner's
 * proposal against it. Every builder method draws its id from the single counter next_, so
 * courses, trainers, rooms, modules, subjects and distributions never share an id. course() adds
 * to both the problem's courses and the request's course ids. distribution() first gets the
 * module/subject pair through subjectOf(), then adds the same facts to both distributions and
 * knownDistributions. brokenPromises() goes the other way: it replays each lesson of a proposal
 * against the problem and its options and returns one sentence per broken check.
 */
#include "SmallSchool.h"

#include "DateText.h"

#include <QHash>
#include <QSet>

using namespace timetable;
using namespace timetable::autoplan;

// The problem's period and the request's period get the same range; distribution() later clips
// each period to problem_.from/to.
SmallSchool::SmallSchool(QDate from, QDate to)
{
    problem_.from = from;
    problem_.to = to;
    problem_.request.from = from;
    problem_.request.to = to;
}

qint64 SmallSchool::course(const QString &code, int slotsPerDay)
{
    PlanCourse c;
    c.id = next_++;
    c.code = code;
    // Every slot up to kSlotCount gets a time of the form "(7+n):00-(8+n):00", so slot 1 is
    // "8:00-9:00" and slot 8 is "15:00-16:00". Only slots 1..slotsPerDay are set as teaching
    // slots. times is indexed from 0 and teachingSlots from 1.
    for (int n = 1; n <= kSlotCount; ++n) {
        c.times.at(std::size_t(n - 1)) = QStringLiteral("%1:00-%2:00").arg(7 + n).arg(8 + n);
        if (n <= slotsPerDay)
            c.teachingSlots.set(std::size_t(n));
    }
    problem_.courses.append(c);
    problem_.request.courseIds.append(c.id);
    return c.id;
}

// A trainer exists only as an entry in trainerNames, keyed by its id.
qint64 SmallSchool::trainer(const QString &name)
{
    const qint64 id = next_++;
    problem_.trainerNames.insert(id, name);
    return id;
}

qint64 SmallSchool::room(const QString &code)
{
    const qint64 id = next_++;
    problem_.rooms.append({id, code});
    return id;
}

// The first call for a (course, module) pair takes two ids, module then subject: with next_ at 5,
// the module gets 5, the subject gets 6 and next_ moves to 7. Later calls reuse the stored pair.
// The subject id is returned.
qint64 SmallSchool::subjectOf(qint64 course, const QString &module)
{
    const auto key = qMakePair(course, module);
    if (!modules_.contains(key))
        {
            const qint64 module = next_++;
            modules_.insert(key, {module, next_++});
        }
    return modules_.value(key).second;
}

qint64 SmallSchool::distribution(qint64 course, const QString &module, int unit, qint64 trainer, int hours, QDate dal,
                                 QDate al)
{
    // Called first so that both lookups below find the pair. Without it, a new module would read
    // as ids 0.
    subjectOf(course, module);
    PlanDistribution p;
    p.facts.id = next_++;
    p.facts.courseId = course;
    p.facts.moduleId = modules_.value({course, module}).first;
    p.facts.subjectId = modules_.value({course, module}).second;
    p.facts.trainerId = trainer;
    p.facts.nud = QString::number(unit);
    p.facts.moduleCode = module;
    // The module code also serves as the subject code, matching one subject per module.
    p.facts.subjectCode = module;
    p.facts.trainerName = problem_.trainerNames.value(trainer);
    p.facts.dal = dal;
    p.facts.al = al;
    p.facts.hprev = hours;
    p.facts.hassegn = 0;
    p.unitNumber = unit;
    p.toPlace = hours;
    // The period is set only when both bounds are valid, and it is clipped to the problem's range.
    // For example, dal on 1 January with the problem starting on 1 March gives from = 1 March.
    if (dal.isValid() && al.isValid()) {
        p.from = std::max(dal, problem_.from);
        p.to = std::min(al, problem_.to);
    }
    problem_.distributions.append(p);
    problem_.knownDistributions.append(p.facts);
    return p.facts.id;
}

void SmallSchool::prerequisite(qint64 distribution, qint64 before)
{
    // Stored as (distribution, before); brokenPromises reads the pair as (self, prerequisite).
    problem_.prerequisites.append({distribution, before});
}

void SmallSchool::busy(qint64 trainer, QDate date, int slot)
{
    rules::SavedSlot s;
    // The day id comes from the shared counter, offset by 100000. The course id and the "ALTRO"
    // code are not ones that course() makes.
    s.dayId = 100000 + next_++;
    s.courseId = 999999;
    s.courseCode = QStringLiteral("ALTRO");
    s.date = date;
    s.weekday = giorno_settimana(date);
    s.slot = slot;
    s.teacherId = trainer;
    problem_.facts.addSavedSlot(s);
}

QStringList brokenPromises(const PlanProblem &problem, const Proposal &proposal)
{
    QStringList broken;
    const PlanOptions &o = problem.request.options;
    // Index of distributions by id, so each lesson finds its distribution. The pointers stay valid
    // because problem is only read.
    QHash<qint64, const PlanDistribution *> byId;
    for (const PlanDistribution &d : problem.distributions)
        byId.insert(d.facts.id, &d);
    QHash<qint64, int> placed, shortBlocks;
    QHash<qint64, QDate> first, last;
    QSet<QString> taken;
    QHash<QString, int> trainerHours;
    QSet<QString> blockDays;
    for (const PlannedLesson &l : proposal.lessons) {
        const PlanDistribution *d = byId.value(l.distributionId);
        // A lesson whose distribution is unknown is reported once, and none of the other checks
        // run for it.
        if (!d) {
            broken << QStringLiteral("ripartizione sconosciuta");
            continue;
        }
        placed[d->facts.id] += l.hours;
        if (l.hours > o.maxBlock)
            broken << QStringLiteral("blocco di %1 ore").arg(l.hours);
        // Short blocks are only counted here. Whether one is allowed depends on the totals, which
        // are checked after all lessons.
        if (l.hours < o.minBlock)
            ++shortBlocks[d->facts.id];
        if (l.date < d->from || l.date > d->to)
            broken << QStringLiteral("lezione fuori dal periodo");
        // The key joins the distribution id and the Julian day. A second lesson with the same key
        // counts as broken only when oneBlockPerDay is set.
        const QString day = QStringLiteral("%1/%2").arg(d->facts.id).arg(l.date.toJulianDay());
        if (o.oneBlockPerDay && blockDays.contains(day))
            broken << QStringLiteral("due blocchi in un giorno");
        blockDays.insert(day);
        trainerHours[QStringLiteral("%1/%2").arg(d->facts.trainerId).arg(l.date.toJulianDay())] += l.hours;
        // Each slot a lesson covers adds three keys, for course (c), trainer (t) and room (r), on
        // that date. A lesson covering slots 2..3 adds six keys, and any key seen before is
        // reported with the key itself.
        for (int n = l.firstSlot; n <= l.lastSlot(); ++n) {
            for (const QString &key : {QStringLiteral("c%1/%2/%3").arg(l.courseId).arg(l.date.toJulianDay()).arg(n),
                                       QStringLiteral("t%1/%2/%3").arg(d->facts.trainerId).arg(l.date.toJulianDay()).arg(n),
                                       QStringLiteral("r%1/%2/%3").arg(l.roomId).arg(l.date.toJulianDay()).arg(n)}) {
                if (taken.contains(key))
                    broken << QStringLiteral("doppia occupazione %1").arg(key);
                taken.insert(key);
            }
        }
        if (!first.contains(d->facts.id) || l.date < first[d->facts.id])
            first[d->facts.id] = l.date;
        if (!last.contains(d->facts.id) || l.date > last[d->facts.id])
            last[d->facts.id] = l.date;
    }
    // Hours are summed per trainer and date across all distributions, then compared with
    // trainerDailyMax.
    for (auto it = trainerHours.cbegin(); it != trainerHours.cend(); ++it)
        if (it.value() > o.trainerDailyMax)
            broken << QStringLiteral("formatore oltre %1 ore: %2").arg(o.trainerDailyMax).arg(it.key());
    for (const PlanDistribution &d : problem.distributions) {
        if (placed.value(d.facts.id) > d.toPlace)
            broken << QStringLiteral("più ore del previsto");
        // A lesson shorter than allowed only as the one that completes it.
        if (shortBlocks.value(d.facts.id) > 1
            || (shortBlocks.value(d.facts.id) == 1 && placed.value(d.facts.id) != d.toPlace))
            broken << QStringLiteral("blocco troppo corto");
        // A distribution with no lessons has no first date, so the order checks are skipped for
        // it.
        if (!first.contains(d.facts.id))
            continue;
        // Every hour of what comes before it on earlier dates.
        auto before = [&](const rules::DistributionFacts &p) {
            // left is what the earlier distribution still had to place, with a missing value
            // counted as 0. If nothing is left, it imposes no order. Otherwise all left hours must
            // be placed, and its last date must be strictly before this one's first date; sharing
            // the same date also counts as broken.
            const qint64 left = p.hprev.value_or(0) - p.hassegn.value_or(0);
            if (left <= 0)
                return;
            if (placed.value(p.id) < left || last.value(p.id) >= first.value(d.facts.id))
                broken << QStringLiteral("ordine non rispettato: %1 prima di %2").arg(p.id).arg(d.facts.id);
        };
        // Earlier units of the same module: the unit text nud is read as a number and must be
        // below this unit's number.
        for (const rules::DistributionFacts &p : problem.knownDistributions)
            if (p.moduleId == d.facts.moduleId && p.nud.toInt() < d.unitNumber)
                before(p);
        // Explicit prerequisites are matched on the pair's first element. Their facts are then
        // looked up among the known distributions.
        for (const auto &[self, prerequisite] : problem.prerequisites)
            if (self == d.facts.id)
                for (const rules::DistributionFacts &p : problem.knownDistributions)
                    if (p.id == prerequisite)
                        before(p);
    }
    return broken;
}
