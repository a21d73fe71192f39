/*
 * Groups writes into one transaction on the shared query: construction starts it, take, select,
 * sum and execute run statements in it, and commit ends it. Destruction without commit rolls back,
 * so an early return or exception leaves nothing written.
 */
#include "WriteTransaction.h"

#include "FbError.h"
#include "Tdm.h"

WriteTransaction::WriteTransaction(Tdm &dm) : m_dm(dm)
{
    m_dm.query.close();
    m_dm.query.start();
}

WriteTransaction::~WriteTransaction()
{
    if (m_done)
        return;
    try {
        m_dm.query.rollback();
    } catch (const fb::Error &) {
        // a lost connection: nothing was committed either way
    }
    m_dm.query.close();
}

bool WriteTransaction::take(const QString &table, const QVariant &id)
{
    const QString name = table.toLower();
    if (!Tdm::isLockableTable(name))
        throw fb::Error(QStringLiteral("Tabella %1 non bloccabile").arg(table));
    try {
        // The no-op update takes the row's write lock for the rest of the transaction; a lock
        // conflict gives false, any other error propagates.
        execute(QStringLiteral("UPDATE ") + name + QStringLiteral(" SET id=id WHERE id=?"), {id});
    } catch (const fb::Error &e) {
        if (e.isLockConflict())
            return false;
        throw;
    }
    return true;
}

fb::Rows WriteTransaction::select(const QString &sql, const QVariantList &params)
{
    m_dm.query.setSql(sql, params);
    m_dm.query.execute();
    return m_dm.query.rows();
}

qint64 WriteTransaction::sum(const QString &sql, const QVariantList &params)
{
    const fb::Rows rows = select(sql, params);
    // No row or no column gives 0; otherwise the first column of the first row.
    if (rows.rowCount() == 0 || rows.columnCount() == 0)
        return 0;
    return rows.value(0, 0).toLongLong();
}

void WriteTransaction::execute(const QString &sql, const QVariantList &params)
{
    m_dm.query.setSql(sql, params);
    m_dm.query.execute();
}

void WriteTransaction::commit()
{
    m_dm.query.commit();
    m_dm.query.close();
    m_done = true;
}
