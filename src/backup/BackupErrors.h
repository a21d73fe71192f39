#pragma once
// Error codes of the archive component, their Italian texts, and the error
// that a restore raises to its caller when the archive itself is unusable.

#include <QString>
#include <stdexcept>

enum TBackupErrorCode : int {
    beNone = 0,
    beReadFile = 1,         // a file cannot be read (backup) or created/decoded (restore)
    beRewriteFile = 2,      // reserved
    beReadArchive = 3,      // the archive's own structure cannot be read
    beWriteArchive = 4,     // the archive cannot be created or written
    beInvalidArchive = 5,   // reserved; the same text is raised for a wrong data mark
    beCompression = 6,      // compression or decompression fails
    beFileIdList = 7        // the file-identity list cannot be saved
};

// The text of an error code; empty for 0 and unknown codes.
QString backupErrorText(int code);

// Raised by Restore (and List) when the archive header cannot be read
// ("Impossibile leggere archivio") or a data mark is wrong
// ("Tipo di archivio invalido").
class BackupArchiveError : public std::runtime_error {
public:
    explicit BackupArchiveError(int code);
    int code() const { return errorCode; }
    QString text() const { return backupErrorText(errorCode); }

private:
    int errorCode;
};
