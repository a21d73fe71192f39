#include "PrintHeadings.h"

#include "DateText.h"
#include "HeadingText.h"

#include <QStringList>

namespace timetable {

namespace {

struct HeadingColumns {
    const char *name, *sigla, *place, *province, *address, *phone, *fax, *email, *site;
};

QString heading(const fb::Rows &rows, int row, const HeadingColumns &c)
{
    auto value = [&](const char *column) { return rows.value(row, QLatin1String(column)); };
    QString name = fieldText(value(c.name));
    if (const QString sigla = fieldText(value(c.sigla)); !sigla.isEmpty())
        name += QStringLiteral(" \"") + sigla + QLatin1Char('"');
    appendField(name, QStringLiteral("  -  "), QString(), placeText(value(c.place), value(c.province)));
    QString address = fieldText(value(c.address));
    appendField(address, QStringLiteral(" - "), QStringLiteral("Tel. "), value(c.phone));
    appendField(address, QStringLiteral("  -  "), QStringLiteral("Fax "), value(c.fax));
    QString contacts;
    appendField(contacts, QString(), QStringLiteral("E-Mail "), value(c.email));
    appendField(contacts, QStringLiteral(" - "), QStringLiteral("Sito "), value(c.site));
    QStringList lines{name, address, contacts};
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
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
