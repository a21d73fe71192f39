/*
 * Converts dates between the dd/mm/yyyy text of the masked fields, QDate values, bound parameters
 * and SQL literals, and gives Italian weekday names. Each function works on its argument alone,
 * with no shared state.
 */
#include "DateText.h"

#include <QStringList>

bool isEmptyDate(const QString &text)
{
    return text.isEmpty() || text == kEmptyDate || text.trimmed() == QLatin1String("/  /");
}

QDate parseDate(const QString &text)
{
    // Only the exact ten-character shape passes, so a text like "1/2/2026" gives an invalid date.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/')
        return {};
    bool okD, okM, okY;
    const int d = text.mid(0, 2).toInt(&okD);
    const int m = text.mid(3, 2).toInt(&okM);
    const int y = text.mid(6, 4).toInt(&okY);
    if (!okD || !okM || !okY)
        return {};
    // QDate checks the calendar: "31/02/2026" parses to day 31 and month 2, and gives an invalid
    // date.
    return QDate(y, m, d);
}

QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : kEmptyDate;
}

QVariant dateParam(const QString &text)
{
    const QDate d = parseDate(text);
    return d.isValid() ? QVariant(d) : QVariant();
}

QString data_sql(const QString &date)
{
    if (date == kEmptyDate || date.isEmpty())
        return QStringLiteral("null");
    // Day and month swap places by position: "31/12/2026" becomes '12/31/2026'.
    return "'" + date.mid(3, 3) + date.mid(0, 3) + date.mid(6, 4) + "'";
}

QString raddoppia_apici(const QVariant &value)
{
    if (value.isNull())
        return QString();
    QString s = value.toString();
    s.replace('\'', QStringLiteral("''"));
    return s;
}

const QStringList &giorni_settimana()
{
    static const QStringList names = {
        QStringLiteral("lunedì"),  QStringLiteral("martedì"), QStringLiteral("mercoledì"),
        QStringLiteral("giovedì"), QStringLiteral("venerdì"), QStringLiteral("sabato"),
        QStringLiteral("domenica")};
    return names;
}

QString giorno_settimana(const QDate &date)
{
    if (!date.isValid())
        return QString();
    // dayOfWeek runs from 1 (Monday) to 7, so one less indexes the Monday-first list.
    return giorni_settimana().at(date.dayOfWeek() - 1);
}
