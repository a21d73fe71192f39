#include "Placement.h"

#include <algorithm>

namespace timetable::autoplan {

namespace {

// The free run of `open` around slots [first, first+hours): how many free
// slots stay on each side before a taken or closed slot.
std::pair<int, int> sideGaps(Slots open, int first, int hours)
{
    int left = 0;
    for (int n = first - 1; n >= 1 && hasSlot(open, n); --n)
        ++left;
    int right = 0;
    for (int n = first + hours; n <= kSlotCount && hasSlot(open, n); ++n)
        ++right;
    return {left, right};
}

// Lower is better: holes too short for a lesson cost most, then any hole
// between lessons, then lateness in the day.
int spotCost(Slots courseOpen, int first, int hours, int minBlock)
{
    const auto [left, right] = sideGaps(courseOpen, first, hours);
    int cost = 0;
    for (int gap : {left, right})
        if (gap > 0 && gap < minBlock)
            cost += 100;
    // Touching the day's edge or another lesson keeps the day compact.
    if (left > 0)
        cost += 10;
    if (right > 0 && left > 0)
        cost += 5;
    return cost + first;
}

} // namespace

bool leavesWholeLessons(int missing, int hours, const PlanOptions &options)
{
    const int left = missing - hours;
    return left == 0 || left >= options.minBlock;
}

std::vector<int> blockLengths(int missing, const PlanOptions &options)
{
    std::vector<int> lengths;
    if (missing <= 0)
        return lengths;
    const int longest = std::min(options.maxBlock, missing);
    const int shortest = std::min(options.minBlock, missing);
    for (int l = longest; l >= shortest; --l)
        if (leavesWholeLessons(missing, l, options))
            lengths.push_back(l);
    return lengths;
}

std::optional<Spot> bestSpot(const PlanState &state, int distribution, int date, bool shortFirst)
{
    const PlanModel &model = state.model();
    const ModelDistribution &m = model.distributions[std::size_t(distribution)];
    const Slots free = state.freeFor(distribution, date);
    if (!free)
        return std::nullopt;
    const PlanOptions &options = model.problem.request.options;
    const Slots courseOpen =
        Slots(model.courses[std::size_t(m.course)].open[std::size_t(date)] & ~state.courseUsed(m.course, date));
    std::vector<int> lengths = blockLengths(state.missing(distribution), options);
    if (shortFirst)
        std::sort(lengths.begin(), lengths.end());
    for (int hours : lengths) {
        std::optional<Spot> best;
        int bestCost = 0;
        for (int first = 1; first + hours - 1 <= kSlotCount; ++first) {
            const Slots wanted = slotRange(first, hours);
            if ((free & wanted) != wanted)
                continue;
            const int cost = spotCost(courseOpen, first, hours, options.minBlock);
            if (best && cost >= bestCost)
                continue;
            if (const std::optional<int> room = state.fits(distribution, date, first, hours)) {
                best = Spot{first, hours, *room};
                bestCost = cost;
            }
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

} // namespace timetable::autoplan
