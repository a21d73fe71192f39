/*
 * Builds heading text from a row's fields. headingText reads each column through a lambda, fills a
 * title line, an address line and a contacts line with appendField, then joins them in the way the
 * layout sets.
 */
#include "HeadingText.h"

#include <QStringList>

QString fieldText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString().trimmed();
}

void appendField(QString &line, const QString &separator, const QString &label, const QVariant &value)
{
    const QString text = fieldText(value);
    if (text.isEmpty())
        return;
    if (!line.isEmpty())
        line += separator;
    line += label + text;
}

QString placeText(const QVariant &place, const QVariant &province)
{
    QString text = fieldText(place);
    const QString pr = fieldText(province);
    // A province alone gives "(RM)", with no leading blank; both together give "Roma (RM)".
    if (!pr.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char('(') + pr + QLatin1Char(')');
    return text;
}

QString headingText(const fb::Rows &rows, int row, const HeadingColumns &c, HeadingLayout layout)
{
    const bool lists = layout == HeadingLayout::Lists;
    // A null column name gives an invalid QVariant, which fieldText turns into empty text, so that
    // field is skipped with its label.
    auto value = [&](const char *column) { return column ? rows.value(row, QLatin1String(column)) : QVariant(); };

    QString title = fieldText(value(c.name));
    if (const QString sigla = fieldText(value(c.sigla)); !sigla.isEmpty())
        title += QStringLiteral(" \"") + sigla + QLatin1Char('"');
    appendField(title, QStringLiteral("  -  "), QString(), placeText(value(c.place), value(c.province)));
    if (lists)
        appendField(title, QStringLiteral("  -  "), QStringLiteral("p.iva "), value(c.vatNumber));

    QString address = fieldText(value(c.address));
    appendField(address, QStringLiteral(" - "), QStringLiteral("Tel. "), value(c.phone));
    if (!lists)
        appendField(address, QStringLiteral("  -  "), QStringLiteral("Fax "), value(c.fax));

    // The lists go on with the address line; the timetable opens a line.
    QString contacts;
    QString &contactsLine = lists ? address : contacts;
    appendField(contactsLine, QStringLiteral(" - "), QStringLiteral("E-Mail "), value(c.email));
    appendField(contactsLine, QStringLiteral(" - "), QStringLiteral("Sito "), value(c.site));

    if (lists)
        return address.isEmpty() ? title : title + QLatin1Char('\r') + address;
    QStringList lines{title, address, contacts};
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}
