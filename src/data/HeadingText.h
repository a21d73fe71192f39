#pragma once
// Headings made of a record's fields (the organisation's, an agency's): a
// field without a value, null or only blanks, is left out together with
// its label and its separator, so no "Fax" prints without a number.

#include "Rows.h"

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

// The columns of a row that hold a heading's fields; a null column is a
// field the row does not have.
struct HeadingColumns {
    const char *name, *sigla, *place, *province, *vatNumber, *address, *phone, *fax, *email, *site;
};
// The organisation's row (f01ente).
inline constexpr HeadingColumns kOrganisationColumns{"denom", "sigla", "local", "pr",    "piva",
                                                     "indir", "tel",   "fax",   "email", "sito"};

// Where a heading is printed, which decides its fields and lines.
enum class HeadingLayout {
    // The master-data lists: 'name "sigla"  -  place (PR)  -  p.iva …' and,
    // after a CR when it has text, 'address - Tel. … - E-Mail … - Sito …'.
    Lists,
    // The timetable prints: 'name "sigla"  -  place (PR)', 'address -
    // Tel. …  -  Fax …', 'E-Mail … - Sito …', one line each (LF), a line
    // left empty left out.
    Timetable,
};

// The heading of `row` of rows, reading only the columns the layout prints.
QString headingText(const fb::Rows &rows, int row, const HeadingColumns &columns, HeadingLayout layout);
