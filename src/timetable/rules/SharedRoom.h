#pragma once
// Room shared by several demands, each with its window of dates: a
// course's slots shared by its distributions, a trainer's free hours shared
// by the trainer's distributions. Looking at one demand alone shows room
// that the others need as well; the tightest interval tells the truth:
// among the intervals between the windows' ends that contain the demand's
// window, the one where the free room minus the hours asked by the demands
// lying wholly inside is least. Negative: those hours cannot all fit, in
// any plan. A demand counts at most the room it has alone: hours that
// would not fit even with the others gone are that demand's own shortage,
// not one the others share. The hours margin and automatic planning both
// read it.

#include <QtGlobal>
#include <algorithm>
#include <limits>
#include <vector>

namespace timetable::rules {

struct WindowDemand {
    int first = 0, last = -1; // the window, as day numbers
    qint64 hours = 0;         // the hours it still needs
    qint64 alone = std::numeric_limits<qint64>::max(); // the room it has with nothing else placed

    qint64 counted() const { return std::min(hours, alone); }
};

struct Squeeze {
    bool found = false;
    int from = 0, to = -1;
    qint64 free = 0;   // room in [from, to] for the demands inside
    qint64 needed = 0; // their hours
    qint64 slack() const { return free - needed; }
};

// For each demand, its tightest interval. supplyOn(inside, day): the room
// the demands lying inside (indices into `demands`) have on that day
// together.
template <typename Supply>
std::vector<Squeeze> tightestIntervals(const std::vector<WindowDemand> &demands, Supply supplyOn)
{
    std::vector<int> starts, ends;
    for (const WindowDemand &w : demands)
        if (w.first <= w.last) {
            starts.push_back(w.first);
            ends.push_back(w.last);
        }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());

    std::vector<Squeeze> tightest(demands.size());
    for (int a : starts)
        for (int b : ends) {
            if (b < a)
                continue;
            std::vector<int> inside;
            qint64 needed = 0;
            for (int j = 0; j < int(demands.size()); ++j) {
                const WindowDemand &w = demands[std::size_t(j)];
                if (w.first >= a && w.last <= b && w.first <= w.last && w.hours > 0) {
                    inside.push_back(j);
                    needed += w.counted();
                }
            }
            if (inside.empty())
                continue;
            qint64 free = 0;
            for (int d = a; d <= b; ++d)
                free += supplyOn(inside, d);
            for (int j : inside) {
                Squeeze &t = tightest[std::size_t(j)];
                if (!t.found || free - needed < t.slack())
                    t = {true, a, b, free, needed};
            }
        }
    return tightest;
}

} // namespace timetable::rules
