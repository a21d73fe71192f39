#pragma once
// The administrator's command line: each command takes the arguments after
// its name, prints Italian messages on stderr and returns the exit code.

#include <QStringList>

int adminCreateDb(const QStringList &args);
int adminUpgrade(const QStringList &args);

class Tdm;
// Connects the module to the database with the settings' user; false, with
// "Connessione al database fallita:" and the server's text on stderr, when
// it cannot.
bool connectForCommand(Tdm &module, const QString &database);
