/*
 * Keeps the text, status codes and SQLSTATE of a failure and classifies it by searching its codes:
 * any of five lock-related codes marks a lock conflict, while network and already-opened failures
 * each test a single code.
 */
#include "FbError.h"

#include <ibase.h>

namespace fb {

Error::Error(const QString &text, QList<qint64> codes, QString sqlState)
    : std::runtime_error(text.toStdString()), m_text(text), m_codes(std::move(codes)),
      m_sqlState(std::move(sqlState))
{
}

bool Error::isLockConflict() const
{
    for (qint64 code : m_codes) {
        switch (code) {
        case isc_deadlock:
        case isc_update_conflict:
        case isc_concurrent_transaction:
        case isc_lock_conflict:
        case isc_read_conflict:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool Error::isNetworkError() const
{
    return hasCode(isc_network_error);
}

bool Error::isAlreadyOpened() const
{
    return hasCode(isc_already_opened);
}

} // namespace fb
