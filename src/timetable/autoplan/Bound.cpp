#include "Bound.h"

#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>

#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>

namespace timetable::autoplan {

namespace {

struct Rows {
    std::vector<double> upper;
    int add(double limit)
    {
        upper.push_back(limit);
        return int(upper.size()) - 1;
    }
};

} // namespace

qint64 placeableBound(const PlanState &state)
{
    const PlanModel &model = state.model();
    const PlanOptions &options = model.problem.request.options;
    qint64 placed = 0;
    for (int i = 0; i < int(model.distributions.size()); ++i)
        placed += state.placed(i);

    Rows rows;
    std::map<std::pair<int, int>, int> courseRows, trainerRows; // (owner, date) -> row
    std::map<std::tuple<int, int, qint64>, int> subjectRows;   // (course, date, subject) -> row
    std::map<std::pair<int, int>, Slots> trainerSlots;          // the trainer's slots wanted on a date
    std::vector<CoinBigIndex> columnStarts{0};
    std::vector<int> rowIndices;
    std::vector<double> elements, columnUpper;

    for (int i = 0; i < int(model.distributions.size()); ++i) {
        const ModelDistribution &m = model.distributions[std::size_t(i)];
        // What waits for hours that can never all be placed gets nothing;
        // what can never have them all is counted up to what it can have.
        if (!m.held.isEmpty() || (!m.predecessors.empty() && std::any_of(m.predecessors.begin(), m.predecessors.end(),
                                                                          [&](int p) { return model.doomed(p); })))
            continue;
        const ModelTrainer &trainer = model.trainers[std::size_t(m.trainer)];
        int own = -1;
        for (int d = m.first; d <= m.last; ++d) {
            const Slots free = Slots(m.allowedOn(d) & ~trainer.savedBusy[std::size_t(d)]);
            int cap = slotCount(free);
            if (options.oneBlockPerDay)
                cap = std::min(cap, options.maxBlock);
            cap = std::min(cap, model.trainerDayRoom(m.trainer, d));
            if (cap <= 0)
                continue;
            if (own < 0)
                own = rows.add(m.toPlace);
            const ModelCourse &course = model.courses[std::size_t(m.course)];
            auto [c, newCourse] = courseRows.try_emplace({m.course, d}, 0);
            if (newCourse)
                c->second = rows.add(slotCount(course.open[std::size_t(d)]));
            auto [t, newTrainer] = trainerRows.try_emplace({m.trainer, d}, 0);
            if (newTrainer)
                t->second = rows.add(model.trainerDayRoom(m.trainer, d));
            trainerSlots[{m.trainer, d}] |= free;
            std::vector<int> in{own, c->second, t->second};
            if (const std::optional<int> maximum = model.dailyMaximum(m.subjectId)) {
                auto [s, newSubject] = subjectRows.try_emplace({m.course, d, m.subjectId}, 0);
                if (newSubject)
                    s->second = rows.add(std::max(0, *maximum - model.savedSubjectHours(m.course, d, m.subjectId)));
                in.push_back(s->second);
            }
            for (int r : in) {
                rowIndices.push_back(r);
                elements.push_back(1.0);
            }
            columnStarts.push_back(CoinBigIndex(rowIndices.size()));
            columnUpper.push_back(cap);
        }
    }
    // A trainer's date also holds no more hours than the slots it is wanted in.
    for (const auto &[key, row] : trainerRows)
        rows.upper[std::size_t(row)] = std::min(rows.upper[std::size_t(row)], double(slotCount(trainerSlots[key])));

    const int columns = int(columnUpper.size());
    if (columns == 0)
        return placed;
    const int rowCount = int(rows.upper.size());
    CoinPackedMatrix matrix(true, rowCount, columns, CoinBigIndex(elements.size()), elements.data(), rowIndices.data(),
                            columnStarts.data(), nullptr);
    std::vector<double> columnLower(std::size_t(columns), 0.0), objective(std::size_t(columns), -1.0);
    std::vector<double> rowLower(std::size_t(rowCount), -COIN_DBL_MAX);
    ClpSimplex lp;
    lp.setLogLevel(0);
    lp.loadProblem(matrix, columnLower.data(), columnUpper.data(), objective.data(), rowLower.data(),
                   rows.upper.data());
    lp.dual();
    if (!lp.isProvenOptimal()) {
        // Without a solution the plain sum of the hours is the bound.
        qint64 total = 0;
        for (const ModelDistribution &m : model.distributions)
            total += m.toPlace;
        return std::max(total, placed);
    }
    return std::max(placed, qint64(std::floor(-lp.objectiveValue() + 1e-6)));
}

} // namespace timetable::autoplan
