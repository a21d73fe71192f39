#include "HeadingText.h"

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
    if (!pr.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char('(') + pr + QLatin1Char(')');
    return text;
}
