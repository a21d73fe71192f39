#pragma once
// The workstation's connection settings file, Quadrivo/Sys/Orario.cnt: one
// line, host name, colon, database path on the host.

#include <QString>
#include <optional>

namespace ConnectionSettings {

// The settings file's path under the program root.
QString filePath();
// The database path written after the host: the workstation's own
// Quadrivo/Database/Orario.FDB.
QString defaultDatabasePath();

bool exists();
// Line 1 of the file, without its line end; nullopt when the file cannot be read.
std::optional<QString> readFirstLine();
// Writes the single line value + ":" + defaultDatabasePath(), or value alone
// when it already names the database on the server ("host:/path",
// "host/port:/path": a shared server keeps it in a folder of its own),
// creating the folder when needed; false with the system's message in error.
bool writeServer(const QString &serverName, QString *error = nullptr);

// The host part of a line: the text before its first ":" (empty when the
// line begins with ":").
QString serverNameOf(const QString &line);
// An Italian message when the line cannot be a connection (empty, no path);
// empty when it can.
QString problemOf(const QString &line);

} // namespace ConnectionSettings
