// Benchmark of the backup archive on a Firebird database.
//
//   bench_backup [MEGABYTES=200] [FOLDER=temp] [--database FILE]
//
// With --database, on a copy of that database (scripts/bench writes a real
// one); else on a generated file of MEGABYTES shaped like one.
//
// In one run, on the same file, it times the baselines on one core:
//   gzip -9 of the whole file (a plain compressor),
//   the archive's 16 KB chunks compressed one after the other at zlib level 9,
//   zlib inflating the chunks of the archive, one after the other;
// and, level by level, the archive component as it was with its zlib codec
// (bench_backup_archive_zlib) and as it is (bench_backup_archive), each in a
// process of its own: Backup and Restore with the chunks on every core,
// Restore on one thread, and the peak memory (VmHWM) after a small and after
// the large file, which must not grow with the file size. It prints the
// times, the archive sizes, whether the levels keep their order and stay no
// larger than zlib's, and the ratios.

#include "FirebirdLikeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <zlib.h>

namespace {

constexpr int Chunk = 16384;

double seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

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

// Inflates every chunk of a one-volume archive with zlib, one after the other.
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

// What one build of the archive component measured at one level
// (archive_timing.cpp).
struct ArchiveRun {
    double backup = 0, restore = 0, sequentialRestore = 0;
    qint64 bytes = 0;
    long peakSmall = 0, peakLarge = 0;
};

std::optional<ArchiveRun> runArchive(const QString &program, const QStringList &args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, args);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    ArchiveRun run;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() < 2)
            continue;
        if (f[0] == "backup")
            run.backup = f[1].toDouble();
        else if (f[0] == "restore")
            run.restore = f[1].toDouble();
        else if (f[0] == "sequential-restore")
            run.sequentialRestore = f[1].toDouble();
        else if (f[0] == "bytes")
            run.bytes = f[1].toLongLong();
        else if (f[0] == "peak" && f.size() == 3) {
            run.peakSmall = f[1].toLong();
            run.peakLarge = f[2].toLong();
        }
    }
    return run;
}

// Before (zlib) and now (libdeflate), at one level.
struct LevelRuns {
    const char *level;
    ArchiveRun before, now;
};

