#pragma once
// What the page "Stampe" hands to the timetable prints besides the selected
// days: the headings, the logos, the note, the filter line and the page
// breaks. A plain value: the page fills it from its fields, the prints read
// it (also from the command line, without a page).

#include "TimetableDay.h"

#include <QImage>
#include <QString>

namespace timetable {

enum class PrintFormat { A4, A3 };

// The caption of the note at the foot of every timetable print.
inline const QString kNoteCaption = QStringLiteral("NOTE:");

struct TimetablePrintSettings {
    // The main heading (the organisation's or the chosen agency's) and the
    // secondary heading (empty: none, the main heading spans the box).
    QString heading;
    QString secondaryHeading;
    // Logos to print (null image: none).
    QImage logo1, logo2;
    // "Orario dal … al … del corso: … del Docente: …", or empty when no
    // filter is set (the line is not printed then).
    QString filterLine;
    // The note printed at the foot of every page.
    QString note;
    // A new page at each change of ISO calendar week.
    bool pagePerWeek = true;
    // Rows ordered by course: a new page at each course ("S"), or the
    // background alternating white / light grey from course to course ("N").
    enum class CourseBreak { None, NewPage, Shading };
    CourseBreak courseBreak = CourseBreak::None;
    // "Vedere solo questo formatore": with a trainer filter, only the slots
    // where that person has the role of their figure show.
    enum class Role { None, Teacher, Tutor, CoTeacher };
    Role onlyRole = Role::None;
    Id onlyPerson;
};

} // namespace timetable
