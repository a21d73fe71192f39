/*
 * Reads a query's rows through a dataset opened for this call alone, and closes it before the rows
 * are returned.
 */
#include "ListCopy.h"

#include "Dataset.h"
#include "Tdm.h"

namespace timetable {

fb::Rows readList(Tdm &module, const QString &name, const QString &sql, const QVariantList &params)
{
    Dataset list(name, module.tr);
    list.reopen(sql, params);
    fb::Rows rows = list.rows();
    list.close();
    return rows;
}

} // namespace timetable
