// Plants a school of 60 courses over a 100-day term (bench/planted) into a
// new database and checks what it saved: the time planting takes, what it
// planted, and the findings of every check of the saved days, which must be
// none. Then the same school saved whole (every day of the term), checked
// the same way, and the over-constrained school with its impossible
// distributions.
//
//   bench_planted_school [FOLDER] [SEED=1]
//
// Exits non-zero when a check finds anything.

#include "PlantedSchool.h"
#include "SavedDayChecks.h"
#include "SchemaDatabase.h"
#include "Tdm.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Plants the shape into a new database at path, prints its figures and
// checks; returns the findings.
int plantAndCheck(const QString &path, const planted::PlantedShape &shape, const char *title)
{
    Tdm dm;
    createBenchDatabase(dm, path);
    QElapsedTimer t;
    t.start();
    const planted::PlantedSchool school = planted::plantSchool(dm, shape);
    const double seconds = double(t.elapsed()) / 1000.0;
    std::printf("%s\n", title);
    std::printf("  planted in %.2f s: %lld courses, %lld distributions, %d lessons, %lld hours, fill %.1f %%\n",
                seconds, qlonglong(school.courses.size()), qlonglong(school.distributions.size()), school.lessons,
                school.plantedHours, 100.0 * school.fill);
    std::printf("  term %s - %s, cut %s: %d saved days, %lld hours saved, %lld to place\n",
                qPrintable(school.termStart.toString(Qt::ISODate)), qPrintable(school.termEnd.toString(Qt::ISODate)),
                qPrintable(school.cut.toString(Qt::ISODate)), school.savedDays, school.savedHours,
                school.hoursToPlace);
    std::printf("  from the cut on: %d lessons of %.2f hours on average, largest gap %d days\n",
                school.lessons - school.savedLessons, school.averageBlock, school.largestGapDays);
    if (!school.impossible.isEmpty()) {
        std::printf("  a plan of %lld hours exists; none places more than %lld\n", school.knownPlan, school.ceiling);
        for (const planted::ImpossibleDistribution &i : school.impossible)
            std::printf("    distribution %lld: %lld to place, at least %lld cannot fit (%s)\n", i.id, i.toPlace,
                        i.cannotFit, planted::causeName(i.cause));
    }
    return printSavedDayChecks(dm, school.termStart);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir tmp(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/planted-XXXXXX")
                                                               : QDir::tempPath() + QStringLiteral("/planted-XXXXXX"));
    const QString folder = args.size() > 1 ? args.at(1) : tmp.path();
    std::printf("databases in %s\n", qPrintable(folder));

    planted::PlantedShape shape;
    shape.seed = args.size() > 2 ? args.at(2).toUInt() : 1;
    int findings = plantAndCheck(folder + QStringLiteral("/planted.fdb"), shape, "60 courses, 100 days, 40 % saved");
    planted::PlantedShape whole = shape;
    whole.savedShare = 1;
    findings += plantAndCheck(folder + QStringLiteral("/whole.fdb"), whole, "the same school saved whole");
    planted::PlantedShape over = shape;
    over.impossible = 6;
    findings += plantAndCheck(folder + QStringLiteral("/over.fdb"), over, "over-constrained, 6 made impossible");
    std::printf("%s\n", findings == 0 ? "every check clean" : "FINDINGS");
    return findings == 0 ? 0 : 1;
}
