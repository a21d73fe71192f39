/*
 * A table model that passes through the rows, columns and data of the grid's usual model. For a
 * listing it has verdicts for, it greys excluded rows and adds a reasons column. expect records
 * the query text and verdicts before the dataset reopens. The source's reset is bracketed so this
 * model resets with it: beginResetModel runs on the about-to-reset signal, and listReopened reads
 * the dataset's new query text before ending the reset. Verdicts apply only while that text equals
 * the expected one, and each row's verdict is found by its "id" field.
 */
#include "CandidateListModel.h"

#include "Dataset.h"

#include <QColor>

#include <algorithm>

namespace {

const QString kReasonsTitle = QStringLiteral("Motivo");
const QColor kExcludedText(0x80, 0x80, 0x80);

} // namespace

CandidateListModel::CandidateListModel(QAbstractItemModel &shown, Dataset &list, QObject *parent)
    : QAbstractTableModel(parent), m_source(shown), m_list(list)
{
    connect(&shown, &QAbstractItemModel::modelAboutToBeReset, this, &CandidateListModel::beginResetModel);
    connect(&shown, &QAbstractItemModel::modelReset, this, &CandidateListModel::listReopened);
    // Source changes map to the same rows and columns. The reasons column is never reported as
    // changed.
    connect(&shown, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                emit dataChanged(index(from.row(), from.column()), index(to.row(), to.column()), roles);
            });
    // A dataset that is already open counts as shown, so verdicts can apply without waiting for a
    // reset.
    if (list.isActive())
        m_shownSql = list.sql();
}

void CandidateListModel::listReopened()
{
    if (m_list.isActive())
        m_shownSql = m_list.sql();
    else
        m_shownSql.reset();
    endResetModel();
}

void CandidateListModel::expect(const QString &sql, timetable::Verdicts verdicts, bool onlyWithReasons)
{
    m_expectedSql = sql;
    m_verdicts = std::move(verdicts);
    // The decision is made once, here. With onlyWithReasons and every reasons list empty, the
    // column stays hidden.
    m_reasonsShown = !onlyWithReasons || std::any_of(m_verdicts.cbegin(), m_verdicts.cend(), [](const auto &v) {
                         return !v.reasons.isEmpty();
                     });
}

const timetable::Verdict *CandidateListModel::verdictOf(int row) const
{
    if (!judged() || row < 0 || row >= m_list.recordCount() || !m_list.hasField(QStringLiteral("id")))
        return nullptr;
    // A row past the dataset's records, or a dataset without an "id" field, gets no verdict.
    const auto found = m_verdicts.constFind(m_list.rows().value(row, QStringLiteral("id")).toLongLong());
    return found == m_verdicts.constEnd() ? nullptr : &*found;
}

int CandidateListModel::reasonsColumn() const
{
    // The column is appended after the source's last one. With 5 source columns it is column 5,
    // and columnCount gives 6.
    const int own = m_source.columnCount();
    return own > 0 && judged() && m_reasonsShown ? own : -1;
}

int CandidateListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_source.rowCount();
}

int CandidateListModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return reasonsColumn() >= 0 ? reasonsColumn() + 1 : m_source.columnCount();
}

QVariant CandidateListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const timetable::Verdict *verdict = verdictOf(index.row());
    // An excluded row is grey in every column, Motivo included.
    if (role == Qt::ForegroundRole && verdict && verdict->excluded)
        return kExcludedText;
    // Because reasonsColumn is -1 when unused, every valid column is then forwarded.
    if (index.column() != reasonsColumn())
        return m_source.index(index.row(), index.column()).data(role);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return verdict ? verdict->reasons.join(QStringLiteral("; ")) : QString();
    // The whole list of reasons, one per line, when the column is too narrow.
    if (role == Qt::ToolTipRole && verdict && !verdict->reasons.isEmpty())
        return verdict->reasons.join(QLatin1Char('\n'));
    return {};
}

QVariant CandidateListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the new column's horizontal title is overridden. Everything else, including
    // out-of-range sections, goes to the source.
    if (orientation == Qt::Horizontal && section == reasonsColumn() && role == Qt::DisplayRole)
        return kReasonsTitle;
    return m_source.headerData(section, orientation, role);
}
