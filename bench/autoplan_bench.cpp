// Automatic planning on planted schools (bench/planted): 60 courses over a
// 100-day term whose complete timetable is known, 40 % of it saved and the
// rest dropped, so every hour left to place fits some plan.
//
//   bench_autoplan [FOLDER] [SEED=1] [SECONDS=10]
//
// Plans every course from the cut to the end of the term within the time
// limit and prints the hours to place, those placed (and their share of the
// planted optimum), the engine's bound, the time taken, the average lesson
// and the largest gap; then writes the proposal through the day save and
// runs the integrity check, the lesson checks and the planner's own shape
// check on the result, whose findings must be none. Then the same school
// with six distributions made impossible in known ways: the bound and the
// missing hours beside what is known of them.
//
// Exits non-zero when a check finds anything, when the bound lies below a
// plan known to exist, when an impossible distribution misses fewer hours
// than it must, or when a proposal runs half as long again as its limit.

#include "PlanProblem.h"
#include "Planner.h"
#include "PlantedSchool.h"
#include "ProposalDays.h"
#include "SavedDayChecks.h"
#include "SchemaDatabase.h"
#include "Tdm.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <optional>

using namespace timetable::autoplan;

namespace {

struct Planned {
    PlanProblem problem;
    Proposal proposal;
    bool overLimit = false;
};

// A proposal stops by itself at its time limit: a little after it, not
// half as long again.
bool overLimit(double took, double limit)
{
    return took > limit * 1.5 + 1;
}

double secondsOf(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

planted::PlantedSchool plant(Tdm &dm, const QString &path, const planted::PlantedShape &shape)
{
    createBenchDatabase(dm, path);
    QElapsedTimer t;
    t.start();
    const planted::PlantedSchool school = planted::plantSchool(dm, shape);
    int partial = 0;
    for (const planted::PlantedCourse &c : school.courses)
        partial += c.slotsSaved ? 0 : 1;
    std::printf("  planted in %.2f s: %lld courses, %lld distributions, fill %.1f %%, cut %s, %d days saved\n",
                secondsOf(t), qlonglong(school.courses.size()), qlonglong(school.distributions.size()),
                100.0 * school.fill, qPrintable(school.cut.toString(Qt::ISODate)), school.savedDays);
    if (partial > 0)
        std::printf("  %d courses whose saved days leave a slot of theirs unused\n", partial);
    return school;
}

// Loads the problem of every course from the cut to the end of the term and
// proposes; nullopt (after printing why) when there is nothing to plan.
std::optional<Planned> planSchool(Tdm &dm, const planted::PlantedSchool &school, double seconds)
{
    PlanRequest request;
    request.courseIds = school.courseIds();
    request.from = school.cut;
    request.to = school.termEnd;
    QElapsedTimer t;
    t.start();
    auto loaded = loadPlanProblem(dm, request, school.cut);
    if (const QString *notice = std::get_if<QString>(&loaded)) {
        std::printf("  nothing to plan: %s\n", qPrintable(*notice));
        return std::nullopt;
    }
    const double loading = secondsOf(t);
    Planned planned{std::get<PlanProblem>(std::move(loaded)), {}};
    t.restart();
    const std::clock_t cpu = std::clock();
    planned.proposal = propose(planned.problem, seconds);
    const double proposing = secondsOf(t);
    const double proposingCpu = double(std::clock() - cpu) / CLOCKS_PER_SEC;
    planned.overLimit = overLimit(proposing, seconds);
    const Proposal &p = planned.proposal;
    std::printf("  problem read in %.2f s: %lld distributions to plan\n", loading,
                qlonglong(planned.problem.distributions.size()));
    std::printf("  proposed in %.2f s, cpu %.2f s (limit %.0f s)%s%s\n", proposing, proposingCpu, seconds,
                p.interrupted ? ", interrupted" : "", overLimit(proposing, seconds) ? "  OVER ITS LIMIT" : "");
    std::printf("  hours to place %8lld   (planted: %lld)\n", p.toPlace(), school.hoursToPlace);
    std::printf("  placed         %8lld   %.1f %% of the planted plan (%lld)\n", p.placed(),
                school.knownPlan ? 100.0 * double(p.placed()) / double(school.knownPlan) : 0.0, school.knownPlan);
    std::printf("  bound          %8lld   (no plan places more than %lld)\n", p.bound, school.ceiling);
    std::printf("  lessons %lld, average %.2f hours, largest gap %d days   (planted: %d, %.2f hours, %d days)\n",
                qlonglong(p.lessons.size()), p.averageBlock(), p.largestGapDays(),
                school.lessons - school.savedLessons, school.averageBlock, school.largestGapDays);
    if (school.impossible.isEmpty())
        for (const DistributionOutcome &o : p.outcomes)
            if (o.missing() > 0)
                std::printf("  left out: distribution %lld, %lld of %lld hours: %s\n", o.distributionId, o.missing(),
                            o.toPlace, qPrintable(o.reason));
    return planned;
}

// The bound may not lie below a plan that exists.
bool boundHolds(const Proposal &p, const planted::PlantedSchool &school)
{
    if (p.bound >= school.knownPlan)
        return true;
    std::printf("  WRONG BOUND: %lld, below the %lld hours of the planted plan\n", p.bound, school.knownPlan);
    return false;
}

int acceptAndCheck(Tdm &dm, const Planned &planned, const planted::PlantedSchool &school)
{
    QElapsedTimer t;
    t.start();
    const Acceptance accepted = acceptProposal(dm, planned.problem, planned.proposal);
    std::printf("  written through the day save in %.2f s: %lld days saved, %lld refused\n", secondsOf(t),
                qlonglong(accepted.saved.size()), qlonglong(accepted.refused.size()));
    for (int i = 0; i < accepted.refused.size() && i < 5; ++i)
        std::printf("      %s %s: %s\n", qPrintable(accepted.refused.at(i).first.courseCode),
                    qPrintable(accepted.refused.at(i).first.date.toString(Qt::ISODate)),
                    qPrintable(QString(accepted.refused.at(i).second).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    const int violations = printSavedDayChecks(dm, school.termStart);
    std::printf("  violations %d\n", violations);
    return violations + int(accepted.refused.size());
}

const char *kindName(Shortage::Kind kind)
{
    switch (kind) {
    case Shortage::Kind::Held:
        return "held";
    case Shortage::Kind::NoDates:
        return "no dates";
    case Shortage::Kind::OutOfPeriod:
        return "out of period";
    case Shortage::Kind::Period:
        return "period";
    case Shortage::Kind::Trainer:
        return "trainer";
    case Shortage::Kind::Course:
        return "course";
    case Shortage::Kind::None:
        break;
    }
    return "none";
}

// Each impossible distribution: what it must miss, what the engine missed and why.
int explainImpossible(const Proposal &p, const planted::PlantedSchool &school)
{
    QHash<qint64, DistributionOutcome> outcomes;
    for (const DistributionOutcome &o : p.outcomes)
        outcomes.insert(o.distributionId, o);
    std::printf("  missing hours %lld (at least %lld)\n", p.toPlace() - p.placed(),
                school.hoursToPlace - school.ceiling);
    int wrong = 0;
    for (const planted::ImpossibleDistribution &i : school.impossible) {
        const DistributionOutcome o = outcomes.value(i.id);
        const bool short_ = o.missing() < i.cannotFit;
        wrong += short_ ? 1 : 0;
        std::printf("    distribution %lld (%s%s): to place %lld, must miss %lld, missed %lld%s\n"
                    "      shortage: %s, %lld free of %lld needed; %s\n",
                    i.id, planted::causeName(i.cause), i.behindEarlierUnit ? ", behind an earlier unit" : "", i.toPlace, i.cannotFit, o.missing(), short_ ? "  WRONG" : "",
                    kindName(o.shortage.kind), o.shortage.free, o.shortage.needed,
                    qPrintable(QString(o.reason).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    }
    return wrong;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir tmp(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/autoplan-XXXXXX")
                                                               : QDir::tempPath() + QStringLiteral("/autoplan-XXXXXX"));
    const QString folder = args.size() > 1 ? args.at(1) : tmp.path();
    planted::PlantedShape shape;
    shape.seed = args.size() > 2 ? args.at(2).toUInt() : 1;
    const double seconds = args.size() > 3 ? args.at(3).toDouble() : 10;
    std::printf("databases in %s, seed %u\n", qPrintable(folder), shape.seed);
    int faults = 0;

    std::printf("planted school: 60 courses, 100 days, 40 %% saved\n");
    {
        Tdm dm;
        const planted::PlantedSchool school = plant(dm, folder + QStringLiteral("/planted.fdb"), shape);
        if (const std::optional<Planned> planned = planSchool(dm, school, seconds)) {
            faults += (boundHolds(planned->proposal, school) ? 0 : 1) + (planned->overLimit ? 1 : 0);
            faults += acceptAndCheck(dm, *planned, school);
        } else {
            ++faults;
        }
    }

    std::printf("over-constrained: the same school, 6 distributions made impossible\n");
    {
        Tdm dm;
        planted::PlantedShape over = shape;
        over.impossible = 6;
        const planted::PlantedSchool school = plant(dm, folder + QStringLiteral("/over.fdb"), over);
        if (const std::optional<Planned> planned = planSchool(dm, school, seconds)) {
            faults += (boundHolds(planned->proposal, school) ? 0 : 1) + (planned->overLimit ? 1 : 0);
            faults += explainImpossible(planned->proposal, school);
        } else {
            ++faults;
        }
    }
    std::printf("%s\n", faults == 0 ? "ok" : "FAULTS");
    return faults == 0 ? 0 : 1;
}
