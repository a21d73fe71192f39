#pragma once
// A trainer's "Note/Preferenze", kept on the trainer's row (f07docenti)
// and edited from the trainers' calendar page too.

#include <QString>

class WriteTransaction;

// Takes the trainer's row for the rest of the save and writes the notes;
// false, with nothing written, when another workstation holds the row.
// A failing statement throws fb::Error.
bool writeTrainerNotes(WriteTransaction &write, qint64 trainer, const QString &notes);
