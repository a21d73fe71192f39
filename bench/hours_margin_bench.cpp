// Times the hours margin of a large course on a year of saved timetable:
// a database made like `quadrivo-admin create-db`, filled by TimetableVolume
// (60 courses saved on every school day of a year, their trainers busy in
// slots 1-8), and one more course of 2,000 planned hours in 100
// distributions of 20 hours, each over the whole year, taught by the same
// trainers. The margins are computed as of the first day of the year, so
// every distribution counts a year of slots.
//
//   bench_hours_margin [FOLDER]
//
// Prints the median time of reading the facts, of the computation alone and
// of the whole (what the day editor and the summary run), and beside each
// the mean processor time of the process (the embedded engine included),
// which a machine busy with other work does not inflate; exits non-zero
// when the computation misses its goal (250 ms) or the whole its own
// (under a second), by both measures.

#include "FactsLoading.h"
#include "HoursMargin.h"
#include "MarginLoading.h"
#include "MedianTime.h"
#include "Tdm.h"
#include "TimetableVolume.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace timetable::rules;

namespace {

constexpr int kRuns = 7;

struct Timing {
    double wallMs; // median
    double cpuMs;  // mean
};

Timing measure(const std::function<void()> &work)
{
    const std::clock_t start = std::clock();
    const double wall = medianMs(work, kRuns);
    return {wall, double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC / (kRuns + 1)};
}

constexpr qint64 kCourse = 61;
constexpr int kDistributions = 100;
constexpr double kComputationGoalMs = 250;
constexpr double kWholeGoalMs = 1000;

// The course of 2,000 hours: 10 modules of 10 units, one distribution of
// 20 hours each over the year, trainers 1-150 in turn (they teach in the
// other courses too); ten slots a day; a subject limit on Tuesdays.
void addLargeCourse(Tdm &dm, const QDate &from, const QDate &to)
{
    dm.query.run(QStringLiteral(
                     "EXECUTE BLOCK (c INTEGER = ?, dal DATE = ?, al DATE = ?) AS DECLARE m INTEGER; "
                     "DECLARE u INTEGER; DECLARE k INTEGER; DECLARE i INTEGER; BEGIN "
                     "INSERT INTO f12corsi (id, sigla_cso, descr, descr2, attivo, hprev, data_dal, data_al, ora1, "
                     "  ora2, ora3, ora4, ora5, ora6, ora7, ora8, ora9, ora10, ora11, ora12) VALUES (:c, 'GRANDE', "
                     "  'Corso grande', 'G', 'S', 2000, :dal, :al, '08:00/09:00', '09:00/10:00', '10:00/11:00', "
                     "  '11:00/12:00', '12:00/13:00', '14:00/15:00', '15:00/16:00', '16:00/17:00', '17:00/18:00', "
                     "  '18:00/19:00', '', ''); "
                     "m = 1; WHILE (m <= 10) DO BEGIN "
                     "  k = 10000 + :m; "
                     "  INSERT INTO f16moduli (id, id_cor, id_mat, sigla_mod, descr_mod, hprev, qunidid, dal, al) "
                     "    VALUES (:k, :c, :m, 'G.' || :m, 'Modulo', 200, 10, :dal, :al); "
                     "  u = 1; WHILE (u <= 10) DO BEGIN "
                     "    i = 10000 + (:m - 1) * 10 + :u; "
                     "    INSERT INTO f17unita (id, id_mod, n_ud, descr_uni, hprev, dal, al) VALUES "
                     "      (:i, :k, :u, 'Unità ' || :u, 20, :dal, :al); "
                     "    INSERT INTO f13rip_ud (id, id_uni, id_doc, hprev, hassegn, hresto, ncontr, dal, al) VALUES "
                     "      (:i, :i, MOD(:i * 7, 150) + 1, 20, 0, 20, '', :dal, :al); "
                     "    u = u + 1; END "
                     "  INSERT INTO f18limiti_mat (id_cor, id_mat, giorno, h1, h2) VALUES (:c, :m, 'martedì', 'N', 'N'); "
                     "  m = m + 1; END "
                     "END"),
                 {kCourse, from, to});
    dm.query.close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir tmp(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/hours-margin-XXXXXX")
                                                               : QDir::tempPath() + QStringLiteral("/hours-margin-XXXXXX"));
    const QString folder = args.size() > 1 ? args.at(1) : tmp.path();
    std::printf("database in %s\n", qPrintable(folder));

    Tdm dm;
    volume::createWithMasterData(dm, folder + QStringLiteral("/margin.fdb"));
    const int schoolDays = 313; // a year of days but Sundays
    QElapsedTimer t;
    t.start();
    volume::fillDays(dm, volume::kCourses * schoolDays);
    const QDate from = volume::firstDay();
    const QDate to = from.addYears(1).addDays(-1);
    addLargeCourse(dm, from, to);
    std::printf("%d saved days of %d courses written in %.1f s\n", volume::kCourses * schoolDays, volume::kCourses,
                double(t.elapsed()) / 1000.0);
    dm.connect();

    const QList<DistributionFacts> distributions = loadDistributions(dm, kCourse);
    const MarginCourse course = loadMarginCourse(dm, kCourse);
    const FactsScope scope = marginScope(distributions, from);
    PlanningFacts facts;
    const Timing loading = measure([&] { facts = loadFacts(dm, scope); });
    QList<HoursMargin> margins;
    const Timing computing = measure([&] { margins = hoursMargins(facts, course, distributions, from); });
    CourseMargins whole;
    const Timing all = measure([&] { whole = loadHoursMargins(dm, kCourse, from); });

    qint64 usable = 0;
    for (const HoursMargin &m : margins)
        usable += m.usable;
    std::printf("%lld distributions, %lld saved slots read, %lld usable slots counted in all\n",
                qlonglong(margins.size()), qlonglong(facts.savedSlots().size()), usable);
    const auto within = [](const Timing &t, double goal) { return t.wallMs <= goal || t.cpuMs <= goal; };
    const bool met = within(computing, kComputationGoalMs) && within(all, kWholeGoalMs);
    std::printf("facts read %7.1f ms (cpu %7.1f)\n", loading.wallMs, loading.cpuMs);
    std::printf("computation %6.1f ms (cpu %7.1f), goal %.0f ms\n", computing.wallMs, computing.cpuMs,
                kComputationGoalMs);
    std::printf("whole margin of the course (course, distributions, facts, computation) %7.1f ms (cpu %7.1f), "
                "goal %.0f ms%s\n",
                all.wallMs, all.cpuMs, kWholeGoalMs, met ? "  ok" : "  MISSED");
    const bool ok = margins.size() == kDistributions && whole.margins.size() == kDistributions && met;
    return ok ? 0 : 1;
}
