// Writes a real database of a large organisation's timetable (the schema
// of the program, its master data and the saved days), for the archive
// benchmark: what a backup copies every night.
//   bench_timetable_database PATH [DAYS]

#include "SchemaScript.h"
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
    fb::ConnectParams params;
    params.user = qEnvironmentVariable("QUADRIVO_DB_USER", QStringLiteral("SYSDBA"));
    params.password = qEnvironmentVariable("QUADRIVO_DB_PASSWORD", QStringLiteral("plumbfern"));
    params.embedded = true;
    QFile::remove(path);
    {
        fb::Connection c;
        SchemaScript::createDatabase(c, path, params);
        c.detach();
    }
    Tdm dm;
    dm.databaseName = path;
    dm.connectParams = params;
    dm.connect();
    dm.filtro_corsi = QStringLiteral("N");
    dm.imposta_sql_comuni();
    volume::fillMasterData(dm);
    volume::fillDays(dm, days);
    dm.disconnect();
    std::printf("%s: %d saved days, %lld bytes\n", qPrintable(path), days, qlonglong(QFile(path).size()));
    return 0;
}
