// Benchmark of the backup archive on a file shaped like a Firebird database.
//
//   bench_backup [MEGABYTES=200] [FOLDER=temp]
//
// In one run it times, on the same file:
//   gzip -9 of the whole file (the baseline of a plain compressor),
//   the archive's 16 KB chunks compressed sequentially at zlib level 9,
//   TBackupFile::Backup at clMax (chunks on every core),
//   the archive's chunks inflated sequentially,
//   TBackupFile::Restore (inflating ahead on every core),
//   the same Restore on one thread (inflating and writing, sequentially),
// and prints the ratios. Peak memory (VmHWM) is printed after a small and
// after the large file: it must not grow with the file size.

#include "FirebirdLikeFile.h"
#include "TBackupFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <zlib.h>

namespace {

constexpr int Chunk = 16384;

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

// zlib level 9 over the file's 16 KB chunks, one after the other.
qint64 sequentialChunks(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    z_stream z{};
    deflateInit(&z, 9);
    static char raw[Chunk], out[Chunk];
    qint64 written = 0;
    for (qint64 n; (n = in.read(raw, Chunk)) > 0;) {
        deflateReset(&z);
        z.next_in = reinterpret_cast<Bytef *>(raw);
        z.avail_in = uInt(n);
        z.next_out = reinterpret_cast<Bytef *>(out);
        z.avail_out = Chunk;
        const bool packed = deflate(&z, Z_FINISH) == Z_STREAM_END && z.total_out < uLong(n);
        written += 4 + (packed ? qint64(z.total_out) : n);
    }
    deflateEnd(&z);
    return written;
}

// Inflates every chunk of a one-volume archive, one after the other.
qint64 sequentialInflate(const QString &archiveName)
{
    QFile in(archiveName);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    z_stream z{};
    inflateInit(&z);
    static char data[Chunk], out[Chunk];
    auto readInt = [&in] {
        qint32 v = 0;
        in.read(reinterpret_cast<char *>(&v), 4);
        return v;
    };
    qint64 produced = 0;
    in.skip(readInt());
    readInt();
    readInt();
    for (qint32 nameLength; (nameLength = readInt()) > 0;) {
        in.skip(nameLength + 4 + 4); // name, date, data mark
        for (qint32 n; (n = readInt()) != 0;) {
            const int length = n < 0 ? -n : n;
            in.read(data, length);
            if (n < 0) {
                produced += length;
                continue;
            }
            inflateReset(&z);
            z.next_in = reinterpret_cast<Bytef *>(data);
            z.avail_in = uInt(length);
            z.next_out = reinterpret_cast<Bytef *>(out);
            z.avail_out = Chunk;
            if (inflate(&z, Z_FINISH) != Z_STREAM_END)
                return -1;
            produced += qint64(z.total_out);
        }
    }
    inflateEnd(&z);
    return produced;
}

QByteArray sha1Of(const QString &path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    return f.open(QIODevice::ReadOnly) && hash.addData(&f) ? hash.result() : QByteArray();
}

struct Run {
    double backup = 0, restore = 0, sequentialRestore = 0;
    qint64 archiveSize = 0;
    bool identical = false;
};

Run backupAndRestore(const QString &folder, const QString &database)
{
    Run run;
    const QString archiveName = folder + QStringLiteral("/copia.bck");
    TBackupFile component;
    component.setCompressionLevel(TBackupFile::clMax);
    component.OnError = [](TBackupFile &, int code, const QString &text) {
        std::fprintf(stderr, "errore %d: %s\n", code, qPrintable(text));
    };
    QElapsedTimer t;
    t.start();
    if (!component.Backup({database}, archiveName))
        return run;
    run.backup = seconds(t);
    run.archiveSize = QFileInfo(archiveName).size();

    const QString target = folder + QStringLiteral("/ripristino");
    component.setRestoreFullPath(false);
    t.restart();
    if (!component.Restore(archiveName, target))
        return run;
    run.restore = seconds(t);
    const QString restored = target + QLatin1Char('/') + QFileInfo(database).fileName().toLower();
    run.identical = sha1Of(restored) == sha1Of(database);
    QFile::remove(restored);

    // The same restore on the caller's thread only: inflating and writing.
    component.setThreadCount(0);
    t.restart();
    if (!component.Restore(archiveName, target))
        return run;
    run.sequentialRestore = seconds(t);
    run.identical = run.identical && sha1Of(restored) == sha1Of(database);
    QFile::remove(restored);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 200;
    const QString base = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    QTemporaryDir dir(base + QStringLiteral("/bench-backup-XXXXXX"));
    const QString folder = dir.path();
    std::printf("cores: %d, file: %lld MB shaped like a Firebird database, folder %s\n",
                QThread::idealThreadCount(), megabytes, qPrintable(folder));

    // Peak memory with a small file first, then with the large one.
    const QString small = folder + QStringLiteral("/piccolo.fdb");
    writeFirebirdLikeFile(small, 20 * 1024 * 1024, 2);
    const Run smallRun = backupAndRestore(folder, small);
    const long peakSmall = peakMemoryKb();
    QFile::remove(small);

    const QString database = folder + QStringLiteral("/Orario.FDB");
    if (!writeFirebirdLikeFile(database, megabytes * 1024 * 1024)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(database));
        return 1;
    }
    const double mb = double(QFileInfo(database).size()) / (1024 * 1024);

