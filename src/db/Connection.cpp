/*
 * Holds one Firebird attachment: attach and create both go through open, which ends any current
 * attachment, builds a parameter block from ConnectParams and asks the dispatcher provider to
 * attach or create. Every API call runs inside api::call, so Firebird failures reach callers as
 * fb::Error; the destructor detaches and swallows any error.
 */
#include "Connection.h"

#include "FbApi.h"

#include <ibase.h>

using namespace Firebird;

namespace fb {

namespace {

IXpbBuilder *makeDpb(ThrowStatusWrapper &status, const ConnectParams &params, bool creating)
{
    IXpbBuilder *dpb = api::util()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&status, isc_dpb_user_name, params.user.toUtf8().constData());
    dpb->insertString(&status, isc_dpb_password, params.password.toUtf8().constData());
    if (!params.role.isEmpty())
        dpb->insertString(&status, isc_dpb_sql_role_name, params.role.toUtf8().constData());
    dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
    dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
    if (params.embedded)
        dpb->insertString(&status, isc_dpb_config, "Providers=Engine12");
    // Character set and page size are passed only when a new file is created.
    if (creating) {
        dpb->insertString(&status, isc_dpb_set_db_charset, "UTF8");
        dpb->insertInt(&status, isc_dpb_page_size, 8192);
    }
    return dpb;
}

} // namespace

Connection::~Connection()
{
    try {
        detach();
    } catch (...) {
    }
}

void Connection::attach(const QString &database, const ConnectParams &params)
{
    open(database, params, false);
}

void Connection::create(const QString &database, const ConnectParams &params)
{
    open(database, params, true);
}

void Connection::open(const QString &database, const ConnectParams &params, bool creating)
{
    // Ending the old attachment first keeps at most one attachment per object; if that detach
    // throws, nothing new is opened.
    detach();
    const QByteArray name = database.toUtf8();
    m_attachment = api::call([&](ThrowStatusWrapper &status) {
        IXpbBuilder *dpb = makeDpb(status, params, creating);
        try {
            const unsigned length = dpb->getBufferLength(&status);
            const unsigned char *buffer = dpb->getBuffer(&status);
            IAttachment *att = creating ? api::provider()->createDatabase(&status, name.constData(), length, buffer)
                                        : api::provider()->attachDatabase(&status, name.constData(), length, buffer);
            dpb->dispose();
            return att;
        } catch (...) {
            dpb->dispose();
            throw;
        }
    });
    // Set only after a successful open; a failed open leaves the connection detached and its
    // former name in place.
    m_database = database;
}

void Connection::drop()
{
    if (!m_attachment)
        return;
    IAttachment *att = m_attachment;
    api::call([&](ThrowStatusWrapper &status) { att->dropDatabase(&status); });
    // Cleared only after dropDatabase succeeds, so on failure the connection stays attached.
    m_attachment = nullptr;
}

void Connection::detach()
{
    if (!m_attachment)
        return;
    IAttachment *att = m_attachment;
    // Cleared before the call so that, even when detach throws, the object reports not attached
    // and the destructor does not try again.
    m_attachment = nullptr;
    try {
        api::call([&](ThrowStatusWrapper &status) { att->detach(&status); });
    } catch (const Error &) {
        // A broken link cannot be detached cleanly; drop the handle.
        att->release();
        throw;
    }
}

} // namespace fb
