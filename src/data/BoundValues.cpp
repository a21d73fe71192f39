/*
 * Builds the placeholder text and its matching values for an SQL "in" list; n of 0 gives an empty
 * string.
 */
#include "BoundValues.h"

#include <QStringList>

QString boundMarks(qsizetype n)
{
    return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", "));
}

QVariantList boundIds(const QList<qint64> &ids)
{
    QVariantList values;
    for (qint64 id : ids)
        values << id;
    return values;
}
