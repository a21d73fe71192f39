// Benchmark of the timetable form on years of saved days, through the real
// forms offscreen, side by side on an empty timetable (the schema and a
// large organisation's master data, no saved day) and on a large one (the
// same master data, 60 courses and 100,000 saved days):
//   1. "Consultazione Orario" opened from the menu, until the form is
//      shown with its saved-days list filled, and the dataset openings
//      (each commits a read-write transaction) and the transactions the
//      database counts meanwhile;
//   2. a new day saved through the day editor (course, date, slot 1, the
//      question answered, "Salva"): the whole save and the lists read
//      again after it (from the saved-days list emptied to the end);
//   3. "Stampe Orario" opened from the menu, a month chosen (Dal/Al) and
//      applied until the grid shows it, and "Pulisci Filtri";
//   4. the A3 timetable of a month and of a year laid out as the
//      administrator's command does it, each in a child process of its own
//      so that its peak memory (VmHWM) is its own.
// The large database is made once into FOLDER (kept there for the next
// runs) and copied for each run, since the run saves days into it.
//
//   bench_history [FOLDER]

#include "ApplicationObjects.h"
#include "Dataset.h"
#include "DatasetGrid.h"
#include "Execute.h"
#include "MaskedDateEdit.h"
#include "MenuEntries.h"
#include "Modal.h"
#include "OrarioPrint.h"
#include "ReportLayout.h"
#include "SceltaStampa.h"
#include "ScriptedDialogs.h"
#include "StampePage.h"
#include "Tdm.h"
#include "Tfrm_orario.h"
#include "TimetableVolume.h"
#include "Transaction.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kBigDays = 100000;
constexpr int kRuns = 5;
// The prints' page reads the whole selection twice a run: fewer runs.
constexpr int kPrintRuns = 3;

fb::ConnectParams params()
{
    fb::ConnectParams p;
    p.user = qEnvironmentVariable("QUADRIVO_DB_USER", QStringLiteral("SYSDBA"));
    p.password = qEnvironmentVariable("QUADRIVO_DB_PASSWORD", QStringLiteral("plumbfern"));
    p.embedded = true;
    return p;
}

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The peak resident memory of this process so far (kB).
long vmHwmKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// ---------------------------------------------------------------------------
// The A3 print in a child process: prints "days pages ms hwmBefore hwmAfter".

int a3Child(const QString &db, const QString &from, const QString &to)
{
    Tdm module;
    module.databaseName = db;
    module.connectParams = params();
    module.filtro_corsi = QStringLiteral("N");
    module.connect();
    timetable::SceltaStampa scelta;
    scelta.dal = from;
    scelta.al = to;
    scelta.intestazione = QStringLiteral("Centro di Formazione Professionale\nVia Roma 1 - Tel. 06 123456");
    scelta.nota = QStringLiteral("Le lezioni potranno subire variazioni.");
    const long before = vmHwmKb();
    QElapsedTimer t;
    t.start();
    const fb::Rows days = timetable::giorniDaStampare(module, scelta);
    const reports::PagedReport paged =
        reports::layoutReport(timetable::stampaOrario(days, scelta, timetable::PrintFormat::A3));
    const double ms = msSince(t);
    std::printf("%d %d %.1f %ld %ld\n", days.rowCount(), paged.pageCount(), ms, before, vmHwmKb());
    return 0;
}

struct A3Figures {
    int days = 0, pages = 0;
    double ms = 0;
    long hwmBefore = 0, hwmAfter = 0;
};

A3Figures a3InChild(const QString &db, const QString &from, const QString &to)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--a3-child"), db, from, to});
    child.waitForFinished(-1);
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    A3Figures r;
    if (f.size() == 5) {
        r.days = f[0].toInt();
        r.pages = f[1].toInt();
        r.ms = f[2].toDouble();
        r.hwmBefore = f[3].toLong();
        r.hwmAfter = f[4].toLong();
    } else {
        std::fprintf(stderr, "A3 child %s-%s failed\n", qPrintable(from), qPrintable(to));
    }
    return r;
}

// ---------------------------------------------------------------------------
// The forms.

