/*
 * Builds the archive tests' inputs and observers: seeded generators for compressible and random
 * bytes, file helpers that fail the running test on error, a TBackupFile whose events append to
 * lists, a walker that finds chunk records in a volume's bytes, and a runner for the Python format
 * tool. The same seed always gives the same bytes, so a test can rebuild expected contents instead
 * of storing them.
 */
#include "BackupTestSupport.h"

#include "ArchiveFormat.h"

#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace testsupport {

QByteArray sampleData(qint64 size, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray data;
    data.reserve(size);
    static const char *words[] = {"lezione ", "aula ", "docente ", "modulo ", "corso ",
                                  "ora ", "materia ", "unità "};
    while (data.size() < size) {
        // On average one pass in eight appends 64 random bytes; the others append a word and a
        // number below 1000, so the data deflates well but not fully.
        if (rng.bounded(8) == 0) {
            for (int i = 0; i < 64; ++i)
                data.append(char(rng.bounded(256)));
        } else {
            data.append(words[rng.bounded(8)]);
            data.append(QByteArray::number(rng.bounded(1000)));
        }
    }
    data.truncate(size);
    return data;
}

QByteArray randomData(qint64 size, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        data[i] = char(rng.bounded(256));
    return data;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // An ASSERT here returns only from this helper; the calling test goes on but is marked failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(data), data.size());
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

qint32 int32At(const QByteArray &bytes, qint64 offset)
{
    return archive::int32At(bytes.constData() + offset);
}

RecordingComponent::RecordingComponent()
{
    component.OnError = [this](TBackupFile &, int code, const QString &) { errors << code; };
    component.OnNeedDisk = [this](TBackupFile &, quint16 disk, bool &cont) {
        disks << disk;
        // Each request takes the next queued answer; with none left the answer is true.
        cont = diskAnswers.isEmpty() ? true : diskAnswers.takeFirst();
    };
    component.OnFileRestored = [this](TBackupFile &, const QString &name, QFileDevice &) {
        restoredFiles << name;
    };
}

QList<ChunkRecord> chunkRecords(const QByteArray &v, bool firstVolume)
{
    QList<ChunkRecord> chunks;
    qint64 pos = 0;
    auto next = [&] {
        const qint32 value = int32At(v, pos);
        pos += 4;
        return value;
    };
    auto chunksOfPart = [&] {
        pos += 4; // data mark
        for (qint32 n; (n = next()) != 0;) {
            chunks.append({pos - 4, n});
            // A zero length ends the part; the sign tells stored from compressed, but the payload
            // always takes the absolute value in bytes, and the recorded offset is that of the
            // length field.
            pos += n < 0 ? -qint64(n) : n;
        }
    };
    if (firstVolume) {
        // Skips the title length, the title and two more int32 fields before the first entry;
        // other volumes open with the rest of a part.
        pos += next();
        pos += 8;
    } else {
        chunksOfPart();
    }
    while (pos + 4 <= v.size()) {
        const qint32 nameLength = next();
        if (nameLength == 0)
            break;
        const QByteArray name = v.mid(pos, nameLength);
        pos += nameLength;
        if (name.startsWith("NEXT:DISK"))
            break;
        pos += 4; // date
        chunksOfPart();
    }
    return chunks;
}

QString pythonTool()
{
    return QStringLiteral(BCK_FORMAT_PY);
}

QByteArray runPythonTool(const QStringList &args, int *exitCode)
{
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList{pythonTool()} + args);
    p.waitForFinished(120000);
    const QByteArray out = p.readAllStandardOutput();
    // With exitCode given the caller judges the status; otherwise a non-zero exit is a non-fatal
    // failure carrying stderr.
    if (exitCode)
        *exitCode = p.exitCode();
    else
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return out;
}

} // namespace testsupport
