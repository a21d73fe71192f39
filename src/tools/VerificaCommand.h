#pragma once
// quadrivo-admin verifica CONNESSIONE [--ripara]: the integrity check for
// an administrator (and cron). Findings go to stdout, one per line, then a
// count per kind; errors to stderr. Exit 0 when sound, 1 on findings or
// failures, 2 on wrong arguments. --ripara first sets the distributions'
// counters from the slots and lists what it changed.

#include <QStringList>

int adminVerifica(const QStringList &args);
