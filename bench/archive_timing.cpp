// Times the archive component on the benchmark's files: Backup and Restore
// at each compression level, and a Restore on the caller's thread only.
// Built twice: with the component's own chunk codec, and with the zlib codec
// the archive had before (ZlibChunkCodec.cpp), so that bench_backup compares
// both in one run.
//
//   bench_backup_archive SMALL_FILE LARGE_FILE ARCHIVE
//
// Prints, for bench_backup, one line per measurement:
//   level NAME BACKUP_SECONDS RESTORE_SECONDS ARCHIVE_BYTES
//   sequential-restore SECONDS
//   peak KB_AFTER_SMALL KB_AFTER_LARGE
// The archive of LARGE_FILE at clMax is left at ARCHIVE. Exits non-zero when
// a step fails or a restored file differs from its source.

#include "TBackupFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

double seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

QByteArray sha1Of(const QString &path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    return f.open(QIODevice::ReadOnly) && hash.addData(&f) ? hash.result() : QByteArray();
}

struct Timing {
    double backup = 0, restore = 0;
    qint64 archiveSize = 0;
};

class ArchiveTimer {
public:
    explicit ArchiveTimer(const QString &archiveName) : archiveName(archiveName)
    {
        component.setRestoreFullPath(false);
        component.OnError = [](TBackupFile &, int code, const QString &text) {
            std::fprintf(stderr, "errore %d: %s\n", code, qPrintable(text));
        };
    }

    // Backup of `file` at `level`, then Restore of its archive; nullopt when
    // a step fails or the restored file differs.
    std::optional<Timing> run(const QString &file, TBackupFile::TCompressionLevel level)
    {
        Timing timing;
        component.setCompressionLevel(level);
        QElapsedTimer t;
        t.start();
        if (!component.Backup({file}, archiveName))
            return std::nullopt;
        timing.backup = seconds(t);
        timing.archiveSize = QFileInfo(archiveName).size();
        const std::optional<double> restore = timeRestore(file);
        if (!restore)
            return std::nullopt;
        timing.restore = *restore;
        return timing;
    }

    // Restore of the archive left by run() into a scratch folder, compared
    // with `source` and removed.
    std::optional<double> timeRestore(const QString &source)
    {
        const QString target = archiveName + QStringLiteral(".ripristino");
        QElapsedTimer t;
        t.start();
        if (!component.Restore(archiveName, target))
            return std::nullopt;
        const double elapsed = seconds(t);
        const QString restored = target + QLatin1Char('/') + QFileInfo(source).fileName().toLower();
        const bool identical = sha1Of(restored) == sha1Of(source);
        QDir(target).removeRecursively();
        if (!identical)
            return std::nullopt;
        return elapsed;
    }

    TBackupFile component;

private:
    const QString archiveName;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "uso: %s FILE_PICCOLO FILE_GRANDE ARCHIVIO\n", argv[0]);
        return 2;
    }
    const QString small = QString::fromLocal8Bit(argv[1]);
    const QString large = QString::fromLocal8Bit(argv[2]);
    ArchiveTimer timer(QString::fromLocal8Bit(argv[3]));

    const std::pair<TBackupFile::TCompressionLevel, const char *> levels[] = {
        {TBackupFile::clNone, "clNone"},
        {TBackupFile::clFastest, "clFastest"},
        {TBackupFile::clDefault, "clDefault"},
        {TBackupFile::clMax, "clMax"},
    };
    // The same steps on the small file first: the peak must not grow with
    // the size.
    for (const auto &[level, name] : levels)
        if (!timer.run(small, level))
            return 1;
    const long peakSmall = peakMemoryKb();

    for (const auto &[level, name] : levels) {
        const std::optional<Timing> timing = timer.run(large, level);
        if (!timing)
            return 1;
        std::printf("level %s %.4f %.4f %lld\n", name, timing->backup, timing->restore,
                    timing->archiveSize);
    }
    timer.component.setThreadCount(0);
    const std::optional<double> sequential = timer.timeRestore(large);
    if (!sequential)
        return 1;
    std::printf("sequential-restore %.4f\n", *sequential);
    std::printf("peak %ld %ld\n", peakSmall, peakMemoryKb());
    return 0;
}
