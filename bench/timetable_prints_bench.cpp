// Benchmark of the timetable's prints on a large timetable (the program's
// schema, a large organisation's master data and saved days, embedded
// engine, on disk):
//   the trainers' lesson list of 12,000 lesson hours — the lines built in
//   memory from the selected days, against writing one row per hour into
//   the scratch table with a commit each and reading it back sorted;
//   the A3 timetable of half a year and of a year of days, laid out and
//   written as PDF: time and pages, and whether the time grows linearly.
//
//   bench_timetable_prints [FOLDER]

#include "Dataset.h"
#include "LezioniDocenti.h"
#include "OrarioPrint.h"
#include "ReportExport.h"
#include "ReportLayout.h"
#include "SlotColumns.h"
#include "Tdm.h"
#include "TimetableVolume.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace timetable;

namespace {

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

QString text(const fb::Rows &rows, int r, const QString &column)
{
    return rows.value(r, column).toString();
}

// A row of a look-up list by id (linear: the baseline's own cost is the
// commits, not this).
int rowOf(const fb::Rows &rows, const QVariant &id)
{
    const int c = rows.columnIndex(QStringLiteral("id"));
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.value(r, c) == id)
            return r;
    return -1;
}

// One insert and one commit per lesson hour into the scratch table, then
// the table read back in the list's order.
int scratchTableLines(Tdm &dm, const fb::Rows &days, const LezioniLookups &l)
{
    dm.query.run(QStringLiteral("DELETE FROM f11ora_doc"));
    const QString insert = QStringLiteral(
        "INSERT INTO f11ora_doc (id_cor, sigla_cor, de_corso, data, ora, id_doc, docente, id_mod, sigla_modulo, "
        "de_modulo, id_uni, nud, de_unita, id_rud, obiettivo, id_str, sigla_str, de_str, id_ora) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int d = 0; d < days.rowCount(); ++d) {
        const int cor = rowOf(l.corsi, days.value(d, QStringLiteral("id_cor")));
        for (int n = 1; n <= kSlotCount; ++n) {
            const QVariant rud = days.value(d, slotColumn(n, QStringLiteral("id_rud")));
            const QVariant doc = days.value(d, slotColumn(n, QStringLiteral("id_doc")));
            if (rud.isNull() || doc.isNull())
                continue;
            const int docRow = rowOf(l.docenti, doc);
            const int modRow = rowOf(l.moduli, days.value(d, slotColumn(n, QStringLiteral("id_mod"))));
            const int rudRow = rowOf(l.ripartizioni, rud);
            const QVariant uni = rudRow < 0 ? QVariant() : l.ripartizioni.value(rudRow, QStringLiteral("id_uni"));
            const int uniRow = rowOf(l.unita, uni);
            const int strRow = rowOf(l.strutture, days.value(d, slotColumn(n, QStringLiteral("id_str"))));
            dm.query.run(insert,
                         {days.value(d, QStringLiteral("id_cor")), text(l.corsi, cor, QStringLiteral("Sigla_Corso")),
                          text(l.corsi, cor, QStringLiteral("descrizione")), days.value(d, QStringLiteral("data")),
                          days.value(d, slotColumn(n, QStringLiteral("ora"))), doc,
                          text(l.docenti, docRow, QStringLiteral("Cognome")) + QLatin1Char(' ')
                              + text(l.docenti, docRow, QStringLiteral("Nome")),
                          days.value(d, slotColumn(n, QStringLiteral("id_mod"))),
                          text(l.moduli, modRow, QStringLiteral("sigla")),
                          text(l.moduli, modRow, QStringLiteral("materia")), uni,
                          l.unita.value(uniRow, QStringLiteral("N_ud")),
                          text(l.unita, uniRow, QStringLiteral("descrizione")), rud,
                          text(l.ripartizioni, rudRow, QStringLiteral("obiettivo")),
                          days.value(d, slotColumn(n, QStringLiteral("id_str"))),
                          text(l.strutture, strRow, QStringLiteral("Sigla")),
                          text(l.strutture, strRow, QStringLiteral("Descrizione_Struttura")),
                          days.value(d, QStringLiteral("id"))});
        }
    }
    dm.query.run(QStringLiteral("select * from f11ora_doc ORDER BY docente, data, ora"));
    const int lines = dm.query.rows().rowCount();
    dm.query.close();
    return lines;
}

struct A3Run {
    int days = 0;
    int pages = 0;
    double ms = 0;
};

A3Run a3(const fb::Rows &all, int days, const QString &pdf)
{
    fb::Rows some(all.columns(), {});
    for (int r = 0; r < days && r < all.rowCount(); ++r)
        some.append(all.row(r));
    TimetablePrintSettings settings;
    settings.heading = QStringLiteral("Centro di Formazione Professionale\nVia Roma 1 - Tel. 06 123456");
    settings.filterLine = QStringLiteral("Orario");
    settings.note = QStringLiteral("Le lezioni potranno subire variazioni.");
    QElapsedTimer t;
    t.start();
    const reports::PagedReport paged = reports::layoutReport(stampaOrario(some, settings, PrintFormat::A3));
    reports::writePdfFile(paged, pdf);
    return {some.rowCount(), paged.pageCount(), msSince(t)};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/timetable-prints-XXXXXX"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();

    Tdm dm;
    volume::createWithMasterData(dm, folder + QStringLiteral("/prints.fdb"));
    volume::fillDays(dm, 1500);
    dm.connect();
    dm.query.run(dm.sql.sql_ora + QStringLiteral(" ORDER BY data"));
    const fb::Rows days = dm.query.rows();
    dm.query.close();

    QElapsedTimer t;
    t.start();
    const LezioniLookups lookups = readLezioniLookups(dm);
    const auto lines = righeLezioni(days, lookups);
    const double memoryMs = msSince(t);
    t.restart();
    const int scratchLines = scratchTableLines(dm, days, readLezioniLookups(dm));
    const double scratchMs = msSince(t);
    std::printf("trainers' lesson list of %d days:\n", days.rowCount());
    std::printf("  lines in memory (look-ups included): %8.1f ms, %d lines\n", memoryMs, lines ? lines->rowCount() : 0);
    std::printf("  scratch table, a commit per hour:    %8.1f ms, %d lines\n", scratchMs, scratchLines);
    std::printf("  ratio: %.0fx (goal >= 50x)\n", scratchMs / std::max(memoryMs, 0.001));

    const A3Run half = a3(days, days.rowCount() / 2, folder + QStringLiteral("/a3-half.pdf"));
    const A3Run year = a3(days, days.rowCount(), folder + QStringLiteral("/a3-year.pdf"));
    std::printf("A3 timetable laid out and written as PDF:\n");
    for (const A3Run &r : {half, year})
        std::printf("  %5d days: %4d pages in %7.0f ms (%.2f ms per day)\n", r.days, r.pages, r.ms, r.ms / r.days);
    std::printf("  time per day, year / half year: %.2f (linear: about 1)\n",
                (year.ms / year.days) / (half.ms / half.days));
    return 0;
}
