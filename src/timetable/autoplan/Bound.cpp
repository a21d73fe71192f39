/*
 * Computes an upper bound on placeable hours as a linear program: one column per distribution and
 * week with positive room, capped by that room, and rows capping each distribution's total, each
 * course-week, each trainer-week and, for subjects with a daily maximum, each course-week-subject.
 * The objective gives every column cost -1, so minimising it maximises the hours, solved with
 * CLP's dual simplex. Rows are created on first use and shared through maps keyed by owner and
 * week. The result never falls below the hours already placed, and without a proven optimum it is
 * the per-distribution sum.
 */
#include "Bound.h"

#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>

#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>

namespace timetable::autoplan {

namespace {

// Holds the upper limit of each row; add returns the new row's index, which the columns then
// reference.
struct Rows {
    std::vector<double> upper;
    int add(double limit)
    {
        upper.push_back(limit);
        return int(upper.size()) - 1;
    }
};

} // namespace

qint64 placeableBound(const PlanState &state, double seconds)
{
    const PlanModel &model = state.model();
    qint64 placed = 0;
    // The hours already placed: the result is never below this.
    for (int i = 0; i < int(model.distributions.size()); ++i)
        placed += state.placed(i);

    // Weeks of the period (7 days from its first date): a week's limit is
    // the sum of its dates' limits, so the weekly problem relaxes the daily one.
    auto weekOf = [](int date) { return date / 7; };
    // Per trainer and date, the union of the slots its counted distributions may use minus those
    // already busy in saved days; it caps the trainer-week rows.
    std::map<std::pair<int, int>, Slots> trainerSlots; // (trainer, date): the slots it is wanted in
    std::vector<bool> counted(model.distributions.size(), false);
    qint64 alone = 0; // each distribution up to its own room: the bound when the solver gives none
    for (int i = 0; i < int(model.distributions.size()); ++i) {
        const ModelDistribution &m = model.distributions[std::size_t(i)];
        // What waits for hours that can never all be placed gets nothing.
        if (!m.held.isEmpty()
            || std::any_of(m.predecessors.begin(), m.predecessors.end(), [&](int p) { return model.doomed(p); }))
            continue;
        counted[std::size_t(i)] = true;
        // E.g. 10 hours to place with 6 hours of own room adds 6.
        alone += std::min<qint64>(m.toPlace, model.ownHours(i));
        const ModelTrainer &trainer = model.trainers[std::size_t(m.trainer)];
        for (int d = m.first; d <= m.last; ++d)
            trainerSlots[{m.trainer, d}] |= Slots(m.allowedOn(d) & ~trainer.savedBusy[std::size_t(d)]);
    }

    Rows rows;
    std::map<std::pair<int, int>, int> courseRows, trainerRows; // (owner, week) -> row
    std::map<std::tuple<int, int, qint64>, int> subjectRows;   // (course, week, subject) -> row
    std::vector<CoinBigIndex> columnStarts{0};
    std::vector<int> rowIndices;
    std::vector<double> elements, columnUpper;
    for (int i = 0; i < int(model.distributions.size()); ++i) {
        if (!counted[std::size_t(i)])
            continue;
        const ModelDistribution &m = model.distributions[std::size_t(i)];
        const ModelCourse &course = model.courses[std::size_t(m.course)];
        const std::optional<int> maximum = model.dailyMaximum(m.subjectId);
        int own = -1;
        // The loop header has no increment: the inner loop advances d through one week, so each
        // pass yields at most one column, dates 0 to 6 being week 0 and 7 to 13 week 1.
        for (int d = m.first; d <= m.last;) {
            const int week = weekOf(d);
            int cap = 0;
            for (; d <= m.last && weekOf(d) == week; ++d)
                cap += model.ownRoom(i, d);
            // A week without room gets no column, and the distribution's own row is added only
            // when its first column needs it.
            if (cap <= 0)
                continue;
            if (own < 0)
                own = rows.add(m.toPlace);
            // The last week is cut at the final date: with 10 dates, week 1 covers 7 to 9.
            const int weekStart = week * 7, weekEnd = std::min(int(model.dates.size()) - 1, weekStart + 6);
            // try_emplace returns the row already made for a course-week, so all its distributions
            // share one row bounded by its open slots.
            auto [c, newCourse] = courseRows.try_emplace({m.course, week}, 0);
            if (newCourse) {
                int open = 0;
                for (int x = weekStart; x <= weekEnd; ++x)
                    open += slotCount(course.open[std::size_t(x)]);
                c->second = rows.add(open);
            }
            auto [t, newTrainer] = trainerRows.try_emplace({m.trainer, week}, 0);
            if (newTrainer) {
                int hours = 0;
                for (int x = weekStart; x <= weekEnd; ++x)
                    hours += std::min(std::max(0, model.trainerDayRoom(m.trainer, x)),
                                      slotCount(trainerSlots[{m.trainer, x}]));
                t->second = rows.add(hours);
            }
            std::vector<int> in{own, c->second, t->second};
            if (maximum) {
                auto [s, newSubject] = subjectRows.try_emplace({m.course, week, m.subjectId}, 0);
                if (newSubject) {
                    int hours = 0;
                    for (int x = weekStart; x <= weekEnd; ++x)
                        if (course.open[std::size_t(x)])
                            hours += std::max(0, *maximum - model.savedSubjectHours(m.course, x, m.subjectId));
                    s->second = rows.add(hours);
                }
                in.push_back(s->second);
            }
            // The column has coefficient 1 in each of its rows: its own, its course-week, its
            // trainer-week and, when there is one, its subject row.
            for (int r : in) {
                rowIndices.push_back(r);
                elements.push_back(1.0);
            }
            // Column-major layout: the entries of column k lie between starts k and k+1.
            columnStarts.push_back(CoinBigIndex(rowIndices.size()));
            columnUpper.push_back(cap);
        }
    }

    const int columns = int(columnUpper.size());
    // With no column there is nothing more to place, so the bound is what is already placed.
    if (columns == 0)
        return placed;
    const int rowCount = int(rows.upper.size());
    CoinPackedMatrix matrix(true, rowCount, columns, CoinBigIndex(elements.size()), elements.data(), rowIndices.data(),
                            columnStarts.data(), nullptr);
    std::vector<double> columnLower(std::size_t(columns), 0.0), objective(std::size_t(columns), -1.0);
    // Rows have only upper limits; the lower ones are minus infinity.
    std::vector<double> rowLower(std::size_t(rowCount), -COIN_DBL_MAX);
    ClpSimplex lp;
    lp.setLogLevel(0);
    // The solver gets at least half a second, whatever is asked.
    lp.setMaximumSeconds(std::max(0.5, seconds));
    lp.loadProblem(matrix, columnLower.data(), columnUpper.data(), objective.data(), rowLower.data(),
                   rows.upper.data());
    lp.dual();
    // On a time-out or any other unproven end, the per-distribution sum is returned, still at
    // least what is placed.
    if (!lp.isProvenOptimal())
        return std::max(placed, alone);
    // The objective is minus the hours, hence the negation; 1e-6 absorbs rounding before the floor
    // (41.9999999 gives 42), and the result is capped by the per-distribution sum.
    return std::max(placed, std::min(alone, qint64(std::floor(-lp.objectiveValue() + 1e-6))));
}

} // namespace timetable::autoplan
