/*
 * Decides from the connection text how to reach a database and connects through a server or the
 * in-process engine. parse splits the text into host, optional port and path; connectDatabase then
 * goes embedded for a plain path, tries the local server before falling back to embedded for
 * localhost, and probes a remote port with portAnswers before attaching.
 */
#include "Connector.h"

#include "FbError.h"

#include <ibase.h>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fb {

bool DatabaseAddress::isThisMachine() const
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

QString DatabaseAddress::remoteName() const
{
    if (host.isEmpty())
        return path;
    // Example: host "db1", port 3051 given and path "/data/a.fdb" give "db1/3051:/data/a.fdb";
    // without a given port the port is omitted, giving "db1:/data/a.fdb".
    return portGiven ? QStringLiteral("%1/%2:%3").arg(host).arg(port).arg(path)
                     : QStringLiteral("%1:%2").arg(host, path);
}

DatabaseAddress DatabaseAddress::parse(const QString &connection)
{
    DatabaseAddress a;
    const int colon = connection.indexOf(':');
    // "C:\..." alone (a drive letter) or "/path" is a local path.
    if (colon <= 0 || connection.startsWith('/') || (colon == 1 && connection.size() > 2
                                                      && (connection[2] == '\\' || connection[2] == '/'))) {
        // Examples: "C:\db\a.fdb" has its colon at index 1 before a backslash and stays a local
        // path; text with no colon is taken whole; ":a.fdb" loses its leading colon.
        a.path = connection;
        if (colon == 0)
            a.path = connection.mid(1);
        return a;
    }
    // Example: "srv/3051:/data/a.fdb" gives host "srv/3051" and path "/data/a.fdb"; the port part
    // is split off below.
    QString host = connection.left(colon);
    a.path = connection.mid(colon + 1);
    const int slash = host.indexOf('/');
    if (slash >= 0) {
        bool ok = false;
        const int port = host.mid(slash + 1).toInt(&ok);
        // A port that is not a number or lies outside 1..65535 is ignored, leaving 3050 and
        // portGiven false, but it is still cut from the host.
        if (ok && port > 0 && port < 65536) {
            a.port = port;
            a.portGiven = true;
        }
        host = host.left(slash);
    }
    a.host = host;
    return a;
}

bool portAnswers(const QString &host, int port, int timeoutMs)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    const QByteArray service = QByteArray::number(port);
    if (getaddrinfo(host.toUtf8().constData(), service.constData(), &hints, &list) != 0)
        return false;
    bool answered = false;
    // Each resolved address is tried in turn until one accepts; the non-blocking connect lets poll
    // bound the wait, so the total can reach timeoutMs for each address tried.
    for (addrinfo *ai = list; ai && !answered; ai = ai->ai_next) {
        const int fd = socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd < 0)
            continue;
        int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
        if (rc == 0) {
            answered = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, timeoutMs) == 1) {
                int err = 0;
                socklen_t len = sizeof err;
                // A socket also becomes writable when the connect fails; SO_ERROR tells the two
                // apart.
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
                answered = err == 0;
            }
        }
        ::close(fd);
    }
    freeaddrinfo(list);
    return answered;
}

namespace {

void attachEmbedded(Connection &connection, const QString &path, ConnectParams params)
{
    params.embedded = true;
    try {
        connection.attach(path, params);
    } catch (const Error &e) {
        if (e.isAlreadyOpened())
            throw Error(QStringLiteral("database già aperto da un altro programma\n") + e.text(),
                        e.codes(), e.sqlState());
        throw;
    }
}

} // namespace

ConnectedVia connectDatabase(Connection &connection, const QString &database,
                             const ConnectParams &params, int probeTimeoutMs)
{
    const DatabaseAddress address = DatabaseAddress::parse(database);
    if (address.host.isEmpty()) {
        attachEmbedded(connection, address.path, params);
        return ConnectedVia::Embedded;
    }
    if (address.isThisMachine()) {
        ConnectParams server = params;
        server.embedded = false;
        try {
            connection.attach(address.remoteName(), server);
            return ConnectedVia::Server;
        } catch (const Error &e) {
            // Only a network error falls back to the in-process engine; any other failure from the
            // local server, such as a rejected login, propagates.
            if (!e.isNetworkError())
                throw;
        }
        attachEmbedded(connection, address.path, params);
        return ConnectedVia::Embedded;
    }
    // The probe's error carries isc_network_error, so isNetworkError() holds for it just as for a
    // failed attach.
    if (!portAnswers(address.host, address.port, probeTimeoutMs))
        throw Error(QStringLiteral("Il server %1 non risponde sulla porta %2")
                        .arg(address.host)
                        .arg(address.port),
                    {qint64(isc_network_error)});
    ConnectParams server = params;
    server.embedded = false;
    connection.attach(address.remoteName(), server);
    return ConnectedVia::Server;
}

} // namespace fb

namespace fb {

void prepareEmbeddedLockFolder()
{
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QByteArray shared = "/tmp/firebird";
    // Nothing changes when /tmp/firebird does not exist or when this user can already write into
    // and enter it.
    if (::access(shared.constData(), F_OK) != 0 || ::access(shared.constData(), W_OK | X_OK) == 0)
        return;
    QByteArray base = qgetenv("XDG_RUNTIME_DIR");
    if (base.isEmpty())
        base = "/tmp";
    const QByteArray own = base + "/quadrivo-firebird-" + QByteArray::number(::getuid());
    ::mkdir(own.constData(), 0700);
    qputenv("FIREBIRD_LOCK", own);
}

} // namespace fb
