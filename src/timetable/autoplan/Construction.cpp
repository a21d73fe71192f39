#include "Construction.h"

#include "Placement.h"

#include <algorithm>

namespace timetable::autoplan {

namespace {

// A course whose distributions need at least this share of the room it
// has left fills every date it can, pace or not.
constexpr double kTightCourse = 0.7;

struct Pace {
    // Per distribution: the room of its period date by date (at most a
    // lesson's worth a date), summed from its first date.
    std::vector<std::vector<int>> prefix;

    explicit Pace(const PlanModel &model)
    {
        const int maxBlock = model.problem.request.options.maxBlock;
        for (const ModelDistribution &m : model.distributions) {
            std::vector<int> sums;
            int sum = 0;
            for (Slots s : m.allowed) {
                sum += std::min(slotCount(s), maxBlock);
                sums.push_back(sum);
            }
            prefix.push_back(std::move(sums));
        }
    }

    // The hours the distribution should have by the end of the date to keep
    // an even pace from the start of its period to its deadline.
    double expected(const ModelDistribution &m, int distribution, int date) const
    {
        const std::vector<int> &sums = prefix[std::size_t(distribution)];
        if (sums.empty() || date >= m.deadline)
            return m.toPlace;
        const int whole = sums[std::size_t(m.deadline - m.first)];
        if (whole == 0)
            return m.toPlace;
        return double(m.toPlace) * sums[std::size_t(date - m.first)] / whole;
    }
};

struct Candidate {
    int distribution = 0;
    bool due = false;
    double urgency = 0; // hours missing over the room left
};

// The room a distribution still has from the date to its deadline.
int roomLeft(const PlanState &state, int distribution, int from)
{
    const ModelDistribution &m = state.model().distributions[std::size_t(distribution)];
    const int maxBlock = state.model().problem.request.options.maxBlock;
    int room = 0;
    for (int d = std::max(from, m.first); d <= std::max(m.deadline, from); ++d)
        room += std::min(slotCount(state.freeFor(distribution, d)), maxBlock);
    return room;
}

// Per course: hours its distributions miss over the slots it has left.
std::vector<double> courseTightness(const PlanState &state, int from)
{
    const PlanModel &model = state.model();
    std::vector<double> need(model.courses.size(), 0), room(model.courses.size(), 0);
    for (int i = 0; i < int(model.distributions.size()); ++i)
        need[std::size_t(model.distributions[std::size_t(i)].course)] += state.missing(i);
    for (int c = 0; c < int(model.courses.size()); ++c) {
        for (int d = from; d < int(model.dates.size()); ++d)
            room[std::size_t(c)] += slotCount(Slots(model.courses[std::size_t(c)].open[std::size_t(d)]
                                                    & ~state.courseUsed(c, d)));
        need[std::size_t(c)] = room[std::size_t(c)] > 0 ? need[std::size_t(c)] / room[std::size_t(c)] : 1;
    }
    return need;
}

std::vector<Candidate> candidatesOn(const PlanState &state, const Pace &pace, int date,
                                    const std::vector<double> &tightness)
{
    const PlanModel &model = state.model();
    std::vector<Candidate> out;
    for (int i = 0; i < int(model.distributions.size()); ++i) {
        const ModelDistribution &m = model.distributions[std::size_t(i)];
        if (date < m.first || date > m.last || state.missing(i) <= 0 || !state.predecessorsComplete(i)
            || state.predecessorsEnd(i) >= date || !state.freeFor(i, date))
            continue;
        Candidate c;
        c.distribution = i;
        c.due = state.placed(i) < pace.expected(m, i, date) - 1e-9;
        const int room = roomLeft(state, i, date);
        c.urgency = room > 0 ? double(state.missing(i)) / room : 1e9;
        // A course asked more than it can give completes what it started,
        // the nearest to complete first: half-done distributions hold back
        // the units that follow them and place no more hours.
        if (tightness[std::size_t(m.course)] > 1.0 && state.placed(i) > 0)
            c.urgency = 1e6 - state.missing(i);
        out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Candidate &a, const Candidate &b) {
        if (a.due != b.due)
            return a.due;
        return a.urgency > b.urgency;
    });
    return out;
}

} // namespace

bool construct(PlanState &state, const std::function<bool(double)> &keepGoing)
{
    const PlanModel &model = state.model();
    const Pace pace(model);
    const int dates = int(model.dates.size());
    for (int d = 0; d < dates; ++d) {
        if (keepGoing && !keepGoing(double(d) / dates))
            return false;
        if (!model.school[std::size_t(d)])
            continue;
        const std::vector<double> tightness = courseTightness(state, d);
        for (const Candidate &c : candidatesOn(state, pace, d, tightness)) {
            const ModelDistribution &m = model.distributions[std::size_t(c.distribution)];
            if (!c.due && tightness[std::size_t(m.course)] < kTightCourse)
                continue;
            if (const std::optional<Spot> spot = bestSpot(state, c.distribution, d))
                state.place(c.distribution, d, spot->first, spot->hours, spot->room);
        }
    }
    return true;
}

} // namespace timetable::autoplan
