#pragma once
// Headings made of a record's fields (the organisation's, an agency's): a
// field without a value, null or only blanks, is left out together with
// its label and its separator, so no "Fax" prints without a number.

#include <QString>
#include <QVariant>

// The trimmed text of a value; empty for null.
QString fieldText(const QVariant &value);

// Appends to line the separator, the label and the value's text; without
// the separator while the line is still empty; nothing at all when the
// value has no text.
void appendField(QString &line, const QString &separator, const QString &label, const QVariant &value);

// "Place (PR)", either part alone when the other has no text.
QString placeText(const QVariant &place, const QVariant &province);
