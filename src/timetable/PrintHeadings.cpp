/*
 * Builds the print headings with the shared headingText builder in its timetable layout, using
 * either the organisation's columns or the agency columns given here. It also builds the line that
 * names the chosen filters.
 */
#include "PrintHeadings.h"

#include "DateText.h"
#include "HeadingText.h"

namespace timetable {

QString organisationHeading(const fb::Rows &organisation, int row)
{
    // An out-of-range row, such as row 0 of an empty list, gives an empty heading.
    if (row < 0 || row >= organisation.rowCount())
        return {};
    return headingText(organisation, row, kOrganisationColumns, HeadingLayout::Timetable);
}

QString agencyHeading(const fb::Rows &agencies, int row)
{
    if (row < 0 || row >= agencies.rowCount())
        return {};
    static constexpr HeadingColumns agency{"Denominazione", "sigla", "Localita", "pr",    nullptr,
                                           "Indirizzo",     "Telefono", "fax",   "email", "sito"};
    return headingText(agencies, row, agency, HeadingLayout::Timetable);
}

QString filterLine(const FilterLineParts &parts)
{
    QString line;
    // The dates enter only as a pair, and only dal is checked for emptiness.
    if (!isEmptyDate(parts.dal))
        line += QStringLiteral(" dal ") + parts.dal + QStringLiteral(" al ") + parts.al;
    if (!parts.course.isEmpty())
        line += QStringLiteral(" del corso: ") + parts.course.toUpper();
    if (!parts.trainer.isEmpty())
        line += QStringLiteral(" del ") + parts.figura + QStringLiteral(": ") + parts.trainer.toUpper();
    if (!parts.room.isEmpty())
        line += QStringLiteral(" della struttura/aula: ") + parts.room.toUpper();
    // Each part starts with a space, so the result reads, for example, "Orario del corso: OSS-1".
    return line.isEmpty() ? QString() : QStringLiteral("Orario") + line;
}

} // namespace timetable
