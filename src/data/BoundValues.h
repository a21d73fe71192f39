#pragma once
// The bound values of a list in SQL: "col in (?, ?, ?)" with the values
// beside it, never spliced into the text.

#include <QList>
#include <QString>
#include <QVariantList>

// "?, ?, ?" for n values.
QString boundMarks(qsizetype n);
// The ids as the values bound to those marks.
QVariantList boundIds(const QList<qint64> &ids);
