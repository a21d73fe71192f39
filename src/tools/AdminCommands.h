#pragma once
// The administrator's command line: each command takes the arguments after
// its name, prints Italian messages on stderr and returns the exit code.

#include <QStringList>

int adminCreateDb(const QStringList &args);
int adminUpgrade(const QStringList &args);