// Each level's archive no larger than the level below it, and no larger than
// the archive before at the same level (levels from clNone up).
bool levelsKeepTheirMeaning(const QList<LevelRuns> &runs)
{
    for (qsizetype i = 0; i < runs.size(); ++i)
        if (runs[i].now.bytes > runs[i].before.bytes ||
            (i > 0 && runs[i].now.bytes > runs[i - 1].now.bytes))
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // bench_backup [MB] [FOLDER] [--database FILE]: a real database when one is
    // given (scripts/bench writes one), else a generated file of MB shaped
    // like one.
    QStringList args = app.arguments();
    QString realDatabase;
    if (const qsizetype at = args.indexOf(QStringLiteral("--database")); at > 0 && at + 1 < args.size()) {
        realDatabase = args.at(at + 1);
        args.remove(at, 2);
    }
    const qint64 megabytes = args.size() > 1 ? args.at(1).toLongLong() : 200;
    const QString base = args.size() > 2 ? args.at(2) : QDir::tempPath();
    QTemporaryDir dir(base + QStringLiteral("/bench-backup-XXXXXX"));
    const QString folder = dir.path();
    const QString small = folder + QStringLiteral("/piccolo.fdb");
    const QString database = folder + QStringLiteral("/Orario.FDB");
    if (!realDatabase.isEmpty()) {
        std::printf("cores: %d, file: the database %s, folder %s\n", QThread::idealThreadCount(),
                    qPrintable(realDatabase), qPrintable(folder));
        QFile source(realDatabase);
        QFile head(small);
        if (!QFile::copy(realDatabase, database) || !source.open(QIODevice::ReadOnly) ||
            !head.open(QIODevice::WriteOnly) || head.write(source.read(20 * 1024 * 1024)) <= 0) {
            std::fprintf(stderr, "cannot copy %s into %s\n", qPrintable(realDatabase), qPrintable(folder));
            return 1;
        }
    } else {
        std::printf("cores: %d, file: %lld MB shaped like a Firebird database, folder %s\n",
                    QThread::idealThreadCount(), megabytes, qPrintable(folder));
        if (!writeFirebirdLikeFile(small, 20 * 1024 * 1024, 2) ||
            !writeFirebirdLikeFile(database, megabytes * 1024 * 1024)) {
            std::fprintf(stderr, "cannot write the files in %s\n", qPrintable(folder));
            return 1;
        }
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
    const double chunksTime = seconds(t);

    // Level by level, the archive before and now one after the other, so
    // that both meet the same load on the machine.
    QList<LevelRuns> runs;
    const QString oldArchive = folder + QStringLiteral("/prima.bck");
    const QString newArchive = folder + QStringLiteral("/copia.bck");
    for (const char *level : {"clNone", "clFastest", "clDefault", "clMax"}) {
        const QStringList args{QLatin1String(level), small, database};
        const std::optional<ArchiveRun> before =
            runArchive(QStringLiteral("bench_backup_archive_zlib"), args + QStringList{oldArchive});
        const std::optional<ArchiveRun> now =
            runArchive(QStringLiteral("bench_backup_archive"), args + QStringList{newArchive});
        if (!before || !now) {
            std::fprintf(stderr, "benchmark failed at %s: the restored file differs or a step failed\n",
                         level);
            return 1;
        }
        runs.append({level, *before, *now});
    }

    // The chunks of the last archive, clMax now.
    t.restart();
    const qint64 inflated = sequentialInflate(newArchive);
    const double inflateTime = seconds(t);
    if (inflated <= 0 || chunked <= 0) {
        std::fprintf(stderr, "benchmark failed: a baseline failed\n");
        return 1;
    }

    std::printf("one core, zlib:\n");
    std::printf("  gzip -9 whole file:              %7.2f s\n", gzipTime);
    std::printf("  16 KB chunks at level 9:         %7.2f s  (%.1f MB/s, %lld bytes)\n",
                chunksTime, mb / chunksTime, chunked);
    std::printf("  inflate of the clMax archive:    %7.2f s  (%.1f MB/s)\n", inflateTime,
                mb / inflateTime);
    std::printf("archive, restore on every core and on one:\n");
    std::printf("  %-9s %-38s %s\n", "", "before (zlib)", "now (libdeflate)");
    std::printf("  %-9s %11s %7s %7s %7s   %11s %7s %7s %7s\n", "level", "bytes", "backup",
                "restore", "1 core", "bytes", "backup", "restore", "1 core");
    long peakSmallBefore = 0, peakLargeBefore = 0, peakSmallNow = 0, peakLargeNow = 0;
    for (const LevelRuns &r : runs) {
        std::printf("  %-9s %11lld %6.2fs %6.2fs %6.2fs   %11lld %6.2fs %6.2fs %6.2fs\n", r.level,
                    r.before.bytes, r.before.backup, r.before.restore, r.before.sequentialRestore,
                    r.now.bytes, r.now.backup, r.now.restore, r.now.sequentialRestore);
        peakSmallBefore = std::max(peakSmallBefore, r.before.peakSmall);
        peakLargeBefore = std::max(peakLargeBefore, r.before.peakLarge);
        peakSmallNow = std::max(peakSmallNow, r.now.peakSmall);
        peakLargeNow = std::max(peakLargeNow, r.now.peakLarge);
    }
    const LevelRuns &def = runs[2], &max = runs[3];
    std::printf("levels no larger than the level below and than zlib's: %s\n",
                levelsKeepTheirMeaning(runs) ? "yes" : "NO");
    std::printf("ratio Backup clMax / chunks at level 9:       %.3f  (before %.3f; goal <= 0.35)\n",
                max.now.backup / chunksTime, max.before.backup / chunksTime);
    std::printf("ratio Backup clDefault / chunks at level 9:   %.3f  (before %.3f)\n",
                def.now.backup / chunksTime, def.before.backup / chunksTime);
    std::printf("ratio Restore clMax / zlib inflate:           %.3f  (before %.3f; goal <= 0.5)\n",
                max.now.restore / inflateTime, max.before.restore / inflateTime);
    std::printf("ratio Backup clMax now / before:              %.3f\n",
                max.now.backup / max.before.backup);
    std::printf("ratio Restore clMax now / before:             %.3f\n",
                max.now.restore / max.before.restore);
    std::printf("ratio chunks at level 9 / gzip -9:            %.3f\n", chunksTime / gzipTime);
    std::printf("peak memory: now %ld kB after 20 MB, %ld kB after %.0f MB; before %ld kB, %ld kB\n",
                peakSmallNow, peakLargeNow, mb, peakSmallBefore, peakLargeBefore);
    return 0;
}
