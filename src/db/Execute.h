#pragma once
// Runs one SQL statement with positional parameters ("?") bound from
// QVariants, inside a started transaction.

#include "Rows.h"

#include <QString>
#include <QVariantList>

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

} // namespace fb
