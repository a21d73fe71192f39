/*
 * Reads one cell of the copied rows; an unknown field or an out-of-range row gives an empty
 * QVariant.
 */
#include "OrarioRows.h"

namespace timetable {

QVariant OrarioRows::value(int row, const QString &field) const
{
    const int column = m_rows.columnIndex(field);
    if (column < 0 || row < 0 || row >= m_rows.rowCount())
        return {};
    return m_rows.value(row, column);
}

} // namespace timetable