    QElapsedTimer t;
    t.start();
    QProcess gzip;
    gzip.setStandardOutputFile(QProcess::nullDevice());
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-9"), QStringLiteral("-c"), database});
    gzip.waitForFinished(-1);
    const double gzipTime = seconds(t);

    t.restart();
    const qint64 chunked = sequentialChunks(database);
    const double sequentialTime = seconds(t);

    const Run large = backupAndRestore(folder, database);
    const long peakLarge = peakMemoryKb();

    t.restart();
    const qint64 inflated = sequentialInflate(folder + QStringLiteral("/copia.bck"));
    const double inflateTime = seconds(t);

    if (!large.identical || !smallRun.identical || inflated <= 0 || chunked <= 0) {
        std::fprintf(stderr, "benchmark failed: the restored file differs or a step failed\n");
        return 1;
    }
    std::printf("gzip -9 whole file:            %7.2f s\n", gzipTime);
    std::printf("sequential 16 KB chunks, -9:   %7.2f s  (%.1f MB/s, archive %.1f%% of the file)\n",
                sequentialTime, mb / sequentialTime, 100.0 * double(chunked) / (mb * 1024 * 1024));
    std::printf("Backup (clMax, parallel):      %7.2f s  (%.1f MB/s)\n", large.backup,
                mb / large.backup);
    std::printf("sequential inflate of chunks:  %7.2f s  (%.1f MB/s)\n", inflateTime,
                mb / inflateTime);
    std::printf("Restore (parallel):            %7.2f s  (%.1f MB/s)\n", large.restore,
                mb / large.restore);
    std::printf("Restore (sequential):          %7.2f s  (%.1f MB/s)\n", large.sequentialRestore,
                mb / large.sequentialRestore);
    std::printf("ratio sequential chunks / gzip -9:      %.3f\n", sequentialTime / gzipTime);
    std::printf("ratio Backup / sequential chunks:       %.3f  (goal <= 0.6)\n",
                large.backup / sequentialTime);
    std::printf("ratio Backup / gzip -9:                 %.3f  (goal < 0.25)\n",
                large.backup / gzipTime);
    std::printf("ratio Restore / sequential inflate:     %.3f  (goal <= 0.8)\n",
                large.restore / inflateTime);
    std::printf("ratio Restore / sequential Restore:     %.3f\n",
                large.restore / large.sequentialRestore);
    std::printf("peak memory: %ld kB after 20 MB, %ld kB after %lld MB\n", peakSmall, peakLarge,
                megabytes);
    return 0;
}
