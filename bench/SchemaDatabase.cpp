/*
 * Builds a fresh database file with the creation script on a temporary connection, then points dm
 * at the same file and parameters and connects it.
 */
#include "SchemaDatabase.h"

#include "SchemaScript.h"
#include "Tdm.h"

#include <QFile>

void createBenchDatabase(Tdm &dm, const QString &path)
{
    fb::ConnectParams params;
    params.user = qEnvironmentVariable("QUADRIVO_DB_USER", QStringLiteral("SYSDBA"));
    params.password = qEnvironmentVariable("QUADRIVO_DB_PASSWORD", QStringLiteral("plumbfern"));
    params.embedded = true;
    QFile::remove(path);
    {
        fb::Connection c;
        SchemaScript::createDatabase(c, path, params);
        // Detached before dm connects to the same file.
        c.detach();
    }
    dm.databaseName = path;
    dm.connectParams = params;
    dm.connect();
    dm.filtro_corsi = QStringLiteral("N");
    dm.imposta_sql_comuni();
}
