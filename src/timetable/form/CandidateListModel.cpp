/*
 * Wraps a Dataset as a table model that adds grey text and a reasons column, but only while the
 * dataset shows the listing that expect named. On each reset of the dataset it records the shown
 * query text. judged() compares that text with the expected one, and verdicts are found by the
 * row's id.
 */
#include "CandidateListModel.h"

#include "Dataset.h"

#include <QColor>

namespace {

const QString kReasonsTitle = QStringLiteral("Motivo");
const QColor kExcludedText(0x80, 0x80, 0x80);

} // namespace

CandidateListModel::CandidateListModel(Dataset &list, QObject *parent) : QAbstractTableModel(parent), m_list(list)
{
    // Forwarding both the begin and the end of the dataset's reset keeps views in step, since the
    // column count may change with it.
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, &CandidateListModel::beginResetModel);
    connect(&list, &QAbstractItemModel::modelReset, this, &CandidateListModel::listReopened);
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

// This takes effect at the next reset whose query text is sql; nothing is reset here.
void CandidateListModel::expect(const QString &sql, timetable::Verdicts verdicts)
{
    m_expectedSql = sql;
    m_verdicts = std::move(verdicts);
}

const timetable::Verdict *CandidateListModel::verdictOf(int row) const
{
    // There is no verdict without a judged listing, a row in range and an id field. Ids missing
    // from the verdicts also give null.
    if (!judged() || row < 0 || row >= m_list.recordCount() || !m_list.hasField(QStringLiteral("id")))
        return nullptr;
    const auto found = m_verdicts.constFind(m_list.rows().value(row, QStringLiteral("id")).toLongLong());
    return found == m_verdicts.constEnd() ? nullptr : &*found;
}

int CandidateListModel::rowCount(const QModelIndex &parent) const
{
    return m_list.rowCount(parent);
}

int CandidateListModel::columnCount(const QModelIndex &parent) const
{
    const int own = m_list.columnCount(parent);
    return own > 0 && judged() ? own + 1 : own;
}

QVariant CandidateListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int own = m_list.columnCount();
    const timetable::Verdict *verdict = verdictOf(index.row());
    if (role == Qt::ForegroundRole)
        return verdict && verdict->excluded ? QVariant(kExcludedText) : QVariant();
    if (index.column() < own)
        return m_list.data(m_list.index(index.row(), index.column()), role);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return verdict ? verdict->reasons.join(QStringLiteral("; ")) : QString();
    return {};
}

QVariant CandidateListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The reasons column is the one after the dataset's own columns; every other header comes from
    // the dataset.
    if (orientation == Qt::Horizontal && section == m_list.columnCount() && role == Qt::DisplayRole)
        return kReasonsTitle;
    return m_list.headerData(section, orientation, role);
}
