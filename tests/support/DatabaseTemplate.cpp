#include "DatabaseTemplate.h"

#include "Connection.h"
#include "TempDatabase.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <filesystem>
#include <stdexcept>

namespace {

// This executable as built: a rebuild (perhaps with another schema runner)
// never reuses the templates of the previous build.
QFileInfo thisExecutable()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
}

QString templateFolder(const QFileInfo &exe)
{
    return exe.absolutePath() + QStringLiteral("/test-databases");
}

// A test's database is thrown away at its end: its commits need not wait
// for the disk (without this, the disk's flushes take most of the time of
// the tests on a database).
void withoutForcedWrites(const QString &file)
{
    const fb::ConnectParams params = testParams();
    QProcess gfix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ISC_USER"), params.user);
    environment.insert(QStringLiteral("ISC_PASSWORD"), params.password);
    gfix.setProcessEnvironment(environment);
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-write"), QStringLiteral("async"), file});
    if (!gfix.waitForFinished(60000) || gfix.exitStatus() != QProcess::NormalExit || gfix.exitCode() != 0)
        throw std::runtime_error("gfix -write async " + file.toStdString() + ": " + gfix.errorString().toStdString()
                                 + " " + gfix.readAll().toStdString());
}

void removeOlderTemplates(QDir folder, const QString &prefix, const QString &current)
{
    const QStringList older = folder.entryList({prefix + QStringLiteral("*.fdb")}, QDir::Files);
    for (const QString &name : older)
        if (name != current)
            folder.remove(name);
}

} // namespace

void copyOfTemplate(const QString &path, const QString &kind, const QByteArray &recipe,
                    const std::function<void(const QString &file)> &make)
{
    const QFileInfo exe = thisExecutable();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(recipe);
    hash.addData(QByteArray::number(exe.size()));
    hash.addData(QByteArray::number(exe.lastModified().toMSecsSinceEpoch()));
    const QString prefix = exe.fileName() + QLatin1Char('-') + kind + QLatin1Char('-');
    const QString name = prefix + QString::fromLatin1(hash.result().toHex().left(16)) + QStringLiteral(".fdb");

    QDir folder(templateFolder(exe));
    if (!folder.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create " + folder.path().toStdString());
    const QString file = folder.filePath(name);
    {
        // Two tests of one executable run at once under ctest -j: one makes
        // the template, the other waits for it.
        QLockFile lock(folder.filePath(prefix + QStringLiteral("lock")));
        lock.setStaleLockTime(120000);
        if (!lock.lock())
            throw std::runtime_error("cannot lock " + file.toStdString());
        if (!QFile::exists(file)) {
            const QString part = file + QStringLiteral(".part");
            QFile::remove(part);
            try {
                make(part);
            } catch (...) {
                QFile::remove(part);
                throw;
            }
            std::filesystem::rename(part.toStdString(), file.toStdString());
            removeOlderTemplates(folder, prefix, name);
        }
    }
    std::filesystem::copy_file(file.toStdString(), path.toStdString());
}

void copyOfEmptyDatabase(const QString &path)
{
    const fb::ConnectParams params = testParams();
    copyOfTemplate(path, QStringLiteral("empty"), params.user.toUtf8(), [&params](const QString &file) {
        fb::Connection c;
        c.create(file, params);
        c.detach();
        withoutForcedWrites(file);
    });
}
