#pragma once
// The budget check of a child's save (a unit under its module, a
// distribution under its unit): the planned hours the parent's children
// already take, read from the database, against the parent's hours, with
// the pages' refusal notice. Run once before the question and again inside
// the write transaction, after the parent's row is taken.

#include <QString>
#include <QVariant>
#include <functional>

class WriteTransaction;

struct ChildHours {
    int all = 0;    // every child of the parent (the record itself when it is one)
    int others = 0; // the record being saved left out
};

// Runs a SUM statement and gives its value (0 for an empty sum).
using SumQuery = std::function<qint64(const QString &sql, const QVariantList &params)>;
SumQuery sumOnSharedStatement();
SumQuery sumIn(WriteTransaction &write);

// childTable and parentColumn are the program's own names; ownId is null
// for a new record.
ChildHours childHours(const SumQuery &sum, const QString &childTable, const QString &parentColumn,
                      const QVariant &parentId, const QVariant &ownId);

// The refusal of `hours` for the record under a parent of parentHours, or
// empty when they fit.
QString budgetRefusal(int parentHours, const ChildHours &children, int hours, bool inserting,
                      const QString &afterOre = QString());

// The planned hours of one parent row (0 when it is not there).
int orePreviste(const QString &table, qint64 id);
