#pragma once
// The program's own settings, Quadrivo/Sys/quadrivo.ini (readable by its
// owner only): the database user and password, the key of the table
// emptying (kept as a salted hash). QUADRIVO_DB_USER and
// QUADRIVO_DB_PASSWORD override the file.

#include "Connection.h"

#include <QString>

namespace AppSettings {

QString filePath();
// Writes the file with its defaults when it does not exist yet.
void ensureFile();

QString databaseUser();
QString databasePassword();
// User and password of the database, as a connection takes them.
fb::ConnectParams connectParams();

// True when key is the table-emptying password.
bool checkEmptyingPassword(const QString &key);

// PBKDF2-HMAC-SHA256 as stored: "pbkdf2-sha256$iterations$salt-hex$hash-hex".
QString hashPassword(const QString &password, const QByteArray &salt, int iterations = 20000);
bool verifyPassword(const QString &password, const QString &stored);

} // namespace AppSettings
