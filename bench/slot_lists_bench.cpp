// Times the lists of a slot of the day editor on a database made like
// `quadrivo-admin create-db`, filled by TimetableVolume: first with no
// saved day, then with 100,000 saved days before and after the refresh of
// the index statistics that the start runs. Each list is opened and fully
// fetched through a Dataset; the literal statement of the distribution
// list (NOT IN subqueries, limits of every course) is the baseline.
//
//   bench_slot_lists [DAYS] [FOLDER] [--stale]   (default 100000 days, a temporary folder
//   in memory; --stale stops before the refresh and keeps FOLDER/days.fdb)
//
// Prints the median time of each list per stage and the ratios; exits
// non-zero when a list misses its goal (10 ms with the days, at most twice
// its time with no day, both less the floor: the cost of opening any list,
// measured in the same stage). The lessons view has its goal with a date, as the
// day editor opens it; all of a trainer's lessons are timed for reference.

#include "Dataset.h"
#include "IndexStatistics.h"
#include "SchemaScript.h"
#include "SlotLists.h"
#include "MedianTime.h"
#include "Tdm.h"
#include "TimetableVolume.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace timetable;

namespace {

double timeList(Tdm &dm, const Statement &s, int *rows = nullptr)
{
    Dataset &d = dm.t_rud_ver;
    const double ms = medianMs([&] {
        d.close();
        d.setSql(s.sql, s.params);
        d.open();
    });
    if (rows)
        *rows = d.recordCount();
    d.close();
    return ms;
}

// The distribution list as first written: NOT IN subqueries, the subject
// limits of every course.
Statement literalDistributionList(const SharedQueries &sql, const SlotContext &c)
{
    const QString hN = QStringLiteral("h%1").arg(c.slot);
    Statement s;
    s.sql = sql.sql_rud
        + QStringLiteral(" AND id_cor=? AND f13rip_ud.hprev>f13rip_ud.hassegn  AND f13rip_ud.dal<=? AND "
                         "f13rip_ud.al>=? AND id_mat NOT IN (select id_mat from f18limiti_mat where giorno=? and "
                         "%1='N') AND id_doc NOT IN (select id_doc from f09stato_doc where ((data_doc=?) or "
                         "((data_doc is null) and (giorno=?))) and %1='N') AND id_doc NOT IN (select %1_id_doc "
                         "from f20orario where data=? AND %1_id_doc IS NOT NULL) order by corso, sigla_modulo, nud")
              .arg(hN);
    s.params = {c.courseId, c.date, c.date, c.weekday, c.date, c.weekday, c.date};
    return s;
}

struct Stage {
    double floor, literal, distributions, rooms, lessonsAll, lessonsDay;
    int rows, lessons;
};

Stage measure(Tdm &dm, const SlotContext &c, qint64 teacher)
{
    Stage s{};
    // What every list open costs whatever its statement: the start and the
    // commit of the list transaction (with forced writes, a disk flush).
    s.floor = timeList(dm, {QStringLiteral("select 1 AS uno from rdb$database"), {}});
    s.literal = timeList(dm, literalDistributionList(dm.sql, c));
    s.distributions = timeList(dm, distributionList(dm.sql, c, {}, {}), &s.rows);
    s.rooms = timeList(dm, roomList(dm.sql, c));
    s.lessonsAll = timeList(dm, trainerLessons(dm.sql, teacher, {}), &s.lessons);
    s.lessonsDay = timeList(dm, trainerLessons(dm.sql, teacher, c.date));
    return s;
}

void print(const char *stage, const Stage &s)
{
    std::printf("%-34s floor %5.2f ms | literal %7.2f ms | distributions %6.2f ms (%d rows) | rooms %6.2f ms | "
                "lessons of the day %6.2f ms | all lessons %7.2f ms (%d rows)\n",
                stage, s.floor, s.literal, s.distributions, s.rows, s.rooms, s.lessonsDay, s.lessonsAll, s.lessons);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int days = args.size() > 1 ? args.at(1).toInt() : 100000;
    // By default the files live in memory (/dev/shm when there is one): every
    // list open commits its transaction, and with forced writes that is a
    // disk flush whose time depends on the disk, not on the statement (the
    // "floor" printed per stage).
    QTemporaryDir tmp(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/slot-lists-XXXXXX")
                                                               : QDir::tempPath() + QStringLiteral("/slot-lists-XXXXXX"));
    const QString folder = args.size() > 2 && !args.at(2).startsWith(QLatin1String("--")) ? args.at(2) : tmp.path();
    std::printf("databases in %s\n", qPrintable(folder));

    auto openDatabase = [&](Tdm &dm, const QString &name) {
        volume::createWithMasterData(dm, folder + QLatin1Char('/') + name);
    };

    // A Tuesday in the middle of the saved days, slot 3 of course 17.
    const SlotContext c{17, QDate(2022, 3, 15), QStringLiteral("martedì"), 3, {}};
    const qint64 teacher = volume::teacherOf(17, 0);

    // The same master data, no saved day, statistics fresh (as after a start).
    Tdm emptyDm;
    openDatabase(emptyDm, QStringLiteral("no-days.fdb"));
    IndexStatistics(emptyDm).refresh();
    const Stage empty = measure(emptyDm, c, teacher);
    print("no saved day", empty);
    emptyDm.disconnect();

    Tdm dm;
    openDatabase(dm, QStringLiteral("days.fdb"));
    QElapsedTimer t;
    t.start();
    volume::fillDays(dm, days);
    std::printf("%d saved days written in %.1f s\n", days, double(t.elapsed()) / 1000.0);
    dm.connect();
    const Stage stale = measure(dm, c, teacher);
    print("saved days, statistics as created", stale);
    if (args.contains(QStringLiteral("--stale")))
        return 0; // leaves the database with the figures of its creation, to look at plans

    t.restart();
    const QStringList refreshed = IndexStatistics(dm).refresh();
    const double refreshMs = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    IndexStatistics(dm).refresh();
    std::printf("statistics: %lld indexes refreshed in %.1f ms; the check with nothing to do: %.1f ms\n",
                qlonglong(refreshed.size()), refreshMs, double(t.nsecsElapsed()) / 1e6);
    dm.connect();
    const Stage fresh = measure(dm, c, teacher);
    print("saved days, fresh statistics", fresh);

    // What the day editor loads when it opens: every saved day of the active
    // courses, fetched whole (no goal; printed to keep an eye on it).
    t.restart();
    dm.t_ora.reopen(dm.sql.sql_ora + QStringLiteral(" ORDER BY data"));
    std::printf("all saved days with every column: %d rows in %.0f ms\n", dm.t_ora.recordCount(),
                double(t.nsecsElapsed()) / 1e6);
    dm.t_ora.close();
    t.restart();
    dm.t_ora.reopen(dm.sql.sql_ora_elenco + QStringLiteral(" ORDER BY data"));
    std::printf("the list of saved days at the opening: %d rows in %.0f ms\n", dm.t_ora.recordCount(),
                double(t.nsecsElapsed()) / 1e6);
    dm.t_ora.close();

    std::printf("\nratios to no saved day, each time less the floor of its stage "
                "(goal: <= 2, and <= 10 ms with the floor):\n");
    bool ok = true;
    auto ratio = [&](const char *name, const Stage &withDays, double Stage::*list, bool goal) {
        const double net = withDays.*list - withDays.floor, netBefore = empty.*list - empty.floor;
        const double r = std::max(net, 0.01) / std::max(netBefore, 0.01);
        const bool met = withDays.*list <= 10.0 && r <= 2.0;
        std::printf("  %-24s %7.2f ms / %6.2f ms = %6.2f%s\n", name, net, netBefore, r,
                    goal ? (met ? "  ok" : "  MISSED") : "");
        ok = ok && (!goal || met);
    };
    ratio("literal, stale", stale, &Stage::literal, false);
    ratio("literal, fresh", fresh, &Stage::literal, false);
    ratio("distributions, stale", stale, &Stage::distributions, false);
    ratio("distributions", fresh, &Stage::distributions, true);
    ratio("rooms", fresh, &Stage::rooms, true);
    ratio("lessons of the day", fresh, &Stage::lessonsDay, true);
    // Every lesson of the trainer, no date: thousands of wide rows to fetch;
    // the indexes keep the search itself short.
    ratio("all lessons (no goal)", fresh, &Stage::lessonsAll, false);
    std::printf("distribution list vs the literal statement (fresh statistics): %.1f times faster\n",
                fresh.literal / std::max(fresh.distributions, 0.01));
    return ok ? 0 : 1;
}
