#pragma once
// The tables that the table emptying offers, in the order of their table
// numbers (the order in which they are emptied), with the check box that
// chooses each one and where that box sits on the panel.

#include <QList>
#include <QString>

struct EmptyingTable {
    QString checkBox;  // object name of the check box
    QString caption;   // caption of the check box
    QString table;     // upper-case table name; empty for the organisation row
    bool restart;      // restart the table's id generator after emptying it
    int column;        // 0 left, 1 right
    int row;
};

const QList<EmptyingTable> &emptyingTables();
// Whether table is one of the list (the only names the statements take).
bool isEmptyingTable(const QString &table);

// The organisation row is reset to placeholder texts instead of deleted:
// its hour-slot times, grid width and secondary heading stay.
QString organisationResetSql();
// "DELETE FROM " + table (a course with id 0 is kept).
QString emptyingSql(const QString &table);
// "ALTER SEQUENCE GEN_" + table + "_ID RESTART WITH 0": the next id is 1.
QString restartSql(const QString &table);
