/*
 * Three admin commands over TBackupFile archives: backup, restore and list. Each parses its
 * arguments by hand into the component's settings, returns 2 with the usage line on a wrong
 * argument, wires messages through reportOnStderr, and sets an OnNeedDisk handler that turns a
 * disk number into a volume file beside the archive. The single operation then gives exit 0 or 1,
 * and the generic failure message is printed only when the component's errorCode is 0.
 */
#include "backup_commands.h"

#include "ArchiveFormat.h"
#include "DosDateTime.h"
#include "TBackupFile.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {

enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

void printError(const QString &text)
{
    // Each line is written through its own stream and ended with Qt::endl, so it is flushed at
    // once.
    QTextStream(stderr) << text << Qt::endl;
}

int usage(const QString &line)
{
    printError(QStringLiteral("Uso: quadrivo-admin ") + line);
    return Usage;
}

const QString BackupUsage = QStringLiteral(
    "backup ARCHIVIO FILE-O-MODELLO... [--max-size BYTE] [--level fastest|none|default|max] "
    "[--title TITOLO] [--no-file-id] [--incremental]");
const QString RestoreUsage = QStringLiteral(
    "restore ARCHIVIO [--target CARTELLA] "
    "[--mode all|no-overwrite|newer|existing|existing-newer] [--no-full-path]");
const QString ListUsage = QStringLiteral("list ARCHIVIO");

// Reads the value of an option given as "--name VALUE" or "--name=VALUE".
bool optionValue(const QStringList &args, int &i, const QString &name, QString &value)
{
    // With "--name VALUE" the index advances past the value; a name given last has no value and
    // returns false, while "--name=" returns true with an empty value.
    const QString &arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size())
            return false;
        value = args[++i];
        return true;
    }
    if (arg.startsWith(name + QLatin1Char('='))) {
        value = arg.mid(name.size() + 1);
        return true;
    }
    return false;
}

bool isOption(const QString &arg, const QString &name)
{
    // A name must be followed by nothing or "=", so "--titlex" is not "--title".
    return arg == name || arg.startsWith(name + QLatin1Char('='));
}

} // namespace

void reportOnStderr(TBackupFile &component)
{
    // Progress lines appear only when stderr is a terminal; errors are wired in every case.
    if (isatty(STDERR_FILENO)) {
        component.OnProgress = [last = -1](TBackupFile &, const QString &file, int percent,
                                           bool &) mutable {
            // Each handler keeps its own last percent and skips repeats except 100: the sequence
            // 0, 0, 5, 5, 100 prints 0, 5 and 100.
            if (percent == last && percent != 100)
                return;
            last = percent;
            QTextStream err(stderr);
            // Carriage return plus the ANSI erase-line sequence redraws the same line; only 100%
            // ends it with a newline.
            err << "\r\x1b[K" << qSetFieldWidth(3) << percent << qSetFieldWidth(0) << "% "
                << file;
            if (percent == 100)
                err << '\n';
            err.flush();
        };
    }
    component.OnError = [](TBackupFile &sender, int, const QString &text) {
        // The current file is appended when the component names one.
        const QString file = sender.currentFile();
        printError(file.isEmpty() ? text : text + QStringLiteral(": ") + file);
    };
}

int adminBackup(const QStringList &args)
{
    // Defaults before the options: title "Database" and maximum compression, both changeable
    // below.
    TBackupFile component;
    component.setBackupTitle(QStringLiteral("Database"));
    component.setCompressionLevel(TBackupFile::clMax);
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        QString value;
        if (isOption(arg, QStringLiteral("--max-size"))) {
            bool ok = false;
            qint64 size = 0;
            // A missing value, a non-number or a negative size are all refused as usage.
            if (optionValue(args, i, QStringLiteral("--max-size"), value))
                size = value.toLongLong(&ok);
            if (!ok || size < 0)
                return usage(BackupUsage);
            component.setMaxSize(size);
        } else if (isOption(arg, QStringLiteral("--level"))) {
            if (!optionValue(args, i, QStringLiteral("--level"), value))
                return usage(BackupUsage);
            if (value == QLatin1String("fastest"))
                component.setCompressionLevel(TBackupFile::clFastest);
            else if (value == QLatin1String("none"))
                component.setCompressionLevel(TBackupFile::clNone);
            else if (value == QLatin1String("default"))
                component.setCompressionLevel(TBackupFile::clDefault);
            else if (value == QLatin1String("max"))
                component.setCompressionLevel(TBackupFile::clMax);
            else
                return usage(BackupUsage);
        } else if (isOption(arg, QStringLiteral("--title"))) {
            if (!optionValue(args, i, QStringLiteral("--title"), value))
                return usage(BackupUsage);
            component.setBackupTitle(value);
        } else if (arg == QLatin1String("--no-file-id")) {
            component.setSaveFileID(false);
        } else if (arg == QLatin1String("--incremental")) {
            component.setBackupMode(TBackupFile::bmIncremental);
        } else if (arg.startsWith(QLatin1String("--"))) {
            return usage(BackupUsage);
        } else if (arg.compare(QLatin1String("/s"), Qt::CaseInsensitive) == 0 &&
                   positional.size() > 1) {
            positional.last() += QStringLiteral(" /s");
        } else {
            positional << arg;
        }
    }
    // The first positional is the archive and at least one file or pattern must follow it.
    if (positional.size() < 2)
        return usage(BackupUsage);
    // Zero passes; any other size below archive::MinimumMaxSize is refused with code 2.
    if (component.maxSize() != 0 && component.maxSize() < archive::MinimumMaxSize) {
        printError(QStringLiteral("--max-size deve essere 0 oppure almeno %1 byte")
                       .arg(archive::MinimumMaxSize));
        return Usage;
    }
    reportOnStderr(component);
    // Further volumes are files beside the archive: no disk to change.
    component.OnNeedDisk = [](TBackupFile &, quint16, bool &cont) { cont = true; };

    const QString archiveName = positional.takeFirst();
    if (component.Backup(positional, archiveName))
        return Success;
    if (component.errorCode() == 0)
        printError(QStringLiteral("Copia fallita o annullata!"));
    return Failure;
}

