/*
 * Wraps the distribution list's cell model and rewrites the assigned and remaining hour cells with
 * the unsaved changes of the day on screen, found per row through the row's "id". setChanges
 * stores the map and repaints every cell; data works out the column's direction and the row's
 * change and applies them to the stored value.
 */
#include "UnsavedHours.h"

#include "Dataset.h"

#include <QColor>

namespace {

const QColor kOverPlan(0xC0, 0x00, 0x00);

} // namespace

UnsavedHours::UnsavedHours(Dataset &list, QAbstractItemModel &cells, QObject *parent)
    : QIdentityProxyModel(parent), m_list(list)
{
    setSourceModel(&cells);
}

void UnsavedHours::setChanges(const QMap<qint64, int> &changes)
{
    // An equal map emits nothing, so repeated calls with the same changes do not repaint.
    if (changes == m_changes)
        return;
    m_changes = changes;
    // The whole model is marked changed, since any row's value may move.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int UnsavedHours::direction(int column) const
{
    const fb::Rows &rows = m_list.rows();
    // The column indexes are looked up by name on each call, so they follow the list's current
    // columns.
    if (column == rows.columnIndex(QStringLiteral("ore_assegnate")))
        return 1;
    if (column == rows.columnIndex(QStringLiteral("ore_residue")))
        return -1;
    return 0;
}

int UnsavedHours::changeOfRow(int row) const
{
    // Gives 0 for an empty map, a row outside the list, a list with no "id" field, or an id
    // missing from the map.
    if (m_changes.isEmpty() || row < 0 || row >= m_list.recordCount() || !m_list.hasField(QStringLiteral("id")))
        return 0;
    return m_changes.value(m_list.rows().value(row, QStringLiteral("id")).toLongLong());
}

QVariant UnsavedHours::data(const QModelIndex &index, int role) const
{
    const QVariant stored = QIdentityProxyModel::data(index, role);
    // Columns past the list's own ones are passed through untouched.
    if (!index.isValid() || index.column() >= m_list.columnCount())
        return stored;
    const int towards = direction(index.column());
    const int change = towards == 0 ? 0 : changeOfRow(index.row());
    if (change == 0)
        return stored;
    const QVariant value = m_list.rows().value(index.row(), index.column());
    if (value.isNull() || !value.isValid())
        return stored;
    // Example: remaining 4 with a change of +6 gives 4 - 6 = -2, shown in the over-plan colour;
    // assigned 10 with the same change shows 16.
    const qint64 now = value.toLongLong() + towards * change;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::number(now);
    case Qt::ForegroundRole:
        return towards < 0 && now < 0 ? QVariant(kOverPlan) : stored;
    case Qt::ToolTipRole:
        return QStringLiteral("Comprese le ore di questa giornata, non ancora salvata (registrate: %1)")
            .arg(value.toLongLong());
    default:
        return stored;
    }
}
