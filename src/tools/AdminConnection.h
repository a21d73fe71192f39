#pragma once
// How a command of the administrator's line opens the database named by
// its CONNESSIONE argument.

#include <QString>

class Tdm;

// Connects the module (server, or embedded for a local path); on failure
// prints "Connessione al database fallita:" with the server's text on
// stderr and returns false.
bool connectAdmin(Tdm &module, const QString &connection);
