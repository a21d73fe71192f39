/*
 * Starts a read-only snapshot transaction on the data module's database when built and commits it
 * when destroyed, so every select and row walk in between reads the same state.
 */
#include "ReadSnapshot.h"

#include "Execute.h"
#include "FbError.h"
#include "Tdm.h"

ReadSnapshot::ReadSnapshot(Tdm &dm) : m_tr(dm.db, fb::Access::ReadOnlySnapshot)
{
    m_tr.start();
}

ReadSnapshot::~ReadSnapshot()
{
    try {
        m_tr.commit();
    } catch (const fb::Error &) {
        // a lost connection: there was nothing to keep
    }
}

fb::Rows ReadSnapshot::select(const QString &sql, const QVariantList &params)
{
    return fb::execute(m_tr, sql, params).rows;
}

void ReadSnapshot::forEachRow(const QString &sql, const QVariantList &params, const fb::RowSink &take)
{
    fb::forEachRow(m_tr, sql, params, take);
}
