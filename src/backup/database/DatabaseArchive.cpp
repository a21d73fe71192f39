/*
 * Backs up and restores a Firebird database file through TBackupFile, only for a database on this
 * workstation. backup puts the database in backup mode, archives the file, and ends backup mode
 * whatever the archiver did. restore refuses while other connections are attached and lists the
 * whole archive to find the database entry. It then restores only that entry into a work folder
 * beside the target, clears the copy's backup state and test-opens it embedded. Finally it renames
 * the copy over the target, which keeps the old owner and mode.
 */
#include "DatabaseArchive.h"

#include "BackupErrors.h"
#include "Connector.h"
#include "DatabaseHeader.h"
#include "Execute.h"
#include "FbError.h"
#include "TBackupFile.h"
#include "Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace DatabaseArchive {

namespace {

void runStatement(fb::Connection &c, const QString &sql)
{
    // Each statement runs in its own transaction and is committed at once.
    fb::Transaction tr(c);
    fb::TransactionScope scope(tr);
    fb::execute(tr, sql);
    scope.commit();
}

// The database file on this workstation, or an error for a remote one.
bool localFile(const QString &database, QString &path, QString &error)
{
    const fb::DatabaseAddress address = fb::DatabaseAddress::parse(database);
    // An address without a host, or with this machine as host, is local; any other host is
    // refused.
    if (!address.host.isEmpty() && !address.isThisMachine()) {
        error = QStringLiteral("Funzione effettuabile solo dalla postazione che contiene il database.");
        return false;
    }
    path = address.path;
    // The path must be absolute, because the file is read and replaced directly.
    if (!QDir::isAbsolutePath(path)) {
        error = QStringLiteral("Percorso del database non valido: %1").arg(path);
        return false;
    }
    return true;
}

// The entry of the archive that holds the database: the one with the
// database's file name, else the only database file stored.
QString databaseEntry(const TBackupListing &listing, const QString &fileName)
{
    QStringList candidates;
    for (const TBackupEntry &e : listing.entries) {
        QString name = e.name;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString base = name.section(QLatin1Char('/'), -1);
        // An exact file name wins at once, compared ignoring case since archived names are
        // lower-cased.
        if (base.compare(fileName, Qt::CaseInsensitive) == 0)
            return e.name;
        if (base.endsWith(QLatin1String(".fdb"), Qt::CaseInsensitive))
            candidates << e.name;
    }
    // With no match by name, a single .fdb entry is used; zero or several give an empty name,
    // which restore reports as missing.
    return candidates.size() == 1 ? candidates.first() : QString();
}

void keepOwnerAndMode(const QString &from, const QString &to)
{
    struct stat st;
    if (::stat(QFile::encodeName(from).constData(), &st) != 0)
        return;
    ::chmod(QFile::encodeName(to).constData(), st.st_mode & 07777);
    // chown is tried only when running as root, and its result is ignored.
    if (::geteuid() == 0)
        (void)::chown(QFile::encodeName(to).constData(), st.st_uid, st.st_gid);
}

} // namespace

int otherConnections(fb::Connection &connection)
{
    fb::Transaction tr(connection);
    fb::TransactionScope scope(tr);
    // Counts the attachments other than this one, leaving out those with a non-zero system flag.
    const fb::Result r = fb::execute(tr, QStringLiteral("select count(*) AS n from mon$attachments "
                                                        "where mon$attachment_id <> current_connection "
                                                        "and coalesce(mon$system_flag, 0) = 0"));
    scope.commit();
    return r.rows.value(0, QStringLiteral("n")).toInt();
}

