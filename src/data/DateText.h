#pragma once
// Dates move through the program as text dd/mm/yyyy, as the masked fields
// show them; "  /  /    " is the empty field.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

inline const QString kEmptyDate = QStringLiteral("  /  /    ");

// True for the empty mask or the empty text.
bool isEmptyDate(const QString &text);
// The date of a dd/mm/yyyy text; an invalid QDate when the text is not a real date.
QDate parseDate(const QString &text);
// dd/mm/yyyy of a date; the empty mask for an invalid date.
QString dateText(const QDate &date);
// The value to bind for a date field: a QDate, or null for the empty mask.
QVariant dateParam(const QString &text);

// The date as an SQL literal 'mm/dd/yyyy', or the text null for an empty
// field. Characters are moved by position.
QString data_sql(const QString &date);

// Every single quote doubled; a null value gives the empty text.
QString raddoppia_apici(const QVariant &value);

// The Italian lower-case weekday names, Monday first ("lunedì" … "domenica").
const QStringList &giorni_settimana();
// Italian lower-case weekday name ("lunedì" … "domenica").
QString giorno_settimana(const QDate &date);
