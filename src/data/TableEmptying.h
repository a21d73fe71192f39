#pragma once
// The emptying of whole tables (the menu's "Svuota tabelle"): only the
// tables of a fixed list, in the order of their numbers; each one's rows
// deleted (the course with id 0 is kept) and, where it has one, its id
// generator restarted so that the next id is 1. The organisation row is
// never deleted: its texts go back to the placeholders, its hour-slot
// times, grid width and secondary heading stay. Emptying the timetable
// empties the record of the last automatic planning too (it names days of
// the timetable by id).

#include <QList>
#include <QString>
#include <QStringList>

class Tdm;

struct EmptiableTable {
    QString table;   // upper-case name
    bool restartIds; // its id generator restarts
};

// In the order they are emptied.
const QList<EmptiableTable> &emptiableTables();
// Whether table is one of the list (the only names the statements take).
bool isEmptyingTable(const QString &table);

// Empties one table of the list; throws fb::Error for any other name or
// when a statement fails.
void svuota_tabella(Tdm &dm, const QString &table);
// The organisation row's texts back to the placeholders (when resetOrganisation),
// then the tables in the order of the list. A name not in the list throws
// fb::Error before anything is touched; a failure throws it too: what was
// emptied before it stays emptied, the failed statement leaves nothing.
void emptyTables(Tdm &dm, bool resetOrganisation, const QStringList &tables);
