#pragma once
// The trainers' calendar files: one iCalendar file per trainer in a folder,
// "<surname>_<name>_<id>.ics", each written beside under another name and
// renamed once complete, so a calendar program never reads half a file.
// Every trainer gets a file, empty when they have no lesson in the period,
// so a lesson removed since the last export leaves their calendar too.

#include "TimetableDay.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class Tdm;

namespace timetable {

struct CalendarRequest {
    QString folder;
    QDate dal, al;     // an invalid date leaves that side open
    Id trainer;        // none: every trainer
    QDateTime stamp;   // the moment of the export; invalid: now
};

struct CalendarOutcome {
    // Why nothing (or not everything) was written; empty on success.
    QString error;
    QStringList files; // the paths written
    QStringList skipped; // lesson hours left out (slot time not readable)
};

// The file name of a trainer's calendar, with no path separator nor
// control character in it.
QString calendarFileName(const QString &cognome, const QString &nome, qint64 id);

// Reads the lessons and writes the files; throws fb::Error when the
// database cannot be read (nothing is written then).
CalendarOutcome exportCalendars(Tdm &module, const CalendarRequest &request);

} // namespace timetable
