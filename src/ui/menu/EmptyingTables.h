#pragma once
// The check boxes of the table emptying panel, in the order of the table
// numbers: the table each one chooses (the data layer's list says which
// tables may be emptied and how) and where the box sits on the panel.

#include <QList>
#include <QString>

struct EmptyingTable {
    QString checkBox;  // object name of the check box
    QString caption;   // caption of the check box
    QString table;     // upper-case table name; empty for the organisation row
    int column;        // 0 left, 1 right
    int row;
};

const QList<EmptyingTable> &emptyingTables();
