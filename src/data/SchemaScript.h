#pragma once
// Runs an SQL script statement by statement, each in its own committed
// transaction (DDL must be committed before the next statement uses it).
// Statements end with the terminator at the end of a line; "SET TERM"
// changes the terminator for PSQL bodies; "--" lines are comments.

#include <QString>
#include <QStringList>

namespace fb {
class Connection;
struct ConnectParams;
}

namespace SchemaScript {

QStringList split(const QString &script);
void run(fb::Connection &connection, const QString &script);

// The scripts kept with the program: the current shape and, for the tests
// of the start-up upgrade, an older one.
QString createScript();
QString olderScript();

// Creates a new database file and its tables; throws fb::Error. The
// connection stays attached to it.
void createDatabase(fb::Connection &connection, const QString &database, const fb::ConnectParams &params);

} // namespace SchemaScript
