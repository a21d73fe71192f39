/*
 * Writes a trainer's notes inside the caller's write transaction, after taking the trainer's row.
 */
#include "TrainerNotes.h"

#include "WriteTransaction.h"

bool writeTrainerNotes(WriteTransaction &write, qint64 trainer, const QString &notes)
{
    if (!write.take(QStringLiteral("f07docenti"), trainer))
        return false;
    write.execute(QStringLiteral("UPDATE f07docenti SET note=? WHERE id=?"), {notes, trainer});
    return true;
}
