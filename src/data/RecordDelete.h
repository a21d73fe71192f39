#pragma once
// The delete of one record of a master-data page, by id, on the shared
// statement.

#include <QString>

class Tdm;

// The table must be one whose rows can be taken (the name goes into the
// statement's text), or fb::Error is thrown.
void deleteRecord(Tdm &dm, const QString &table, qint64 id);
