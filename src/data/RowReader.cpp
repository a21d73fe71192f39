/*
 * The select function is fixed at construction, either the data module's shared query or a write
 * transaction; number and any both read through select.
 */
#include "RowReader.h"

#include "Tdm.h"
#include "WriteTransaction.h"

RowReader RowReader::shared(Tdm &dm)
{
    return RowReader([&dm](const QString &sql, const QVariantList &params) {
        dm.query.run(sql, params);
        // The rows are copied out before close, which discards the query's result.
        const fb::Rows rows = dm.query.rows();
        dm.query.close();
        return rows;
    });
}

RowReader RowReader::inside(WriteTransaction &write)
{
    return RowReader([&write](const QString &sql, const QVariantList &params) { return write.select(sql, params); });
}

fb::Rows RowReader::select(const QString &sql, const QVariantList &params) const
{
    return m_select(sql, params);
}

qint64 RowReader::number(const QString &sql, const QVariantList &params) const
{
    const fb::Rows rows = select(sql, params);
    if (rows.rowCount() == 0 || rows.columnCount() == 0)
        return 0;
    // A null value converts to 0 here.
    return rows.value(0, 0).toLongLong();
}

bool RowReader::any(const QString &sql, const QVariantList &params) const
{
    return select(sql, params).rowCount() > 0;
}
