#pragma once
// One attachment to a Firebird database (UTF8, dialect 3).

#include <QString>

namespace Firebird {
class IAttachment;
}

namespace fb {

struct ConnectParams {
    QString user;
    QString password;
    QString role;
    // Open the file with the engine inside this process, whatever the
    // default provider list says.
    bool embedded = false;
};

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // database: "host:path", "host/port:path" or a local path.
    void attach(const QString &database, const ConnectParams &params);
    // Creates a new database file with UTF8 as its character set and
    // leaves this connection attached to it.
    void create(const QString &database, const ConnectParams &params);
    // Deletes the attached database file and ends the attachment.
    void drop();
    // Ends the attachment; safe to call when not attached.
    void detach();

    bool isAttached() const { return m_attachment != nullptr; }
    const QString &database() const { return m_database; }
    Firebird::IAttachment *handle() const { return m_attachment; }

private:
    void open(const QString &database, const ConnectParams &params, bool creating);

    Firebird::IAttachment *m_attachment = nullptr;
    QString m_database;
};

} // namespace fb
