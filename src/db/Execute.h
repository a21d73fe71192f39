#pragma once
// Runs one SQL statement with positional parameters ("?") bound from
// QVariants, inside a started transaction.

#include "Rows.h"

#include <QString>
#include <QVariantList>
#include <functional>

namespace fb {

class Transaction;

struct Result {
    Rows rows;            // the rows of a SELECT, or the RETURNING row
    qint64 affected = 0;  // rows changed by INSERT / UPDATE / DELETE
    bool isSelect = false;
};

// Throws fb::Error with the server's text on failure. The transaction must
// have been started.
Result execute(Transaction &tr, const QString &sql, const QVariantList &params = {});

// Runs a SELECT and hands each row to take as it is fetched, keeping none:
// for reading a large table into structures of its own. Values as in Rows.
using RowSink = std::function<void(const QVariantList &row)>;
void forEachRow(Transaction &tr, const QString &sql, const QVariantList &params, const RowSink &take);

} // namespace fb
