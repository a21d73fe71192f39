// Writes a real database of a large organisation's timetable (the schema
// of the program, its master data and the saved days), for the archive
// benchmark: what a backup copies every night.
//   bench_timetable_database PATH [DAYS]

#include "Tdm.h"
#include "TimetableVolume.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "uso: %s PERCORSO [GIORNI]\n", argv[0]);
        return 2;
    }
    const QString path = args.at(1);
    const int days = args.size() > 2 ? args.at(2).toInt() : 100000;
    Tdm dm;
    volume::createWithMasterData(dm, path);
    volume::fillDays(dm, days);
    dm.disconnect();
    std::printf("%s: %d saved days, %lld bytes\n", qPrintable(path), days, qlonglong(QFile(path).size()));
    return 0;
}
