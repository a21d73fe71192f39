#include "Planner.h"

#include "Bound.h"
#include "Construction.h"
#include "Repair.h"
#include "RuleCheck.h"
#include "Shortages.h"

#include <algorithm>
#include <chrono>

namespace timetable::autoplan {

namespace {

using Clock = std::chrono::steady_clock;

// The work's shares of the progress bar.
constexpr double kConstructionShare = 0.4;
constexpr double kRepairShare = 0.5;
// The time given to the search and to the bound's solver.
constexpr double kSearchShare = 0.7;
constexpr double kBoundShare = 0.15;

// Takes out the lessons of a distribution whose predecessors are not all
// complete on earlier dates (after lessons were taken out elsewhere).
void dropOutOfOrder(PlanState &state)
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 0; i < int(state.model().distributions.size()); ++i) {
            const int first = state.firstDate(i);
            if (first < 0 || (state.predecessorsComplete(i) && state.predecessorsEnd(i) < first))
                continue;
            for (int l : state.lessonsOf(i))
                state.remove(l);
            changed = true;
        }
    }
}

PlannedLesson plannedLesson(const PlanModel &model, const Lesson &l)
{
    const ModelDistribution &m = model.distributions[std::size_t(l.distribution)];
    PlannedLesson p;
    p.distributionId = m.plan->facts.id;
    p.courseId = m.plan->facts.courseId;
    p.date = model.dates[std::size_t(l.date)];
    p.firstSlot = l.first;
    p.hours = l.hours;
    p.roomId = model.rooms[std::size_t(l.room)].id;
    p.tutorId = l.tutor >= 0 ? model.trainers[std::size_t(l.tutor)].id : 0;
    return p;
}

} // namespace

Proposal propose(const PlanProblem &problem, double seconds, const PlanProgress &progress)
{
    // The search has most of the time; checking, bounding and explaining
    // what it found take the rest.
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(qint64(std::max(0.0, seconds) * 1000 * kSearchShare));
    Proposal proposal;
    auto stage = [&](double offset, double share) {
        return [&, offset, share](double done) {
            if (Clock::now() > deadline || (progress && !progress(offset + share * done))) {
                proposal.interrupted = true;
                return false;
            }
            return true;
        };
    };

    const PlanModel model(problem);
    PlanState state(model);
    if (construct(state, stage(0.0, kConstructionShare)))
        repair(state, stage(kConstructionShare, kRepairShare));
    state.addTutors();
    // The rule table has the last word: what it refuses goes, and the
    // hours it frees are offered again on free spots.
    dropOutOfOrder(state);
    for (int pass = 0; pass < 3 && holdToRules(state) > 0; ++pass) {
        dropOutOfOrder(state);
        for (int i = 0; i < int(model.distributions.size()); ++i)
            if (state.missing(i) > 0)
                insertFree(state, i);
    }
    if (progress)
        progress(kConstructionShare + kRepairShare);

    for (const Lesson &l : state.lessons())
        if (l.alive)
            proposal.lessons.append(plannedLesson(model, l));
    std::sort(proposal.lessons.begin(), proposal.lessons.end(), [&](const PlannedLesson &a, const PlannedLesson &b) {
        return std::tie(a.date, a.courseId, a.firstSlot) < std::tie(b.date, b.courseId, b.firstSlot);
    });
    for (int i = 0; i < int(model.distributions.size()); ++i) {
        const ModelDistribution &m = model.distributions[std::size_t(i)];
        DistributionOutcome o;
        o.distributionId = m.plan->facts.id;
        o.toPlace = m.toPlace;
        o.placed = state.placed(i);
        if (o.missing() > 0) {
            o.shortage = shortageOf(state, i);
            o.reason = reasonText(state, i, o.shortage);
        }
        proposal.outcomes.append(o);
    }
    proposal.bound = placeableBound(state, seconds * kBoundShare);
    if (progress)
        progress(1.0);
    return proposal;
}

} // namespace timetable::autoplan
