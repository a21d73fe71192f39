#pragma once
// Small helpers shared by the archive tests: a scratch folder, file contents
// shaped like real data, and a component that reports into lists instead of
// dialogs.

#include "TBackupFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// Compressible text mixed with incompressible stretches, reproducible.
QByteArray sampleData(qint64 size, quint32 seed = 1);
// Bytes that zlib cannot shrink.
QByteArray randomData(qint64 size, quint32 seed = 7);

void writeFile(const QString &path, const QByteArray &data);
QByteArray readFile(const QString &path);

// The int32 at `offset` of `bytes`.
qint32 int32At(const QByteArray &bytes, qint64 offset);

// A component with every event recorded and no dialogs.
struct RecordingComponent {
    RecordingComponent();
    TBackupFile component;
    QList<int> errors;
    QList<int> disks;
    QStringList restoredFiles;
    // Answers for OnNeedDisk, in order; true when none is left.
    QList<bool> diskAnswers;
};

// The chunk records of one archive volume, as (offset, length) pairs, found
// by walking its structure; the first volume has the header.
struct ChunkRecord {
    qint64 offset;
    qint32 length;
};
QList<ChunkRecord> chunkRecords(const QByteArray &volume, bool firstVolume);

// The path of bck_format.py, and running it.
QString pythonTool();
// Runs python3 bck_format.py with `args`; returns stdout, fails the test on a
// non-zero exit.
QByteArray runPythonTool(const QStringList &args, int *exitCode = nullptr);

} // namespace testsupport
