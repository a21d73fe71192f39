#pragma once
// The trainers' calendar files: one iCalendar file per trainer in a folder,
// "<surname>_<name>_<id>.ics", each written beside under another name and
// renamed once complete, so a calendar program never reads half a file.
//
// An export covers a period and never removes from a file what lies
// outside it: the events of an existing file outside the period are kept
// as they were, those inside are replaced by the lessons saved now (so a
// lesson removed since the last export leaves the calendar). With no date
// the period runs from today to the end of the active courses. Only files
// this program wrote are read; a file there that is not one refuses the
// whole export, so nothing is lost. A trainer with neither lessons in the
// period nor a file gets no file; a file that would not change is left
// as it is.

#include "TimetableDay.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class Tdm;

namespace timetable {

struct CalendarRequest {
    QString folder;
    // Both invalid: from today to the end of the active courses; one
    // invalid: that side open.
    QDate dal, al;
    Id trainer;        // none: every trainer
    QDateTime stamp;   // the moment of the export; invalid: now
    QDate today;       // invalid: the current date
};

struct CalendarOutcome {
    // Why the export stopped (nothing written, or only the files below when
    // a write failed); empty on success.
    QString error;
    QStringList files;     // the paths written
    QStringList unchanged; // files already up to date, left as they were
    QStringList skipped;   // lesson hours left out (slot time not readable)
    QDate dal, al;         // the period covered (invalid: open on that side)
};

// The file name of a trainer's calendar, with no path separator nor
// control character in it.
QString calendarFileName(const QString &cognome, const QString &nome, qint64 id);

// "dal 18/01/2027 al 24/01/2027", "dal 18/01/2027", "fino al 24/01/2027".
QString calendarPeriodText(const QDate &dal, const QDate &al);

// Reads the lessons and the existing files and writes the files; throws
// fb::Error when the database cannot be read (nothing is written then).
CalendarOutcome exportCalendars(Tdm &module, const CalendarRequest &request);

} // namespace timetable
