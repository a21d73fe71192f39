#pragma once
// A new database made by the program's creation script, with the embedded
// engine and the default user (or QUADRIVO_DB_USER / QUADRIVO_DB_PASSWORD),
// and the data module connected to it.

#include <QString>

class Tdm;

void createBenchDatabase(Tdm &dm, const QString &path);
