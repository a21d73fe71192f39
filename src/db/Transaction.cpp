/*
 * Runs one Firebird transaction through the OO API. start() builds a parameter block for the
 * chosen access and gets a handle from the connection's attachment. commit() and rollback() end
 * the transaction and clear the handle, and abandon() drops the handle without the server.
 * TransactionScope starts the transaction when it is built and rolls it back when it is destroyed,
 * unless commit() ran first.
 */
#include "Transaction.h"

#include "Connection.h"
#include "FbApi.h"

#include <ibase.h>

using namespace Firebird;

namespace fb {

Transaction::Transaction(Connection &connection, Access access) : m_connection(connection), m_access(access) {}

Transaction::~Transaction()
{
    // Rolls back only while the attachment lives; errors are swallowed because a destructor must
    // not throw.
    if (m_handle && m_connection.isAttached()) {
        try {
            rollback();
        } catch (...) {
        }
    }
}

void Transaction::start()
{
    if (m_handle)
        return;
    if (!m_connection.isAttached())
        throw Error(QStringLiteral("Database non connesso"));
    m_handle = api::call([&](ThrowStatusWrapper &status) {
        IXpbBuilder *tpb = api::util()->getXpbBuilder(&status, IXpbBuilder::TPB, nullptr, 0);
        try {
            if (m_access == Access::ReadOnlySnapshot) {
                tpb->insertTag(&status, isc_tpb_read);
                tpb->insertTag(&status, isc_tpb_nowait);
                tpb->insertTag(&status, isc_tpb_concurrency);
            } else {
                tpb->insertTag(&status, isc_tpb_write);
                tpb->insertTag(&status, isc_tpb_nowait);
                tpb->insertTag(&status, isc_tpb_rec_version);
                tpb->insertTag(&status, isc_tpb_read_committed);
            }
            // startTransaction reads the parameter buffer, so the builder is disposed only after
            // it, on either path.
            ITransaction *tr = m_connection.handle()->startTransaction(
                &status, tpb->getBufferLength(&status), tpb->getBuffer(&status));
            tpb->dispose();
            return tr;
        } catch (...) {
            tpb->dispose();
            throw;
        }
    });
}

void Transaction::commit()
{
    if (!m_handle)
        return;
    api::call([&](ThrowStatusWrapper &status) { m_handle->commit(&status); });
    // Cleared only after success: a failed commit keeps the handle, so rollback can still end it.
    m_handle = nullptr;
}

void Transaction::rollback()
{
    if (!m_handle)
        return;
    ITransaction *tr = m_handle;
    // Cleared before the server call, so a failed rollback leaves no handle for the destructor to
    // try again.
    m_handle = nullptr;
    try {
        api::call([&](ThrowStatusWrapper &status) { tr->rollback(&status); });
    } catch (const Error &) {
        tr->release();
        throw;
    }
}

void Transaction::abandon()
{
    if (m_handle)
        m_handle->release();
    m_handle = nullptr;
}

TransactionScope::TransactionScope(Transaction &tr) : m_tr(tr)
{
    m_tr.start();
}

TransactionScope::~TransactionScope()
{
    if (m_done)
        return;
    try {
        m_tr.rollback();
    } catch (...) {
    }
}

void TransactionScope::commit()
{
    m_tr.commit();
    m_done = true;
}

} // namespace fb
