/*
 * Holds the component's run state and the helpers that the backup and restore runs call. begin
 * resets the counters before a run, and fail records the first error and stops the run. progress
 * and askForDisk let the owner's events or the dialogs cancel. finish reports the recorded error
 * once, through OnError or an error box.
 */
#include "TBackupFile.h"

#include "ChunkPipeline.h"
#include "DialogService.h"

#include <QCoreApplication>
#include <algorithm>

TBackupFile::TBackupFile(QObject *parent)
    : QObject(parent), threads(ChunkPipeline::defaultThreads())
{
}

TBackupFile::~TBackupFile() = default;

void TBackupFile::setBackupMode(TBackupMode value)
{
    mode = value;
    // Incremental mode turns the archive flag on; switching back to bmAll leaves it on.
    if (value == bmIncremental)
        clearArchiveFlag = true;
}

void TBackupFile::begin()
{
    error = 0;
    continueFlag = true;
    running = true;
    total = 0;
    processed = 0;
    files = 0;
    written = 0;
    current.clear();
    reachedEnd = false;
}

void TBackupFile::finish()
{
    running = false;
    if (error == 0)
        return;
    const QString text = backupErrorText(error);
    if (OnError)
        OnError(*this, error, text);
    else
        dialogs().error(text);
}

void TBackupFile::fail(int code)
{
    // Only the first error is kept, so a later failure cannot hide the cause.
    if (error == 0)
        error = code;
    continueFlag = false;
}

bool TBackupFile::progress(const QString &fileName)
{
    int percent = 100;
    // Processed 150 of a total of 600 gives 25; a zero total reports 100, and the clamp keeps any
    // overshoot within 0..100.
    if (total > 0)
        percent = int(std::clamp<qint64>(processed * 100 / total, 0, 100));
    return progressAt(fileName, percent);
}

bool TBackupFile::progressAt(const QString &fileName, int percent)
{
    if (OnProgress) {
        bool cont = true;
        OnProgress(*this, fileName, percent, cont);
        if (!cont)
            continueFlag = false;
    }
    return continueFlag;
}

bool TBackupFile::askForDisk(int volume)
{
    bool cont = true;
    // Without an OnNeedDisk handler the dialogs service asks; either answer decides whether the
    // run goes on.
    if (OnNeedDisk)
        OnNeedDisk(*this, quint16(volume), cont);
    else
        cont = dialogs().prompt(
            QStringLiteral("Inserire dischetto %1 e cliccare OK per continuare.").arg(volume));
    if (!cont)
        continueFlag = false;
    return cont;
}

void TBackupFile::keepInterfaceAlive()
{
    // Without an application object there are no events to process.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
