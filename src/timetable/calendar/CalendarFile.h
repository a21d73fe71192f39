#pragma once
// A trainer's calendar file as this program wrote it, read back so that a
// new export can keep the events outside its own period. Only files that
// carry this program's PRODID are read: any other file, or one that does
// not read as a calendar, is left alone and the export refused.

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

namespace timetable {

// An event of a file written before, kept as it was: its content lines
// (unfolded), from BEGIN:VEVENT to END:VEVENT, and when it starts (the
// local date and time of its DTSTART).
struct StoredEvent {
    QDate date;
    QTime start;
    QStringList lines;
};

// The content lines of an iCalendar text, unfolded (a line that begins
// with a blank or a tab continues the one before), without line ends.
QStringList unfoldedLines(const QByteArray &bytes);

// The events of a calendar this program wrote; none when the text is not
// one (another PRODID, no calendar, an event without a readable start).
std::optional<std::vector<StoredEvent>> readOwnCalendar(const QByteArray &bytes);

// Whether two calendar texts hold the same things, whatever the moment of
// their export (their DTSTAMP lines).
bool sameCalendar(const QByteArray &a, const QByteArray &b);

} // namespace timetable
