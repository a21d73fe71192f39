/*
 * Finds the user tables whose index selectivity no longer fits their row count, and recomputes
 * those figures with SET STATISTICS. staleTables lists the tables and asks isStale about each;
 * refresh then walks the active indexes of each stale table. Every step runs on the single query
 * object of Tdm, so each one reads its rows and closes the query before the next statement runs.
 */
#include "IndexStatistics.h"

#include "FbError.h"
#include "Tdm.h"

#include <cmath>

namespace {

// A name read from the system tables, as a quoted identifier.
QString quoted(const QString &name)
{
    // Trimmed to drop the padding of the system-table columns; an inner double quote is doubled so
    // the name stays one identifier.
    QString q = name.trimmed();
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace

IndexStatistics::IndexStatistics(Tdm &dm) : m_dm(dm) {}

QStringList IndexStatistics::staleTables()
{
    m_dm.query.run(QStringLiteral("select trim(RDB$RELATION_NAME) AS tab from RDB$RELATIONS "
                                  "where coalesce(RDB$SYSTEM_FLAG, 0)=0 and RDB$VIEW_BLR is null "
                                  "order by RDB$RELATION_NAME"));
    // The rows are copied out before close() because isStale runs its own statements on the same
    // query.
    const fb::Rows tables = m_dm.query.rows();
    m_dm.query.close();
    QStringList stale;
    for (int i = 0; i < tables.rowCount(); ++i) {
        const QString table = tables.value(i, 0).toString();
        if (isStale(table))
            stale << table;
    }
    return stale;
}

bool IndexStatistics::isStale(const QString &table)
{
    // The figure of the table's unique index with the highest selectivity
    // (1 / rows for a key), and the lowest figure of all its indexes.
    m_dm.query.run(QStringLiteral("select max(iif(RDB$UNIQUE_FLAG=1, RDB$STATISTICS, null)) AS unique_sel, "
                                  "min(coalesce(RDB$STATISTICS, 0)) AS min_sel, count(*) AS n from RDB$INDICES "
                                  "where RDB$RELATION_NAME=? and coalesce(RDB$INDEX_INACTIVE, 0)=0"),
                   {table});
    const QVariant uniqueSel = m_dm.query.field(QStringLiteral("unique_sel"));
    const double minSel = m_dm.query.field(QStringLiteral("min_sel")).toDouble();
    const qint64 indexes = m_dm.query.field(QStringLiteral("n")).toLongLong();
    m_dm.query.close();
    // A table with no active index has no figures to refresh.
    if (indexes == 0)
        return false;

    m_dm.query.run(QStringLiteral("select count(*) AS n from ") + quoted(table));
    const qint64 rows = m_dm.query.field(QStringLiteral("n")).toLongLong();
    m_dm.query.close();

    // A figure of zero or below means some index never had its statistics taken while the table
    // had rows.
    if (rows > 0 && minSel <= 0.0)
        return true; // never computed since the table had rows
    // The max over no unique index is null, so there is no earlier row count to compare with.
    if (!uniqueSel.isValid() || uniqueSel.isNull())
        return false; // without a key the row count then is unknown
    const double sel = uniqueSel.toDouble();
    const double rowsThen = sel > 0.0 ? 1.0 / sel : 0.0;
    if (rowsThen <= 0.0)
        return rows > 0;
    // A unique figure of 0.001 means about 1000 rows then, so the table is stale above 2000 rows
    // or below 500; at 1500 it is not.
    return double(rows) > 2.0 * rowsThen || 2.0 * double(rows) < rowsThen;
}

QStringList IndexStatistics::indexesOf(const QString &table)
{
    m_dm.query.run(QStringLiteral("select trim(RDB$INDEX_NAME) AS idx from RDB$INDICES where RDB$RELATION_NAME=? "
                                  "and coalesce(RDB$INDEX_INACTIVE, 0)=0 order by RDB$INDEX_NAME"),
                   {table});
    QStringList names;
    const fb::Rows &rows = m_dm.query.rows();
    for (int i = 0; i < rows.rowCount(); ++i)
        names << rows.value(i, 0).toString();
    m_dm.query.close();
    return names;
}

QStringList IndexStatistics::refresh()
{
    QStringList done;
    for (const QString &table : staleTables()) {
        for (const QString &index : indexesOf(table)) {
            try {
                // On a server error the query is rolled back and the error goes on to the caller,
                // which then gets no list of the indexes done.
                m_dm.query.run(QStringLiteral("SET STATISTICS INDEX ") + quoted(index));
            } catch (const fb::Error &) {
                m_dm.query.rollback();
                throw;
            }
            m_dm.query.close();
            done << index;
        }
    }
    return done;
}

void IndexStatistics::refreshQuietly() noexcept
{
    try {
        refresh();
    } catch (...) {
        // The cleanup has its own try, so a second failure is swallowed instead of leaving this
        // noexcept function.
        try {
            m_dm.query.close();
            m_dm.query.rollback();
        } catch (...) {
        }
    }
}
