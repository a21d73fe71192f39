/*
 * A read-only table model over rows fetched whole by an SQL text with bound parameters. setSql
 * stores the query; open runs it in its own transaction, commits at once, and keeps the rows with
 * titles from columnTitles. A current row, moved by the navigation methods and locate, backs field
 * and text, and each change of it emits currentRowChanged. close and reopen reset the model.
 */
#include "Dataset.h"

#include "BusyIndicator.h"
#include "ColumnTitles.h"
#include "Execute.h"
#include "FbError.h"
#include "Transaction.h"

#include <QDate>
#include <QDateTime>

// The transaction is held by reference and must outlive the dataset.
Dataset::Dataset(const QString &name, fb::Transaction &transaction, QObject *parent)
    : QAbstractTableModel(parent), m_tr(transaction)
{
    setObjectName(name);
}

void Dataset::setSql(const QString &sql, const QVariantList &params)
{
    m_sql = sql;
    m_params = params;
}

void Dataset::open()
{
    BusyIndicator busy;
    // The reset starts before the fetch, so on failure the model ends it empty and inactive with
    // no current row.
    beginResetModel();
    m_rows = fb::Rows();
    m_current = -1;
    m_active = false;
    try {
        m_tr.start();
        fb::Result r = fb::execute(m_tr, m_sql, m_params);
        // Rows are fetched whole: the list transaction need not stay open
        // and hold the tables it read.
        m_tr.commit();
        m_rows = std::move(r.rows);
        m_titles = columnTitles(m_sql, m_rows.columns());
        m_active = true;
        // An empty result leaves no current row (-1).
        m_current = m_rows.isEmpty() ? -1 : 0;
    } catch (...) {
        try {
            // A failing rollback is swallowed so that the query's own error is the one rethrown.
            m_tr.rollback();
        } catch (...) {
        }
        endResetModel();
        emit currentRowChanged(m_current);
        throw;
    }
    endResetModel();
    emit currentRowChanged(m_current);
}

void Dataset::reopen(const QString &sql, const QVariantList &params)
{
    close();
    setSql(sql, params);
    open();
}

void Dataset::close()
{
    // With nothing to clear, no reset or signal is sent.
    if (!m_active && m_rows.columnCount() == 0)
        return;
    beginResetModel();
    m_rows = fb::Rows();
    m_titles.clear();
    m_current = -1;
    m_active = false;
    endResetModel();
    emit currentRowChanged(m_current);
}

void Dataset::setCurrentRow(int row)
{
    // Out-of-range or unchanged rows are ignored without a signal, so next() after the last row
    // and prior() before the first do nothing.
    if (row < 0 || row >= recordCount() || row == m_current)
        return;
    m_current = row;
    emit currentRowChanged(m_current);
}

void Dataset::first()
{
    setCurrentRow(0);
}

void Dataset::last()
{
    // On an empty set this is -1 and is ignored.
    setCurrentRow(recordCount() - 1);
}

void Dataset::next()
{
    setCurrentRow(m_current + 1);
}

void Dataset::prior()
{
    setCurrentRow(m_current - 1);
}

bool Dataset::locate(const QString &column, const QVariant &value, bool caseInsensitive)
{
    const int c = m_rows.columnIndex(column);
    if (c < 0)
        throw fb::Error(QStringLiteral("Campo %1 non trovato").arg(column));
    for (int r = 0; r < recordCount(); ++r) {
        const QVariant &v = m_rows.value(r, c);
        bool same;
        // Two nulls match; a null against a value does not.
        if (v.isNull() || value.isNull())
            same = v.isNull() && value.isNull();
        else if (v.typeId() == QMetaType::QString || value.typeId() == QMetaType::QString)
            same = v.toString().compare(value.toString(),
                                        caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
        else if (v.typeId() == QMetaType::LongLong)
            same = v.toLongLong() == value.toLongLong();
        else
            same = v == value;
        // The first matching row becomes current; without a match the current row stays.
        if (same) {
            setCurrentRow(r);
            return true;
        }
    }
    return false;
}

QVariant Dataset::field(const QString &column) const
{
    // Precondition: a current row; otherwise fb::Error naming the dataset.
    if (m_current < 0)
        throw fb::Error(QStringLiteral("Nessun record corrente (%1)").arg(objectName()));
    return m_rows.value(m_current, column);
}

QString Dataset::text(const QString &column) const
{
    return displayText(field(column));
}

QString Dataset::displayText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        // Dates and timestamps show day first, with four-digit years.
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    default:
        // A stored line break (CR LF, as the timetable's cells have) shows as one.
        return value.toString().replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
}

int Dataset::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : recordCount();
}

int Dataset::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.columnCount();
}

QVariant Dataset::data(const QModelIndex &index, int role) const
{
    // Indexes beyond the rows or columns give an empty value.
    if (!index.isValid() || index.row() >= recordCount() || index.column() >= m_rows.columnCount())
        return {};
    const QVariant &v = m_rows.value(index.row(), index.column());
    // The display role gets formatted text, while the edit role gets the stored value as is.
    if (role == Qt::DisplayRole)
        return displayText(v);
    if (role == Qt::EditRole)
        return v;
    return {};
}

QVariant Dataset::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < m_rows.columnCount())
        return m_titles.value(section);
    if (orientation == Qt::Vertical)
        return section + 1;
    return {};
}
