#include "Repair.h"

#include "Placement.h"

#include <algorithm>
#include <random>

namespace timetable::autoplan {

namespace {

constexpr int kRounds = 200;
// Rounds in a row without a move that helps before the repair gives up.
constexpr int kFruitlessRounds = 15;
constexpr int kEjectionTries = 400; // spots tried per distribution and round
constexpr int kRecreateTries = 60;  // ruin-and-recreate moves per distribution and round

// The dates of the distribution's period, those furthest from its own
// lessons first (so added hours spread), earlier first on a tie.
std::vector<int> datesBySpread(const PlanState &state, int distribution)
{
    const ModelDistribution &m = state.model().distributions[std::size_t(distribution)];
    std::vector<int> own;
    for (int l : state.lessonsOf(distribution))
        own.push_back(state.lessons()[std::size_t(l)].date);
    std::vector<std::pair<int, int>> scored;
    for (int d = m.first; d <= m.last; ++d) {
        int distance = 1 << 20;
        for (int o : own)
            distance = std::min(distance, std::abs(o - d));
        scored.push_back({-distance, d});
    }
    std::sort(scored.begin(), scored.end());
    std::vector<int> out;
    for (const auto &s : scored)
        out.push_back(s.second);
    return out;
}

// Lessons of the distribution on free spots, the dates furthest from its
// own lessons first, until no more than `target` hours are missing; the
// lessons placed go to `added` when given. `shortFirst` as for bestSpot.
void placeOnFreeSpots(PlanState &state, int distribution, int target, bool shortFirst, std::vector<int> *added)
{
    for (int d : datesBySpread(state, distribution)) {
        if (state.missing(distribution) <= target)
            break;
        if (const std::optional<Spot> spot = bestSpot(state, distribution, d, shortFirst)) {
            const int id = state.place(distribution, d, spot->first, spot->hours, spot->room);
            if (added)
                added->push_back(id);
        }
    }
}

// Grows one of the distribution's lessons by slots next to it.
bool grow(PlanState &state, int distribution)
{
    const PlanOptions &options = state.model().problem.request.options;
    for (int id : state.lessonsOf(distribution)) {
        const Lesson l = state.lessons()[std::size_t(id)];
        const int extra = std::min(options.maxBlock - l.hours, state.missing(distribution));
        if (extra <= 0)
            continue;
        state.remove(id);
        for (int more = extra; more >= 1; --more) {
            if (!leavesWholeLessons(state.missing(distribution), l.hours + more, options))
                continue;
            for (int shift = 0; shift <= more; ++shift) {
                const int first = l.first - shift;
                if (const std::optional<int> room = state.fits(distribution, l.date, first, l.hours + more)) {
                    state.place(distribution, l.date, first, l.hours + more, *room);
                    return true;
                }
            }
        }
        state.place(l.distribution, l.date, l.first, l.hours, l.room);
    }
    return false;
}

// The lessons standing in the way of the block: the course's lessons in
// those slots and the trainer's lessons in those slots anywhere.
std::vector<int> blockers(const PlanState &state, int distribution, int date, Slots wanted)
{
    const PlanModel &model = state.model();
    const ModelDistribution &m = model.distributions[std::size_t(distribution)];
    std::vector<int> out;
    for (int id : state.lessonsOn(date)) {
        const Lesson &l = state.lessons()[std::size_t(id)];
        if (!(l.taken() & wanted))
            continue;
        const ModelDistribution &o = model.distributions[std::size_t(l.distribution)];
        if (o.course == m.course || o.trainer == m.trainer)
            out.push_back(id);
    }
    return out;
}

void restore(PlanState &state, const std::vector<int> &added, const std::vector<Lesson> &removed)
{
    for (int id : added)
        state.remove(id);
    for (const Lesson &l : removed)
        state.place(l.distribution, l.date, l.first, l.hours, l.room);
}

// Places `hours` hours of the distribution on free spots, recording the
// lessons added; false when they do not all fit.
bool reinsert(PlanState &state, int distribution, int hours, std::vector<int> &added)
{
    const int target = state.missing(distribution) - hours;
    placeOnFreeSpots(state, distribution, target, false, &added);
    return state.missing(distribution) <= target;
}

// One ejection move for the distribution; true when it placed hours. Its
// own lesson of a date may give way to a longer one there.
bool eject(PlanState &state, int distribution, std::mt19937 &random)
{
    const PlanModel &model = state.model();
    const ModelDistribution &m = model.distributions[std::size_t(distribution)];
    const PlanOptions &options = model.problem.request.options;
    if (m.last < m.first)
        return false;
    const ModelTrainer &trainer = model.trainers[std::size_t(m.trainer)];
    const int before = state.missing(distribution);
    std::vector<std::tuple<int, int, int>> spots; // date, first, hours
    for (int d = m.first; d <= m.last; ++d) {
        const Slots allowed = Slots(m.allowedOn(d) & ~trainer.savedBusy[std::size_t(d)]);
        if (!allowed)
            continue;
        int own = 0;
        for (int id : state.lessonsOf(distribution))
            if (state.lessons()[std::size_t(id)].date == d)
                own += state.lessons()[std::size_t(id)].hours;
        for (int hours : blockLengths(before + own, options))
            if (hours > own)
                for (int first = 1; first + hours - 1 <= kSlotCount; ++first)
                    if ((allowed & slotRange(first, hours)) == slotRange(first, hours))
                        spots.push_back({d, first, hours});
    }
    std::shuffle(spots.begin(), spots.end(), random);
    if (spots.size() > std::size_t(kEjectionTries))
        spots.resize(std::size_t(kEjectionTries));
    for (const auto &[d, first, hours] : spots) {
        std::vector<int> inTheWay = blockers(state, distribution, d, slotRange(first, hours));
        for (int id : state.lessonsOf(distribution))
            if (state.lessons()[std::size_t(id)].date == d
                && std::find(inTheWay.begin(), inTheWay.end(), id) == inTheWay.end())
                inTheWay.push_back(id);
        // What must come before it and stands on that date or after moves
        // earlier with the others (placed again once the block is in).
        bool movesPredecessors = false;
        if (d >= state.successorsStart(distribution) || !state.predecessorsComplete(distribution))
            continue;
        for (int p : m.predecessors)
            for (int id : state.lessonsOf(p))
                if (state.lessons()[std::size_t(id)].date >= d
                    && std::find(inTheWay.begin(), inTheWay.end(), id) == inTheWay.end()) {
                    inTheWay.push_back(id);
                    movesPredecessors = true;
                }
        std::vector<Lesson> removed;
        for (int id : inTheWay) {
            removed.push_back(state.lessons()[std::size_t(id)]);
            state.remove(id);
        }
        std::vector<int> added;
        const std::optional<int> room = state.fits(distribution, d, first, hours, !movesPredecessors);
        if (!room) {
            restore(state, added, removed);
            continue;
        }
        added.push_back(state.place(distribution, d, first, hours, *room));
        bool all = true;
        for (const Lesson &l : removed)
            if (l.distribution != distribution && !reinsert(state, l.distribution, l.hours, added)) {
                all = false;
                break;
            }
        all = all && std::all_of(m.predecessors.begin(), m.predecessors.end(), [&](int p) { return state.orderKept(p); });
        if (all && state.missing(distribution) < before)
            return true;
        restore(state, added, removed);
    }
    return false;
}

// Every lesson of the distribution taken out and its hours placed again in
// shorter lessons, on more dates; kept only when more hours are placed.
bool replan(PlanState &state, int distribution)
{
    const int before = state.missing(distribution);
    std::vector<Lesson> removed;
    for (int id : state.lessonsOf(distribution)) {
        removed.push_back(state.lessons()[std::size_t(id)]);
        state.remove(id);
    }
    std::vector<int> added;
    placeOnFreeSpots(state, distribution, 0, true, &added);
    if (state.missing(distribution) < before && state.orderKept(distribution))
        return true;
    restore(state, added, removed);
    return false;
}

// Ruin and recreate around the distribution: some of the lessons of its
// course and of its trainer within its period are taken out, then its
// hours and theirs are placed again, its own first. Kept only when fewer
// hours are missing among them all.
bool recreate(PlanState &state, int distribution, std::mt19937 &random)
{
    const PlanModel &model = state.model();
    const ModelDistribution &m = model.distributions[std::size_t(distribution)];
    if (m.last < m.first)
        return false;
    // Its period, reaching back over the periods of what must come before
    // it: a predecessor moved earlier can open its first dates.
    int from = m.first;
    for (int p : m.predecessors)
        from = std::min(from, std::max(model.distributions[std::size_t(p)].first, m.first - 14));
    std::vector<int> around;
    for (int d = std::max(0, from); d <= m.last; ++d)
        for (int id : state.lessonsOn(d)) {
            const ModelDistribution &o = model.distributions[std::size_t(state.lessons()[std::size_t(id)].distribution)];
            if (o.course == m.course || o.trainer == m.trainer)
                around.push_back(id);
        }
    std::shuffle(around.begin(), around.end(), random);
    around.resize(std::min(around.size(), std::size_t(std::uniform_int_distribution<int>(2, 10)(random))));
    std::vector<int> affected{distribution};
    std::vector<Lesson> removed;
    for (int id : around) {
        removed.push_back(state.lessons()[std::size_t(id)]);
        affected.push_back(removed.back().distribution);
    }
    std::sort(affected.begin() + 1, affected.end());
    affected.erase(std::unique(affected.begin() + 1, affected.end()), affected.end());
    auto missingOf = [&] {
        int sum = 0;
        for (int a : affected)
            sum += state.missing(a);
        return sum;
    };
    const int before = missingOf();
    for (int id : around)
        state.remove(id);
    const int mark = int(state.lessons().size());
    // What must come before it first, then it, then the others; and once
    // more, for what could only follow.
    std::stable_partition(affected.begin(), affected.end(), [&](int a) {
        return std::find(m.predecessors.begin(), m.predecessors.end(), a) != m.predecessors.end();
    });
    for (int pass = 0; pass < 2; ++pass)
        for (int a : affected)
            insertFree(state, a);
    if (missingOf() < before
        && std::all_of(affected.begin(), affected.end(), [&](int a) { return state.orderKept(a); }))
        return true;
    std::vector<int> added;
    for (int id = mark; id < int(state.lessons().size()); ++id)
        if (state.lessons()[std::size_t(id)].alive)
            added.push_back(id);
    restore(state, added, removed);
    return false;
}

} // namespace

int insertFree(PlanState &state, int distribution)
{
    const int before = state.missing(distribution);
    placeOnFreeSpots(state, distribution, 0, false, nullptr);
    return before - state.missing(distribution);
}

bool repair(PlanState &state, const std::function<bool(double)> &keepGoing)
{
    const PlanModel &model = state.model();
    std::mt19937 random(20261213u);
    int fruitless = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<int> short_;
        for (int i = 0; i < int(model.distributions.size()); ++i)
            if (state.missing(i) > 0 && model.distributions[std::size_t(i)].held.isEmpty())
                short_.push_back(i);
        if (short_.empty())
            return true;
        // Predecessors first: their lessons open the way for the others.
        std::stable_sort(short_.begin(), short_.end(), [&](int a, int b) {
            return model.distributions[std::size_t(a)].first < model.distributions[std::size_t(b)].first;
        });
        bool progress = false;
        for (std::size_t k = 0; k < short_.size(); ++k) {
            if (keepGoing && !keepGoing((round + double(k) / short_.size()) / kRounds))
                return false;
            const int i = short_[k];
            if (insertFree(state, i) > 0)
                progress = true;
            while (state.missing(i) > 0 && grow(state, i))
                progress = true;
            while (state.missing(i) > 0 && eject(state, i, random))
                progress = true;
            if (state.missing(i) > 0 && replan(state, i))
                progress = true;
            for (int attempt = 0; attempt < kRecreateTries && state.missing(i) > 0; ++attempt)
                if (recreate(state, i, random))
                    progress = true;
        }
        fruitless = progress ? 0 : fruitless + 1;
        if (fruitless >= kFruitlessRounds)
            break;
    }
    return true;
}

} // namespace timetable::autoplan
