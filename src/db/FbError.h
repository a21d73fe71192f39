#pragma once
// The one error type of the database layer: the server's message text,
// its status codes and SQLSTATE.

#include <QList>
#include <QString>
#include <stdexcept>

namespace fb {

class Error : public std::runtime_error {
public:
    Error(const QString &text, QList<qint64> codes = {}, QString sqlState = {});

    // The server's text, as shown after "Operazione non effettuabile!\r".
    const QString &text() const { return m_text; }
    const QList<qint64> &codes() const { return m_codes; }
    const QString &sqlState() const { return m_sqlState; }
    bool hasCode(qint64 code) const { return m_codes.contains(code); }

    // Another transaction holds the row: update conflict, read conflict,
    // deadlock or lock conflict (no-wait transactions fail at once).
    bool isLockConflict() const;
    // Nothing answered at the address (no server listening, host unknown).
    bool isNetworkError() const;
    // The file is open exclusively by an embedded engine of another process.
    bool isAlreadyOpened() const;

private:
    QString m_text;
    QList<qint64> m_codes;
    QString m_sqlState;
};

} // namespace fb
