#pragma once
// A file written by a restore: the data goes to a temporary file beside the
// target, which takes the target's place with a rename only when complete.
// Until then the target is untouched; an unfinished file is removed. The
// new file keeps the permissions of the file it replaces (new files get the
// usual ones); a symbolic link is followed, as writing through it would.
//
// No explicit sync to disk: as with a plain write, the data reaches the disk
// when the system flushes it (an owner that needs it durable at once syncs
// the open file in OnFileRestored).

#include <QString>
#include <QTemporaryFile>
#include <memory>

class ReplacingFile {
public:
    explicit ReplacingFile(const QString &target);

    bool open();
    QFileDevice &device() { return *file; }
    // Closes the data and puts it in the target's place.
    bool commit();

private:
    QString finalName;
    std::unique_ptr<QTemporaryFile> file;
};
