/*
 * Maps archive error codes to Italian messages and builds the exception raised with them.
 */
#include "BackupErrors.h"

QString backupErrorText(int code)
{
    switch (code) {
    case beReadFile:
        return QStringLiteral("Impossibile leggere il file");
    case beRewriteFile:
        return QStringLiteral("Riscrittura file fallita");
    case beReadArchive:
        return QStringLiteral("Impossibile leggere archivio");
    case beWriteArchive:
        return QStringLiteral("Impossibile scrivere archivio");
    case beInvalidArchive:
        return QStringLiteral("Tipo di archivio invalido");
    case beCompression:
        return QStringLiteral("Errore di compressione");
    case beFileIdList:
        return QStringLiteral("Impossibile creare file temporaneo per salvare il file IDs");
    // Code 0 and any unlisted number give an empty text.
    default:
        return {};
    }
}

// The message is the code's text converted with toStdString; an unknown code gives an empty
// message while code() still returns the number.
BackupArchiveError::BackupArchiveError(int code)
    : std::runtime_error(backupErrorText(code).toStdString()), errorCode(code)
{
}
