// Times the archive component at one compression level on the benchmark's
// files: Backup, then Restore with the chunks on every core and on the
// caller's thread only. Built twice: with the component's own chunk codec,
// and with the zlib codec the archive had before (ZlibChunkCodec.cpp), so
// that bench_backup compares both in one run, level by level.
//
//   bench_backup_archive LEVEL SMALL_FILE LARGE_FILE ARCHIVE
//
// LEVEL is a TCompressionLevel name (clMax). Prints, for bench_backup,
// about LARGE_FILE:
//   backup SECONDS
//   restore SECONDS
//   sequential-restore SECONDS
//   bytes ARCHIVE_BYTES
//   peak KB_AFTER_SMALL_FILE KB_AFTER_LARGE_FILE
// The archive of LARGE_FILE is left at ARCHIVE. Exits non-zero when a step
// fails or a restored file differs from its source.

#include "TBackupFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>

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
    bool known = false;
    const auto level = TBackupFile::TCompressionLevel(
        QMetaEnum::fromType<TBackupFile::TCompressionLevel>().keyToValue(argc > 1 ? argv[1] : "",
                                                                         &known));
    if (argc != 5 || !known) {
        std::fprintf(stderr, "uso: %s LIVELLO FILE_PICCOLO FILE_GRANDE ARCHIVIO\n", argv[0]);
        return 2;
    }
    const QString small = QString::fromLocal8Bit(argv[2]);
    const QString large = QString::fromLocal8Bit(argv[3]);
    ArchiveTimer timer(QString::fromLocal8Bit(argv[4]));

    // The same steps on the small file first: the peak must not grow with
    // the size.
    if (!timer.run(small, level))
        return 1;
    const long peakSmall = peakMemoryKb();

    const std::optional<Timing> timing = timer.run(large, level);
    if (!timing)
        return 1;
    timer.component.setThreadCount(0);
    const std::optional<double> sequential = timer.timeRestore(large);
    if (!sequential)
        return 1;
    std::printf("backup %.4f\nrestore %.4f\nsequential-restore %.4f\nbytes %lld\npeak %ld %ld\n",
                timing->backup, timing->restore, *sequential, timing->archiveSize, peakSmall,
                peakMemoryKb());
    return 0;
}