int adminRestore(const QStringList &args)
{
    // Takes one archive name; a second non-option argument is a usage error, as is an empty
    // --target.
    TBackupFile component;
    QString archiveName, target;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        QString value;
        if (isOption(arg, QStringLiteral("--target"))) {
            if (!optionValue(args, i, QStringLiteral("--target"), value) || value.isEmpty())
                return usage(RestoreUsage);
            target = value;
        } else if (isOption(arg, QStringLiteral("--mode"))) {
            if (!optionValue(args, i, QStringLiteral("--mode"), value))
                return usage(RestoreUsage);
            static const QList<QPair<QString, TBackupFile::TRestoreMode>> modes = {
                {QStringLiteral("all"), TBackupFile::rmAll},
                {QStringLiteral("no-overwrite"), TBackupFile::rmNoOverwrite},
                {QStringLiteral("newer"), TBackupFile::rmNewer},
                {QStringLiteral("existing"), TBackupFile::rmExisting},
                {QStringLiteral("existing-newer"), TBackupFile::rmExistingNewer}};
            bool known = false;
            // The whole table is scanned and each matching name sets the mode.
            for (const auto &[name, mode] : modes) {
                if (value == name) {
                    component.setRestoreMode(mode);
                    known = true;
                }
            }
            if (!known)
                return usage(RestoreUsage);
        } else if (arg == QLatin1String("--no-full-path")) {
            component.setRestoreFullPath(false);
        } else if (arg.startsWith(QLatin1String("--")) || !archiveName.isEmpty()) {
            return usage(RestoreUsage);
        } else {
            archiveName = arg;
        }
    }
    if (archiveName.isEmpty())
        return usage(RestoreUsage);
    // A missing archive is an ordinary failure with code 1, not a usage error.
    if (!QFileInfo(archiveName).isFile()) {
        printError(QStringLiteral("Archivio non trovato: ") + archiveName);
        return Failure;
    }
    reportOnStderr(component);
    // The next volume is a file beside the archive; when it is missing, ask
    // on a terminal, otherwise give up.
    component.OnNeedDisk = [archiveName](TBackupFile &, quint16 disk, bool &cont) {
        // A volume file already in place leaves cont as the component passed it.
        const QString path = archive::volumeFileName(archiveName, disk);
        if (QFileInfo(path).isFile())
            return;
        if (isatty(STDIN_FILENO)) {
            QTextStream(stderr) << QStringLiteral("Inserire dischetto %1 e cliccare OK per "
                                                  "continuare.")
                                       .arg(disk)
                                << " [Invio = OK, n = Annulla] " << Qt::flush;
            char line[64];
            // End of input or an answer starting with n or N cancels; an empty Enter continues.
            cont = std::fgets(line, sizeof line, stdin) != nullptr && line[0] != 'n' &&
                   line[0] != 'N';
            return;
        }
        printError(QStringLiteral("Volume mancante: ") + path);
        cont = false;
    };
    try {
        // An archive error thrown by Restore is printed and gives 1; a plain false return gets the
        // generic message only when errorCode is 0.
        if (component.Restore(archiveName, target))
            return Success;
    } catch (const BackupArchiveError &e) {
        printError(e.text());
        return Failure;
    }
    if (component.errorCode() == 0)
        printError(QStringLiteral("Ripristino fallito o annullato!"));
    return Failure;
}

int adminList(const QStringList &args)
{
    // Exactly one argument, the archive, and it may not look like an option.
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")))
        return usage(ListUsage);
    const QString archiveName = args.first();
    if (!QFileInfo(archiveName).isFile()) {
        printError(QStringLiteral("Archivio non trovato: ") + archiveName);
        return Failure;
    }
    TBackupFile component;
    reportOnStderr(component);
    // Progress is cleared after reportOnStderr, so only errors reach stderr while the listing goes
    // to stdout.
    component.OnProgress = nullptr;
    // Never prompts: a missing volume stops the listing.
    component.OnNeedDisk = [archiveName](TBackupFile &, quint16 disk, bool &cont) {
        const QString path = archive::volumeFileName(archiveName, disk);
        if (!QFileInfo(path).isFile()) {
            printError(QStringLiteral("Volume mancante: ") + path);
            cont = false;
        }
    };
    TBackupListing listing;
    bool ok = false;
    try {
        ok = component.List(archiveName, listing);
    } catch (const BackupArchiveError &e) {
        printError(e.text());
        return Failure;
    }
    // The listing is printed even when List returned false, so the entries read before a failure
    // still appear ahead of the error.
    QTextStream out(stdout);
    out << "Titolo: " << listing.title << '\n'
        << "Totale: " << quint32(listing.totalSize) << " byte\n"
        << "File: " << listing.fileCount << '\n';
    for (const TBackupEntry &entry : listing.entries) {
        // Sizes are right-aligned in 12 columns; an invalid DOS date prints as dashes instead of a
        // date.
        const QDateTime date = dosdate::unpack(entry.fileDate);
        out << qSetFieldWidth(12) << Qt::right << entry.size << qSetFieldWidth(0) << "  "
            << (date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                               : QStringLiteral("--/--/---- --:--:--"))
            << "  " << entry.name << '\n';
    }
    out.flush();
    if (ok)
        return Success;
    if (component.errorCode() == 0)
        printError(QStringLiteral("Lettura archivio annullata"));
    return Failure;
}
