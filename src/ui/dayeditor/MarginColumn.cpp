/*
 * Wraps a Dataset as a table model with one more column, at index m_list.columnCount(). It
 * forwards the list's resets and data changes so views stay in step. show() caches one course's
 * margins for one date in m_shown and repaints only the extra column. marginOfRow finds a row's
 * margin through its "id" field, and data() turns that margin into text, right alignment and a
 * background colour. placeBesideRemaining moves the column, in a view, beside "Ore Residue".
 */
#include "MarginColumn.h"

#include "Dataset.h"
#include "MarginColours.h"

#include <QHeaderView>
#include <QTableView>

using timetable::rules::HoursMargin;

MarginColumn::MarginColumn(Dataset &list, QObject *parent) : QAbstractTableModel(parent), m_list(list)
{
    // Resets are forwarded as they happen, so row and column counts change together with the
    // list's.
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, &MarginColumn::beginResetModel);
    connect(&list, &QAbstractItemModel::modelReset, this, &MarginColumn::endResetModel);
    connect(&list, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                // The list's own columns keep their positions here, so the same row and column
                // numbers address the same cells; the margin column is not part of the range.
                emit dataChanged(index(from.row(), from.column()), index(to.row(), to.column()), roles);
            });
}

void MarginColumn::show(Tdm &dm, qint64 courseId, const QDate &today)
{
    // The same course on the same day reads nothing again; moving to another course, or to a new
    // date, reloads.
    if (m_shown && m_shown->courseId == courseId && m_shown->today == today)
        return;
    m_shown = Shown{courseId, today, timetable::rules::loadHoursMargins(dm, courseId, today)};
    // Only the margin cells are repainted, from row 0 to the last row; an empty list signals
    // nothing.
    if (rowCount() > 0)
        emit dataChanged(index(0, marginColumn()), index(rowCount() - 1, marginColumn()));
}

void MarginColumn::placeBesideRemaining(QTableView *view)
{
    const QAbstractItemModel *model = view->model();
    int margin = -1;
    int remaining = -1;
    // Columns are found by their header text, so both titles must match exactly; if either is
    // missing, nothing moves.
    for (int column = 0; model && column < model->columnCount(); ++column) {
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        if (heading == title())
            margin = column;
        else if (heading == QLatin1String("Ore Residue"))
            remaining = column;
    }
    if (margin < 0 || remaining < 0)
        return;
    QHeaderView *header = view->horizontalHeader();
    const int from = header->visualIndex(margin);
    // Example: margin at visual 10 and Ore Residue at 4 gives 5, just after it; margin at 2 and
    // Ore Residue at 6 gives 6, because taking out position 2 shifts Ore Residue to 5.
    const int beside = header->visualIndex(remaining) + (from > header->visualIndex(remaining) ? 1 : 0);
    header->moveSection(from, beside);
}

void MarginColumn::forget()
{
    m_shown.reset();
}

int MarginColumn::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list.rowCount();
}

int MarginColumn::columnCount(const QModelIndex &parent) const
{
    // A closed list has no columns: no margin column either.
    return parent.isValid() || m_list.columnCount() == 0 ? 0 : m_list.columnCount() + 1;
}

int MarginColumn::marginColumn() const
{
    // One past the list's last column.
    return m_list.columnCount();
}

const HoursMargin *MarginColumn::marginOfRow(int row) const
{
    // With no margins loaded, or a list without an id field, the cell stays blank and uncoloured.
    if (!m_shown || !m_list.hasField(QStringLiteral("id")))
        return nullptr;
    // The margin is looked up by the row's id; a null result leaves the cell blank.
    return m_shown->margins.of(m_list.rows().value(row, QStringLiteral("id")).toLongLong());
}

QVariant MarginColumn::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The list's own columns pass through with every role.
    if (index.column() < marginColumn())
        return m_list.data(m_list.index(index.row(), index.column()), role);
    const HoursMargin *margin = marginOfRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return margin ? margin->text() : QString();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const QColor colour = margin ? timetable::marginColour(margin->level) : QColor();
        // An invalid colour gives an empty value, so the view keeps its usual background.
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    default:
        return {};
    }
}

QVariant MarginColumn::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == marginColumn())
        return role == Qt::DisplayRole ? QVariant(title()) : QVariant();
    return m_list.headerData(section, orientation, role);
}
