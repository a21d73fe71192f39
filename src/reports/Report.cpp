/*
 * Builds a group whose key is one field's value in each row.
 */
#include "Report.h"

namespace reports {

Group Group::onField(const QString &field)
{
    Group g;
    g.name = field;
    g.key = [field](const RowRef &row) { return row.value(field); };
    return g;
}

} // namespace reports
