#include "PrintHeadings.h"

#include "DateText.h"

namespace timetable {

namespace {

struct HeadingColumns {
    const char *name, *sigla, *place, *province, *address, *phone, *fax, *email, *site;
};

QString heading(const fb::Rows &rows, int row, const HeadingColumns &c)
{
    auto value = [&](const char *column) { return rows.value(row, QLatin1String(column)); };
    auto text = [&](const char *column) { return value(column).toString().trimmed(); };
    QString h = text(c.name);
    if (!text(c.sigla).isEmpty())
        h += QStringLiteral(" \"") + text(c.sigla) + QLatin1Char('"');
    h += QStringLiteral("  -  ") + text(c.place) + QStringLiteral(" (") + text(c.province) + QLatin1Char(')');
    h += QLatin1Char('\n') + text(c.address);
    if (!value(c.phone).isNull())
        h += QStringLiteral(" - Tel. ") + text(c.phone);
    if (!value(c.fax).isNull())
        h += QStringLiteral("  -  Fax ") + text(c.fax);
    if (!value(c.email).isNull())
        h += QStringLiteral("\nE-Mail ") + text(c.email);
    if (!value(c.site).isNull())
        h += QStringLiteral(" - Sito ") + text(c.site);
    return h;
}

} // namespace

QString organisationHeading(const fb::Rows &organisation, int row)
{
    if (row < 0 || row >= organisation.rowCount())
        return {};
    return heading(organisation, row, {"denom", "sigla", "local", "pr", "indir", "tel", "fax", "email", "sito"});
}

QString agencyHeading(const fb::Rows &agencies, int row)
{
    if (row < 0 || row >= agencies.rowCount())
        return {};
    return heading(agencies, row,
                   {"Denominazione", "sigla", "Localita", "pr", "Indirizzo", "Telefono", "fax", "email", "sito"});
}

QString filterLine(const FilterLineParts &parts)
{
    QString line;
    if (!isEmptyDate(parts.dal))
        line += QStringLiteral(" dal ") + parts.dal + QStringLiteral(" al ") + parts.al;
    if (!parts.course.isEmpty())
        line += QStringLiteral(" del corso: ") + parts.course.toUpper();
    if (!parts.trainer.isEmpty())
        line += QStringLiteral(" del ") + parts.figura + QStringLiteral(": ") + parts.trainer.toUpper();
    if (!parts.room.isEmpty())
        line += QStringLiteral(" della struttura/aula: ") + parts.room.toUpper();
    return line.isEmpty() ? QString() : QStringLiteral("Orario") + line;
}

} // namespace timetable