template <typename W = QWidget>
W *widget(const QString &name)
{
    W *found = frm_orario->findChild<W *>(name);
    if (!found) {
        std::fprintf(stderr, "widget %s not found\n", qPrintable(name));
        std::exit(1);
    }
    return found;
}

void pickRow(const QString &grid, Dataset &list, qint64 id)
{
    if (!list.locate(QStringLiteral("id"), id)) {
        std::fprintf(stderr, "%s: id %lld not listed\n", qPrintable(grid), id);
        std::exit(1);
    }
    widget<DatasetGrid>(grid)->clickRow(list.currentRow());
}

void enterField(const QString &name)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(widget(name), &in);
}

void typeDayDate(const QDate &date)
{
    auto *field = widget<MaskedDateEdit>(QStringLiteral("mke_data_ora"));
    field->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field->lineEdit(), &out);
}

// The transactions the database has started so far, read on a connection
// of its own (the reading itself starts one).
qint64 nextTransaction(fb::Connection &c)
{
    fb::Transaction tr(c);
    tr.start();
    const fb::Result r = fb::execute(tr, QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE"));
    tr.commit();
    return r.rows.value(0, 0).toLongLong();
}

// Counts the datasets of the data module opened (each open commits its
// read-write transaction).
class OpeningCounter {
public:
    OpeningCounter()
    {
        for (Dataset *d : dm->datasets())
            m_connections << QObject::connect(d, &QAbstractItemModel::modelReset, [this, d] {
                if (d->isActive()) {
                    ++count;
                    names << d->objectName();
                }
            });
    }
    ~OpeningCounter()
    {
        for (const auto &c : m_connections)
            QObject::disconnect(c);
    }
    int count = 0;
    QStringList names;

private:
    QList<QMetaObject::Connection> m_connections;
};

// The time a dataset spends being read again (from its emptying to its
// rows shown), summed over the readings while it lives.
class ReadingClock {
public:
    explicit ReadingClock(Dataset &d)
    {
        m_connections << QObject::connect(&d, &QAbstractItemModel::modelAboutToBeReset, [this] {
            if (m_depth++ == 0)
                m_clock.start();
        });
        m_connections << QObject::connect(&d, &QAbstractItemModel::modelReset, [this] {
            if (--m_depth == 0)
                ms += msSince(m_clock);
        });
    }
    ~ReadingClock()
    {
        for (const auto &c : m_connections)
            QObject::disconnect(c);
    }
    double ms = 0;

private:
    int m_depth = 0;
    QElapsedTimer m_clock;
    QList<QMetaObject::Connection> m_connections;
};

struct Figures {
    int savedDays = 0;
    double openEditor = 0, openEditorList = 0;
    int openings = 0;
    qint64 transactions = 0;
    QString openedLists;
    double save = 0, refresh = 0;
    int saved = 0;
    double openPrints = 0, month = 0, clearFilters = 0;
    int monthDays = 0, allDays = 0;
};

void closeForm()
{
    frm_orario->close();
    QCoreApplication::processEvents();
}

// The next working day (not Sunday) from day on.
QDate workingDay(QDate day)
{
    while (day.dayOfWeek() == Qt::Sunday)
        day = day.addDays(1);
    return day;
}

Figures measure(const QString &dbPath, ScriptedDialogs &dialogs)
{
    Figures f;
    createApplicationObjects({}, FormSet{.menu = false, .tables = true, .timetable = true, .planning = false});
    dm->databaseName = dbPath;
    dm->connectParams = params();
    dm->connect();
    fb::Connection monitor;
    monitor.attach(dbPath, params());

    // 1. The day editor from the menu.
    std::vector<double> times, lists;
    for (int i = 0; i <= kRuns; ++i) {
        ReadingClock list(dm->t_ora);
        QElapsedTimer t;
        t.start();
        MenuEntries::v_consulta_oraClick();
        QCoreApplication::processEvents();
        if (i > 0) { // the first run warms the caches
            times.push_back(msSince(t));
            lists.push_back(list.ms);
        }
        f.savedDays = dm->t_ora.recordCount();
        closeForm();
    }
    f.openEditor = median(times);
    f.openEditorList = median(lists);
    {
        const qint64 overhead = [&] {
            const qint64 a = nextTransaction(monitor);
            return nextTransaction(monitor) - a;
        }();
        const qint64 before = nextTransaction(monitor);
        OpeningCounter counter;
        MenuEntries::v_consulta_oraClick();
        QCoreApplication::processEvents();
        f.openings = counter.count;
        f.openedLists = counter.names.join(QLatin1Char(' '));
        f.transactions = nextTransaction(monitor) - before - overhead;
    }

    // 2. New days of course 1 saved after its last saved day: slot 1 holds
    // its first distribution and a room.
    times.clear();
    std::vector<double> refreshes;
    QElapsedTimer refreshClock;
    bool refreshing = false;
    const auto hook = QObject::connect(&dm->t_ora, &QAbstractItemModel::modelAboutToBeReset, [&] {
        if (!refreshing) {
            refreshing = true;
            refreshClock.start();
        }
    });
    QDate day = workingDay(QDate(2026, 3, 2));
    for (int i = 0; i <= kRuns; ++i, day = workingDay(day.addDays(1))) {
        pickRow(QStringLiteral("dbg_cor_ora"), dm->t_cor, 1);
        typeDayDate(day);
        enterField(QStringLiteral("edt_rud1"));
        pickRow(QStringLiteral("dbg_rud"), dm->t_rud, 1);
        enterField(QStringLiteral("edt_str1"));
        pickRow(QStringLiteral("dbg_str"), dm->t_str, 2);
        dialogs.clear();
        dialogs.answer(QStringLiteral("S"));
        const int before = dm->t_ora.recordCount();
        refreshing = false;
        QElapsedTimer t;
        t.start();
        widget<QPushButton>(QStringLiteral("btn_salva_ora"))->click();
        QCoreApplication::processEvents();
        const double whole = msSince(t);
        const double refresh = refreshing ? msSince(refreshClock) : 0;
        if (dm->t_ora.recordCount() != before + 1) {
            std::fprintf(stderr, "save of %s not listed (%d -> %d): %s\n", qPrintable(day.toString(Qt::ISODate)),
                         before, dm->t_ora.recordCount(), qPrintable(dialogs.texts().join(QStringLiteral(" | "))));
            continue;
        }
        ++f.saved;
        if (i > 0) {
            times.push_back(whole);
            refreshes.push_back(refresh);
        }
    }
    QObject::disconnect(hook);
    f.save = median(times);
    f.refresh = median(refreshes);
    closeForm();

    // 3. The prints' page: opened (the whole selection), a month, cleared.
    times.clear();
    std::vector<double> months, clears;
    for (int i = 0; i <= kPrintRuns; ++i) {
        QElapsedTimer t;
        t.start();
        MenuEntries::Stampe1Click();
        QCoreApplication::processEvents();
        const double open = msSince(t);
        f.allDays = dm->t_ora.recordCount();
        widget<MaskedDateEdit>(QStringLiteral("mke_data_dal"))->setText(QStringLiteral("01/03/2022"));
        widget<MaskedDateEdit>(QStringLiteral("mke_data_al"))->setText(QStringLiteral("31/03/2022"));
        t.restart();
        if (!frm_orario->paginaStampe()->avviaFiltri())
            std::fprintf(stderr, "month refused: %s\n", qPrintable(dialogs.texts().join(QStringLiteral(" | "))));
        QCoreApplication::processEvents();
        const double month = msSince(t);
        f.monthDays = dm->t_ora.recordCount();
        t.restart();
        widget<QPushButton>(QStringLiteral("btn_pul_filtri"))->click();
        QCoreApplication::processEvents();
        const double clear = msSince(t);
        if (i > 0) {
            times.push_back(open);
            months.push_back(month);
            clears.push_back(clear);
        }
        closeForm();
    }
    f.openPrints = median(times);
    f.month = median(months);
    f.clearFilters = median(clears);

    monitor.detach();
    destroyApplicationObjects();
    return f;
}

void row(const char *what, double empty, double big, const char *target)
{
    std::printf("  %-44s %9.1f %9.1f %7.1fx   %s\n", what, empty, big, big / std::max(empty, 0.001), target);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 5 && qstrcmp(argv[1], "--a3-child") == 0) {
        QGuiApplication app(argc, argv);
        return a3Child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       QString::fromLocal8Bit(argv[4]));
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quadrivo"));
    setModalBlocking(false);
    ScriptedDialogs dialogs;

    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/history-bench-XXXXXX"));
    qputenv("QUADRIVO_ROOT", tmp.path().toUtf8());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    QDir().mkpath(folder);

    // The large timetable, made once into the folder.
    const QString cache = folder + QStringLiteral("/history-%1.fdb").arg(kBigDays);
    if (!QFile::exists(cache)) {
        QElapsedTimer t;
        t.start();
        Tdm m;
        volume::createWithMasterData(m, cache + QStringLiteral(".part"));
        volume::fillDays(m, kBigDays);
        m.disconnect();
        QFile::rename(cache + QStringLiteral(".part"), cache);
        std::printf("made %s in %.0f s\n", qPrintable(cache), msSince(t) / 1000);
    }
    const QString bigPath = tmp.filePath(QStringLiteral("big.fdb"));
    QFile::copy(cache, bigPath);
    QFile(bigPath).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString emptyPath = tmp.filePath(QStringLiteral("empty.fdb"));
    {
        Tdm m;
        volume::createWithMasterData(m, emptyPath);
        m.disconnect();
    }

    const Figures empty = measure(emptyPath, dialogs);
    const Figures big = measure(bigPath, dialogs);
    const A3Figures month = a3InChild(bigPath, QStringLiteral("01/03/2022"), QStringLiteral("31/03/2022"));
    const A3Figures year = a3InChild(bigPath, QStringLiteral("01/01/2022"), QStringLiteral("31/12/2022"));

    std::printf("timetable form on years of history (ms, median of %d runs after a warm-up, %d on the prints' "
                "page), empty timetable against %d saved days of %d courses:\n",
                kRuns, kPrintRuns, big.savedDays, volume::kCourses);
    std::printf("  %-44s %9s %9s %8s   %s\n", "", "empty", "large", "ratio", "target");
    row("day editor opened from the menu", empty.openEditor, big.openEditor, "<= 1.5x and < 200 ms");
    row("  of which the saved-days list read", empty.openEditorList, big.openEditorList, "");
    row("a day saved (whole: checks, write, lists)", empty.save, big.save, "");
    row("  of which the lists read again after it", empty.refresh, big.refresh, "<= 1.5x and < 200 ms");
    row("\"Stampe Orario\" opened (whole selection)", empty.openPrints, big.openPrints, "");
    row("a month chosen and shown (Dal/Al applied)", empty.month, big.month, "< 300 ms");
    row("\"Pulisci Filtri\" (whole selection)", empty.clearFilters, big.clearFilters, "");
    std::printf("  days listed: day editor %d / %d, prints' page %d / %d, the month %d / %d; days saved %d / %d "
                "of %d\n",
                empty.savedDays, big.savedDays, empty.allDays, big.allDays, empty.monthDays, big.monthDays,
                empty.saved, big.saved, kRuns + 1);
    std::printf("  opening the day editor: %d / %d dataset openings, each committing a read-write transaction; "
                "%lld / %lld transactions started in the database\n    (%s)\n",
                empty.openings, big.openings, empty.transactions, big.transactions, qPrintable(big.openedLists));
    std::printf("A3 timetable laid out (all courses; each in a child process, peak = VmHWM of the child):\n");
    for (const auto &[name, r] : {std::pair{"a month", month}, std::pair{"a year", year}})
        std::printf("  %-8s %6d days %5d pages %8.0f ms  peak %7.1f MB (%.1f MB before reading the days)\n", name,
                    r.days, r.pages, r.ms, r.hwmAfter / 1024.0, r.hwmBefore / 1024.0);
    std::printf("  peak memory year / month: %.2fx (target < 2x); growth over the start: %.1fx\n",
                double(year.hwmAfter) / std::max(month.hwmAfter, 1L),
                double(year.hwmAfter - year.hwmBefore) / std::max(month.hwmAfter - month.hwmBefore, 1L));
    return 0;
}
