/*
 * Implements the in-memory table, row and range access, and the text values print as. RowTable
 * indexes its columns by lower-cased name so lookups ignore case, while RowRef and RowRange read
 * through a DataSource pointer and give null for rows outside it.
 */
#include "ReportData.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace reports {

RowTable::RowTable(QStringList columns, QList<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
    // When two names differ only in case, the later column wins the index.
    for (int i = 0; i < m_columns.size(); ++i)
        m_index.insert(m_columns.at(i).toLower(), i);
}

bool RowTable::hasField(const QString &field) const
{
    return m_index.contains(field.toLower());
}

QVariant RowTable::value(int row, const QString &field) const
{
    const int column = m_index.value(field.toLower(), -1);
    // An unknown field or a row out of range gives an invalid QVariant; a row shorter than the
    // columns gives one for its missing values.
    if (column < 0 || row < 0 || row >= m_rows.size())
        return {};
    const QVariantList &values = m_rows.at(row);
    return column < values.size() ? values.at(column) : QVariant();
}

QVariant RowRef::value(const QString &field) const
{
    return isValid() ? m_source->value(m_index, field) : QVariant();
}

QString RowRef::text(const QString &field) const
{
    return formatValue(value(field));
}

double RowRange::sum(const QString &field) const
{
    double total = 0;
    for (int i = 0; i < m_count; ++i) {
        const QVariant v = at(i).value(field);
        if (v.isValid() && !v.isNull())
            total += v.toDouble();
    }
    return total;
}

QString formatValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Whole values print without decimals, so 3.0 prints as "3"; the 1e15 bound keeps the
        // qint64 conversion exact.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        QLocale italian(QLocale::Italian);
        italian.setNumberOptions(QLocale::OmitGroupSeparator);
        // Other values get the shortest digits that read back the same, a decimal comma and no
        // grouping: 1234.5 prints as "1234,5".
        return italian.toString(d, 'f', QLocale::FloatingPointShortest);
    }
    default:
        return value.toString();
    }
}

} // namespace reports
