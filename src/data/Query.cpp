/*
 * Runs one statement at a time on a borrowed transaction and keeps its last result, which close
 * discards.
 */
#include "Query.h"

#include "FbError.h"
#include "Transaction.h"

Query::Query(fb::Transaction &transaction) : m_tr(transaction) {}

void Query::close()
{
    m_result = fb::Result();
    m_open = false;
}

void Query::start()
{
    m_tr.start();
}

void Query::setSql(const QString &sql, const QVariantList &params)
{
    m_sql = sql;
    m_params = params;
}

void Query::execute()
{
    // Closing first drops the old result; if the execution throws, the query stays closed, so
    // rowCount gives 0 and field throws.
    close();
    m_result = fb::execute(m_tr, m_sql, m_params);
    m_open = true;
}

void Query::commit()
{
    m_tr.commit();
}

void Query::rollback()
{
    m_tr.rollback();
}

void Query::run(const QString &sql, const QVariantList &params)
{
    close();
    start();
    setSql(sql, params);
    execute();
    commit();
}

qint64 Query::rowCount() const
{
    if (!m_open)
        return 0;
    // A select reports only whether a first row exists, never how many rows came back.
    if (m_result.isSelect)
        return m_result.rows.isEmpty() ? 0 : 1;
    return m_result.affected;
}

QVariant Query::field(const QString &column) const
{
    if (!m_open || m_result.rows.isEmpty())
        throw fb::Error(QStringLiteral("Nessun record"));
    return m_result.rows.value(0, column);
}
