#pragma once
// The printed timetable: one band per saved day, the weekday, the date and
// the course at the left, then the slots (ten on A4, twelve on A3), each
// with its time, subject, unit, teacher, room, tutor and co-teacher, under
// a framed heading (logos, main and secondary heading, "Pag. N di M", the
// filter line) and above the note.
//
// Per day, in order: a new page at each course (CourseBreak::NewPage) and
// at each change of ISO week (pagePerWeek); the background alternating
// white / light grey from course to course (CourseBreak::Shading); every
// slot without a subject blanked, and with onlyRole every slot where that
// person does not have that role.

#include "Report.h"
#include "Rows.h"
#include "TimetablePrintSettings.h"

#include <QColor>
#include <memory>

namespace timetable {

// Names of the bands and items, for callbacks and tests. The slot texts
// are named after their columns ("h3_de_mat"); the white cover of a blanked
// slot is "copri_h3".
namespace orario {
inline const QString pageHeader = QStringLiteral("intestazione");
inline const QString columnTitles = QStringLiteral("titoli_colonne");
inline const QString detail = QStringLiteral("dettaglio");
inline const QString pageFooter = QStringLiteral("piede");
inline const QString pageNumber = QStringLiteral("q_pag");
inline const QString filterLine = QStringLiteral("q_filtri");
inline const QString weekday = QStringLiteral("q_giorno");
inline const QString note = QStringLiteral("q_note");
inline const QColor shadedBackground = QColor(0xE8, 0xE8, 0xE8);
QString cover(int slot);
} // namespace orario

// The timetable of the given days (the columns of the shared timetable
// list, in the order to print) on the chosen sheet. No days still lay out
// as one empty page: the caller shows nothing then.
reports::Report stampaOrario(std::shared_ptr<const reports::DataSource> days,
                             const TimetablePrintSettings &settings, PrintFormat format);
// The same over a copy of rows.
reports::Report stampaOrario(const fb::Rows &days, const TimetablePrintSettings &settings, PrintFormat format);

// Whether any day holds a distribution in slot 11 or 12, which the A4 sheet
// leaves out.
bool usaOre11o12(const fb::Rows &days);

} // namespace timetable
