#pragma once
// The texts the prints' page keeps in the database: the secondary heading
// in the organisation's row and the stock notes. Each change is written
// in a transaction of its own, whole or not at all; a failure throws
// fb::Error with the server's text.

#include <QString>

class Tdm;

namespace timetable {

// The secondary heading stored, cut to its column's 1000 characters.
void storeSecondaryHeading(Tdm &module, const QString &text);
// The secondary heading emptied.
void eraseSecondaryHeading(Tdm &module);

// A new stock note, cut to its column's 250 characters (the note printed
// may be longer).
void storeStockNote(Tdm &module, const QString &note);

} // namespace timetable
