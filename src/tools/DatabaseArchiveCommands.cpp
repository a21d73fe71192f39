/*
 * Wires the backup component to the archive routines for backup-db and restore-db. Each takes
 * exactly two arguments and returns 2 on a wrong count, 1 when the archive routine fails and 0
 * otherwise.
 */
#include "DatabaseArchiveCommands.h"

#include "AppSettings.h"
#include "DatabaseArchive.h"
#include "TBackupFile.h"
#include "backup_commands.h"

#include <QTextStream>

namespace {

void printError(const QString &text)
{
    // A fresh stream flushed by Qt::endl, separate from the shared console streams.
    QTextStream(stderr) << text << Qt::endl;
}

// Reporting as the file commands do; no disk to change on a command line.
void prepare(TBackupFile &component)
{
    reportOnStderr(component);
    // Every request for another disk is answered with continue, so the command never stops to ask.
    component.OnNeedDisk = [](TBackupFile &, quint16, bool &cont) { cont = true; };
}

} // namespace

int adminBackupDb(const QStringList &args)
{
    if (args.size() != 2) {
        printError(QStringLiteral("Uso: quadrivo-admin backup-db CONNESSIONE ARCHIVIO"));
        return 2;
    }
    TBackupFile component;
    component.setBackupTitle(QStringLiteral("Database"));
    component.setBackupMode(TBackupFile::bmAll);
    component.setCompressionLevel(TBackupFile::clMax);
    component.setSaveFileID(true);
    prepare(component);
    QString error;
    if (!DatabaseArchive::backup(args[0], AppSettings::connectParams(), component, args[1], error)) {
        printError(error);
        return 1;
    }
    return 0;
}

int adminRestoreDb(const QStringList &args)
{
    if (args.size() != 2) {
        printError(QStringLiteral("Uso: quadrivo-admin restore-db ARCHIVIO CONNESSIONE"));
        return 2;
    }
    TBackupFile component;
    prepare(component);
    QString error;
    if (!DatabaseArchive::restore(component, args[0], args[1], AppSettings::connectParams(), error)) {
        printError(error);
        return 1;
    }
    return 0;
}
