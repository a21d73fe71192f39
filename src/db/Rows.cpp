/*
 * Finds result columns by name, ignoring case, and reads values by column name, throwing fb::Error
 * when no column matches.
 */
#include "Rows.h"

#include "FbError.h"

namespace fb {

Rows::Rows(QStringList columns, QList<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

int Rows::columnIndex(const QString &name) const
{
    // A linear scan: with duplicate aliases the first match wins.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const QVariant &Rows::value(int row, const QString &column) const
{
    const int index = columnIndex(column);
    if (index < 0)
        throw Error(QStringLiteral("Campo %1 non trovato").arg(column));
    return value(row, index);
}

} // namespace fb
