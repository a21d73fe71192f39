#pragma once
// What a report prints: rows of named values. The forms adapt their
// datasets to DataSource; RowTable is a plain in-memory table.

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace reports {

class DataSource {
public:
    virtual ~DataSource() = default;
    virtual int rowCount() const = 0;
    // Field names are matched ignoring case.
    virtual bool hasField(const QString &field) const = 0;
    // An invalid QVariant for null.
    virtual QVariant value(int row, const QString &field) const = 0;
};

class RowTable final : public DataSource {
public:
    RowTable() = default;
    RowTable(QStringList columns, QList<QVariantList> rows = {});

    void append(QVariantList row) { m_rows.append(std::move(row)); }

    int rowCount() const override { return int(m_rows.size()); }
    bool hasField(const QString &field) const override;
    QVariant value(int row, const QString &field) const override;

private:
    QStringList m_columns;
    QHash<QString, int> m_index; // lower-cased name → column
    QList<QVariantList> m_rows;
};

// One row of a data source, as callbacks see it. Invalid for bands that
// belong to no row.
class RowRef {
public:
    RowRef() = default;
    RowRef(const DataSource *source, int index) : m_source(source), m_index(index) {}

    bool isValid() const { return m_source && m_index >= 0 && m_index < m_source->rowCount(); }
    int index() const { return m_index; }
    const DataSource *source() const { return m_source; }

    QVariant value(const QString &field) const;
    // The value as printed (see formatValue).
    QString text(const QString &field) const;

private:
    const DataSource *m_source = nullptr;
    int m_index = -1;
};

// Consecutive rows of one source: the rows of a group, of a page, of the
// whole report.
class RowRange {
public:
    RowRange() = default;
    RowRange(const DataSource *source, int first, int count)
        : m_source(source), m_first(first), m_count(count)
    {
    }

    int size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    int first() const { return m_first; }
    RowRef at(int i) const { return RowRef(m_source, m_first + i); }
    // Sum of a numeric field over the rows; nulls count as 0.
    double sum(const QString &field) const;

private:
    const DataSource *m_source = nullptr;
    int m_first = 0;
    int m_count = 0;
};

// How a value prints: null as nothing, dates as dd/MM/yyyy, whole numbers
// without decimals, other numbers with a decimal comma.
QString formatValue(const QVariant &value);

} // namespace reports
