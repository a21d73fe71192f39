// Benchmark of saving a timetable day with its hour counters.
//
//   bench_timetable_save [REPETITIONS=200]
//
// On the embedded engine, in one database, it saves days of twelve slots in
// two ways, alternating in blocks, for two kinds of day: each slot with its
// own distribution (the most counter statements a day can need), and four
// distributions of three slots each (a common day):
//   baseline: one statement at a time, each committed on its own: the
//     date-only row, the highest id read back, the full update of the row,
//     then twelve counter statements up and twelve down;
//   saveDay: the whole save in one transaction (its turn, the checks again,
//     the row inserted with its id returned, one counter statement per
//     distribution).
// It prints both times per day and the ratio.

#include "DaySave.h"
#include "DayRow.h"
#include "SchemaScript.h"
#include "SlotColumns.h"
#include "Tdm.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace timetable;

namespace {

qint64 insertRow(Tdm &module, const QString &sql, const QVariantList &params)
{
    module.query.run(sql + QStringLiteral(" RETURNING id"), params);
    const qint64 id = module.query.field(QStringLiteral("id")).toLongLong();
    module.query.close();
    return id;
}

struct Fixture {
    qint64 course = 0, room = 0;
    std::vector<qint64> distributions, modules, teachers;
    qint64 subject = 0;
};

Fixture buildFixture(Tdm &module)
{
    Fixture f;
    f.course = insertRow(module, QStringLiteral("INSERT INTO f12corsi (sigla_cso, attivo, hprev) VALUES ('B-1', 'S', 1000000)"), {});
    f.subject = insertRow(module, QStringLiteral("INSERT INTO f04materie (sigla_mat) VALUES ('ITA')"), {});
    f.room = insertRow(module, QStringLiteral("INSERT INTO f02strutture (sigla_lab) VALUES ('A1')"), {});
    const qint64 mod = insertRow(
        module, QStringLiteral("INSERT INTO f16moduli (id_cor, id_mat, sigla_mod, hprev) VALUES (?, ?, 'M1', 1000000)"),
        {f.course, f.subject});
    for (int n = 1; n <= kSlotCount; ++n) {
        const qint64 teacher = insertRow(
            module, QStringLiteral("INSERT INTO f07docenti (cogn_doc, nominativo) VALUES (?, ?)"),
            {QStringLiteral("Doc%1").arg(n), QStringLiteral("Doc%1").arg(n)});
        const qint64 unit = insertRow(
            module, QStringLiteral("INSERT INTO f17unita (id_mod, n_ud, hprev) VALUES (?, ?, 1000000)"), {mod, n});
        f.distributions.push_back(insertRow(
            module,
            QStringLiteral("INSERT INTO f13rip_ud (id_uni, id_doc, hprev, hassegn, hresto) VALUES (?, ?, 1000000, 0, 1000000)"),
            {unit, teacher}));
        f.modules.push_back(mod);
        f.teachers.push_back(teacher);
    }
    return f;
}

// A day whose twelve slots share `distinct` distributions in runs.
Day twelveSlotDay(const Fixture &f, QDate date, int distinct)
{
    Day day;
    day.courseId = f.course;
    day.courseCode = QStringLiteral("B-1");
    day.date = date;
    for (int n = 1; n <= kSlotCount; ++n) {
        const std::size_t d = std::size_t((n - 1) / (kSlotCount / distinct));
        Slot &s = day.slot(n);
        s.ora = QStringLiteral("08:00/09:00");
        s.id_rud = f.distributions[d];
        s.id_mod = f.modules[d];
        s.id_mat = f.subject;
        s.id_doc = f.teachers[d];
        s.id_str = f.room;
        s.rud = QString::number(n);
        s.mat = QStringLiteral("ITA");
        s.doc = QStringLiteral("Doc%1").arg(n);
        s.str = QStringLiteral("A1");
    }
    return day;
}

// The save as a sequence of statements, each committed on its own.
void statementByStatement(Tdm &module, const Day &day)
{
    module.query.run(QStringLiteral("INSERT INTO f20orario (data) VALUES (?)"), {day.date});
    module.query.run(QStringLiteral("select * from f20orario order by id DESC ROWS 1 to 1"));
    const qint64 id = module.query.field(QStringLiteral("id")).toLongLong();
    QStringList sets;
    for (const QString &column : dayColumns())
        sets << column + QStringLiteral("=?");
    QVariantList values = dayValues(day);
    values << id;
    module.query.run(QStringLiteral("UPDATE f20orario SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE id=?"),
                     values);
    for (const char *sql : {"UPDATE f13rip_ud SET hassegn=hassegn+1, hresto=hprev-(hassegn+1) WHERE id=?",
                            "UPDATE f13rip_ud SET hassegn=hassegn-1, hresto=hprev-(hassegn-1) WHERE id=?"})
        for (int n = 1; n <= kSlotCount; ++n)
            module.query.run(QString::fromLatin1(sql), {*day.slot(n).id_rud});
    module.query.close();
}

} // namespace

int main(int argc, char **argv)
{
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 200;
    constexpr int kBlock = 25;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.fdb"));
    fb::ConnectParams params;
    params.user = qEnvironmentVariable("QUADRIVO_DB_USER", QStringLiteral("SYSDBA"));
    params.password = qEnvironmentVariable("QUADRIVO_DB_PASSWORD", QStringLiteral("plumbfern"));
    params.embedded = true;
    {
        fb::Connection c;
        c.create(path, params);
        SchemaScript::run(c, SchemaScript::createScript());
        c.detach();
    }
    Tdm module;
    module.databaseName = path;
    module.connectParams = params;
    module.connect();
    const Fixture fixture = buildFixture(module);

    QDate baselineDate(2000, 1, 1), saveDate(2100, 1, 1);
    for (int distinct : {kSlotCount, 4}) {
        qint64 baselineNs = 0, saveNs = 0;
        int baselineDays = 0, savedDays = 0;
        QElapsedTimer timer;
        while (savedDays < repetitions) {
            timer.start();
            for (int i = 0; i < kBlock; ++i, ++baselineDays)
                statementByStatement(module, twelveSlotDay(fixture, baselineDate = baselineDate.addDays(1), distinct));
            baselineNs += timer.nsecsElapsed();
            timer.start();
            for (int i = 0; i < kBlock; ++i, ++savedDays) {
                const Outcome o = saveDay(module, twelveSlotDay(fixture, saveDate = saveDate.addDays(1), distinct));
                if (o.kind != Outcome::Kind::Done) {
                    std::fprintf(stderr, "save refused: %s\n", qPrintable(o.message));
                    return 1;
                }
            }
            saveNs += timer.nsecsElapsed();
        }
        const double baselineMs = baselineNs / 1e6 / baselineDays;
        const double saveMs = saveNs / 1e6 / savedDays;
        std::printf("timetable day save, 12 slots on %d distributions, %d days each, embedded engine\n", distinct,
                    savedDays);
        std::printf("  statement by statement, each committed: %8.3f ms/day\n", baselineMs);
        std::printf("  saveDay, one transaction:               %8.3f ms/day\n", saveMs);
        std::printf("  ratio: %.1fx\n", baselineMs / saveMs);
    }
    return 0;
}
