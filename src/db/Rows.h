#pragma once
// A fully fetched query result: column names (the query's aliases) and rows
// of QVariant values (null → invalid QVariant, DATE → QDate, integers →
// qint64, CHAR text without its trailing blanks).

#include <QList>
#include <QStringList>
#include <QVariant>

namespace fb {

class Rows {
public:
    Rows() = default;
    Rows(QStringList columns, QList<QVariantList> rows);

    const QStringList &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    // Index of a column by name, ignoring case; -1 when there is none.
    int columnIndex(const QString &name) const;
    bool hasColumn(const QString &name) const { return columnIndex(name) >= 0; }

    const QVariantList &row(int index) const { return m_rows.at(index); }
    const QVariant &value(int row, int column) const { return m_rows.at(row).at(column); }
    // Throws fb::Error when the column does not exist.
    const QVariant &value(int row, const QString &column) const;

    void append(QVariantList row) { m_rows.append(std::move(row)); }

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
};

} // namespace fb
