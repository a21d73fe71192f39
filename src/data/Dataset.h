#pragma once
// A read-only list: a query text with its parameters, its fully fetched rows
// and a current row. It is also the table model of the grid that shows it:
// the column titles are the query's aliases, dates shown as dd/mm/yyyy.

#include "Rows.h"

#include <QAbstractTableModel>
#include <QVariantList>

namespace fb {
class Transaction;
}

class Dataset : public QAbstractTableModel {
    Q_OBJECT
public:
    Dataset(const QString &name, fb::Transaction &transaction, QObject *parent = nullptr);

    // The text and parameters used by the next open().
    void setSql(const QString &sql, const QVariantList &params = {});
    const QString &sql() const { return m_sql; }

    // Runs the query and fetches every row; the current row is the first.
    // Throws fb::Error; the dataset is then closed.
    void open();
    void close();
    // close(), setSql(), open() in one call.
    void reopen(const QString &sql, const QVariantList &params = {});
    bool isActive() const { return m_active; }

    int recordCount() const { return m_rows.rowCount(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const fb::Rows &rows() const { return m_rows; }
    bool hasField(const QString &column) const { return m_rows.hasColumn(column); }
    int fieldCount() const { return m_rows.columnCount(); }

    // Current row: -1 when the dataset is empty or closed.
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_current < 0 || m_current >= recordCount() - 1; }

    // Moves to the first row whose column equals value; false (and no move)
    // when none does.
    bool locate(const QString &column, const QVariant &value, bool caseInsensitive = false);

    // Field of the current row: invalid for null. Throws fb::Error when the
    // column does not exist or there is no current row.
    QVariant field(const QString &column) const;
    // The field as shown: empty for null, dates as dd/mm/yyyy.
    QString text(const QString &column) const;

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString displayText(const QVariant &value);
    // The title of a column as shown (the alias as the query writes it).
    QString columnTitle(int column) const { return m_titles.value(column); }

signals:
    void currentRowChanged(int row);

private:
    fb::Transaction &m_tr;
    QString m_sql;
    QVariantList m_params;
    fb::Rows m_rows;
    QStringList m_titles;
    int m_current = -1;
    bool m_active = false;
};
