#pragma once
// The texts at the top of a printed timetable: the main heading (the
// organisation's or an agency's details) and the line that says which
// filters chose the days.

#include "Rows.h"

#include <QString>

namespace timetable {

// The organisation's heading from its row (columns denom, sigla, local,
// pr, indir, tel, fax, email, sito): name, "sigla" in quotes, place and
// province; address, phone, fax; e-mail and site. A field without a value
// (null or blank) is left out with its label; so is a line left empty.
// (The timetable layout of the one heading builder, HeadingText.h.)
QString organisationHeading(const fb::Rows &organisation, int row = 0);
// The same recipe on an agency of the agencies list (columns
// Denominazione, sigla, Localita, pr, Indirizzo, Telefono, fax, email, sito).
QString agencyHeading(const fb::Rows &agencies, int row);

// What the filters of a print chose, as the user sees them (empty texts
// and the empty date mask: not chosen).
struct FilterLineParts {
    QString dal, al;  // dd/mm/yyyy
    QString course;   // the course's code
    QString figura;   // the picked trainer's figure
    QString trainer;  // the trainer as shown in the filter
    QString room;     // the room as shown in the filter
};

// "Orario dal … al … del corso: CODE del <figura>: NAME della
// struttura/aula: ROOM", codes and names in capitals; empty when no
// filter is set (the line is not printed then).
QString filterLine(const FilterLineParts &parts);

} // namespace timetable
