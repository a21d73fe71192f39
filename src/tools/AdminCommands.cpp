/*
 * Implements two administrator commands: creating a new database from the schema script, and
 * upgrading an existing one before refreshing its index statistics. Each checks its argument count
 * first. A wrong usage returns 2, a database failure returns 1 and success returns 0.
 */
#include "AdminCommands.h"

#include "AdminConnection.h"
#include "AppSettings.h"
#include "Connector.h"
#include "Console.h"
#include "FbError.h"
#include "IndexStatistics.h"
#include "SchemaScript.h"
#include "SchemaUpgrade.h"
#include "Tdm.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

using console::err;
using console::out;

int adminCreateDb(const QStringList &args)
{
    if (args.size() != 1) {
        err() << "Uso: quadrivo-admin create-db PERCORSO\n";
        return 2;
    }
    const QString database = args.first();
    const fb::DatabaseAddress address = fb::DatabaseAddress::parse(database);
    fb::ConnectParams params = AppSettings::connectParams();
    // An address without a host is a local file opened embedded, and only then can the file and
    // its folder be checked here.
    params.embedded = address.host.isEmpty();
    if (params.embedded) {
        if (QFileInfo::exists(address.path)) {
            err() << "Il file " << address.path << " esiste già: nessun database creato.\n";
            return 1;
        }
        // The folder is created so the embedded engine can write the new file into it.
        QDir().mkpath(QFileInfo(address.path).absolutePath());
    }
    try {
        fb::Connection c;
        SchemaScript::createDatabase(c, database, params);
        c.detach();
    } catch (const fb::Error &e) {
        err() << "Creazione del database non riuscita:\n" << e.text() << "\n";
        return 1;
    }
    out() << "Database creato: " << database << "\n";
    return 0;
}

int adminUpgrade(const QStringList &args)
{
    if (args.size() != 1) {
        err() << "Uso: quadrivo-admin upgrade CONNESSIONE\n";
        return 2;
    }
    Tdm module;
    if (!connectAdmin(module, args.first()))
        return 1;
    SchemaUpgrade upgrade(module);
    // Each statement is printed and flushed as it runs, so an error message follows the last step
    // that was shown.
    upgrade.onStatement = [](int step, const QString &statement) {
        out() << "Passo " << step << ": " << statement << "\n";
        out().flush();
    };
    try {
        upgrade.run();
    } catch (const fb::Error &e) {
        err() << "Aggiornamento interrotto:\n" << e.text() << "\n";
        return 1;
    }
    // Statistics are refreshed only after the whole upgrade succeeded; a failure here still exits
    // 1 with the schema already upgraded.
    try {
        const QStringList refreshed = IndexStatistics(module).refresh();
        for (const QString &index : refreshed)
            out() << "Statistiche ricalcolate: " << index << "\n";
    } catch (const fb::Error &e) {
        err() << "Statistiche degli indici non aggiornate:\n" << e.text() << "\n";
        return 1;
    }
    return 0;
}