bool backup(const QString &database, const fb::ConnectParams &params, TBackupFile &archiver,
            const QString &archive, QString &error)
{
    QString path;
    if (!localFile(database, path, error))
        return false;
    if (!QFileInfo(path).isReadable()) {
        error = QStringLiteral("Il file del database %1 non esiste o non è leggibile da questo utente.").arg(path);
        return false;
    }
    fb::Connection c;
    try {
        fb::connectDatabase(c, database, params);
        // From here on END BACKUP must run on every path, so the backup below catches its
        // exceptions instead of returning early.
        runStatement(c, QStringLiteral("ALTER DATABASE BEGIN BACKUP"));
    } catch (const fb::Error &e) {
        error = QStringLiteral("Impossibile bloccare il database per la copia:\n") + e.text();
        return false;
    }

    bool stored = false;
    QString failure;
    try {
        stored = archiver.Backup({path}, archive);
        if (!stored)
            failure = QStringLiteral("Copia fallita o annullata!");
    } catch (const BackupArchiveError &e) {
        failure = e.text();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    // END BACKUP runs even after a failed or thrown backup; if it fails, the result is false even
    // when the archive was written.
    try {
        runStatement(c, QStringLiteral("ALTER DATABASE END BACKUP"));
    } catch (const fb::Error &e) {
        failure += (failure.isEmpty() ? QString() : QStringLiteral("\n"))
                   + QStringLiteral("Impossibile sbloccare il database dopo la copia:\n") + e.text();
        stored = false;
    }
    if (!stored)
        error = failure;
    return stored;
}

bool restore(TBackupFile &archiver, const QString &archive, const QString &database,
             const fb::ConnectParams &params, QString &error)
{
    QString target;
    if (!localFile(database, target, error))
        return false;

    // The connection check runs only when the target file exists.
    if (QFileInfo::exists(target)) {
        fb::Connection c;
        try {
            fb::connectDatabase(c, database, params);
            const int others = otherConnections(c);
            c.detach();
            if (others > 0) {
                error = QStringLiteral("Ripristino non possibile: il database è in uso da %1 altre connessioni.\n"
                                       "Chiudere il programma sulle altre postazioni e riprovare.")
                            .arg(others);
                return false;
            }
        } catch (const fb::Error &e) {
            // A damaged database is what a restore mends; one held by
            // another program is not ours to replace.
            if (e.isAlreadyOpened() || e.isLockConflict()) {
                error = QStringLiteral("Ripristino non possibile:\n") + e.text();
                return false;
            }
        }
    }

    TBackupListing listing;
    try {
        // The whole archive is listed first, decoding every chunk, so a damaged archive, or one
        // whose end mark is never reached, is refused before anything is written.
        if (!archiver.List(archive, listing) || !archiver.endMarkRead()) {
            error = QStringLiteral("Archivio incompleto o illeggibile: nessun file ripristinato.");
            return false;
        }
    } catch (const BackupArchiveError &e) {
        error = e.text();
        return false;
    }
    const QString entry = databaseEntry(listing, QFileInfo(target).fileName());
    if (entry.isEmpty()) {
        error = QStringLiteral("L'archivio non contiene il database %1.").arg(QFileInfo(target).fileName());
        return false;
    }

    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!QFileInfo(QFileInfo(target).absolutePath()).isWritable()) {
        error = QStringLiteral("La cartella di %1 non è scrivibile da questo utente.").arg(target);
        return false;
    }
    // The work folder sits beside the target so the final rename stays on one file system; it is
    // removed, with anything left inside, when work goes out of scope.
    QTemporaryDir work(QFileInfo(target).absolutePath() + QStringLiteral("/.ripristino-XXXXXX"));
    if (!work.isValid()) {
        error = QStringLiteral("Impossibile creare una cartella temporanea accanto a %1").arg(target);
        return false;
    }
    const auto savedEvent = archiver.OnRestoreFile;
    const bool savedFullPath = archiver.restoreFullPath();
    const auto savedMode = archiver.restoreMode();
    // Only the database's entry is written; the event names the file
    // about to be written (its stored name put under the work folder).
    QString entryBase = entry;
    entryBase.replace(QLatin1Char('\\'), QLatin1Char('/'));
    entryBase = entryBase.section(QLatin1Char('/'), -1);
    QString written;
    // Lets through only the first entry whose file name equals the database entry's, and the
    // owner's handler may still veto it; written stays set after that, so a later entry with the
    // same name is skipped.
    archiver.OnRestoreFile = [&](TBackupFile &sender, const QString &name, qint32 fa, bool &doRestore) {
        doRestore = QFileInfo(name).fileName() == entryBase && written.isEmpty();
        if (doRestore && savedEvent)
            savedEvent(sender, name, fa, doRestore);
        if (doRestore)
            written = name;
    };
    // Flat paths put the entry straight into the work folder, and rmAll writes it whatever the
    // dates.
    archiver.setRestoreFullPath(false);
    archiver.setRestoreMode(TBackupFile::rmAll);
    bool ok = false;
    try {
        ok = archiver.Restore(archive, work.path());
    } catch (const BackupArchiveError &e) {
        error = e.text();
    }
    // The owner's handler and modes are put back before the result is checked, also after a caught
    // BackupArchiveError.
    archiver.OnRestoreFile = savedEvent;
    archiver.setRestoreFullPath(savedFullPath);
    archiver.setRestoreMode(savedMode);
    if (!ok || !archiver.endMarkRead()) {
        if (error.isEmpty())
            error = QStringLiteral("Ripristino fallito o annullato!");
        return false;
    }

    QString restored;
    // Anything other than exactly one file in the work folder counts as not written.
    const QFileInfoList files = QDir(work.path()).entryInfoList(QDir::Files);
    if (files.size() == 1)
        restored = files.first().absoluteFilePath();
    if (restored.isEmpty()) {
        error = QStringLiteral("Ripristino fallito: il database non è stato scritto.");
        return false;
    }
    // The archived file was copied between BEGIN BACKUP and END BACKUP; clearBackupState is
    // applied to the restored copy before the test open, and on failure it leaves its text in
    // error.
    if (!DatabaseHeader::clearBackupState(restored, &error))
        return false;
    try {
        fb::ConnectParams embedded = params;
        // The test attach opens the file embedded, so a copy that does not open never replaces the
        // target.
        embedded.embedded = true;
        fb::Connection check;
        check.attach(restored, embedded);
        check.detach();
    } catch (const fb::Error &e) {
        error = QStringLiteral("Il database ripristinato non si apre:\n") + e.text();
        return false;
    }
    // The copy takes the old file's owner and mode before it replaces it.
    if (QFileInfo::exists(target))
        keepOwnerAndMode(target, restored);
    // rename replaces the target in one step; up to here the old database is untouched.
    if (::rename(QFile::encodeName(restored).constData(), QFile::encodeName(target).constData()) != 0) {
        error = QStringLiteral("Impossibile sostituire %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

} // namespace DatabaseArchive
