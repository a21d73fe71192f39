#pragma once
// How the program reaches its database: "host:path" through a server,
// "localhost:path" through the server of this machine or, when none
// answers, with the engine inside the program; a plain path embedded.

#include "Connection.h"

#include <QString>

namespace fb {

struct DatabaseAddress {
    QString host;   // empty for a plain local path
    int port = 3050;
    bool portGiven = false;
    QString path;   // the file path on the host

    // "localhost" in any letter case: the file lies on this machine.
    bool isThisMachine() const;
    // The text for attachDatabase through a server.
    QString remoteName() const;

    static DatabaseAddress parse(const QString &connection);
};

enum class ConnectedVia { Server, Embedded };

// Connects following the rules above. A remote host is first probed with a
// TCP connect of at most probeTimeoutMs, so a host that drops packets fails
// in seconds rather than minutes. Failures are fb::Error with the server's
// text (or an Italian text for the probe and for a file held by another
// program's engine).
ConnectedVia connectDatabase(Connection &connection, const QString &database,
                             const ConnectParams &params, int probeTimeoutMs = 3000);

// True when a TCP connection to host:port opens within timeoutMs.
bool portAnswers(const QString &host, int port, int timeoutMs);

} // namespace fb

namespace fb {

// The embedded engine keeps its lock files in /tmp/firebird, which belongs to
// the server's group once the server is installed. For a user who cannot
// write there, FIREBIRD_LOCK is pointed at a folder of that user's own
// (unless it is set already). Call before the first connection.
void prepareEmbeddedLockFolder();

} // namespace fb
