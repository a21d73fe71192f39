/*
 * Points the module at the connection text with the application's connect parameters and connects,
 * turning a database error into a stderr message and false.
 */
#include "AdminConnection.h"

#include "AppSettings.h"
#include "Console.h"
#include "FbError.h"
#include "Tdm.h"

#include <QTextStream>

bool connectAdmin(Tdm &module, const QString &connection)
{
    module.databaseName = connection;
    module.connectParams = AppSettings::connectParams();
    try {
        module.connect();
    } catch (const fb::Error &e) {
        console::err() << "Connessione al database fallita:\n" << e.text() << "\n";
        return false;
    }
    return true;
}
