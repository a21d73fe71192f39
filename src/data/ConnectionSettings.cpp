/*
 * Reads, writes and checks the single line of the workstation's connection file under the program
 * root. writeServer replaces the whole file through QSaveFile and appends the default local
 * database path unless the typed value already holds one. readFirstLine, serverNameOf and
 * problemOf take that line apart when it is read back.
 */
#include "ConnectionSettings.h"

#include "ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ConnectionSettings {

namespace {

// A value typed for the server that already names the database on it.
bool holdsPath(const QString &value)
{
    // The index must be above 0: "srv:/db" holds a path, while ":/db" and "srv" do not.
    return value.indexOf(QLatin1String(":/")) > 0;
}

} // namespace

QString filePath()
{
    return quadrivoPath(QStringLiteral("Sys/Orario.cnt"));
}

QString defaultDatabasePath()
{
    return quadrivoPath(QStringLiteral("Database/Orario.FDB"));
}

bool exists()
{
    return QFileInfo::exists(filePath());
}

std::optional<QString> readFirstLine()
{
    QFile f(filePath());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString line = QString::fromUtf8(f.readLine());
    // Both CR and LF are cut, since writeServer ends the line with CR LF.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool writeServer(const QString &serverName, QString *error)
{
    const QString path = filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the old file only on commit, so a failed write leaves the previous
    // settings in place.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QString line = holdsPath(serverName) ? serverName : serverName + ":" + defaultDatabasePath();
    f.write((line + "\r\n").toUtf8());
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

QString serverNameOf(const QString &line)
{
    const int colon = line.indexOf(':');
    return colon < 0 ? line : line.left(colon);
}

QString problemOf(const QString &line)
{
    if (line.trimmed().isEmpty())
        return QStringLiteral("Il file di connessione %1 è vuoto.").arg(QDir::toNativeSeparators(filePath()));
    const int colon = line.indexOf(':');
    // "srv" with no colon, or "srv:" followed only by blanks, has no path and gets the message.
    if (colon < 0 || line.mid(colon + 1).trimmed().isEmpty())
        return QStringLiteral("Il file di connessione %1 non indica il percorso del database.")
            .arg(QDir::toNativeSeparators(filePath()));
    return QString();
}

} // namespace ConnectionSettings
