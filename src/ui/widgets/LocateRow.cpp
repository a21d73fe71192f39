/*
 * Scans the rows in order and moves the list to the first row whose shown text equals every given
 * text, in any letter case.
 */
#include "LocateRow.h"

#include "Dataset.h"

bool locateRow(Dataset &list, const QList<QPair<QString, QString>> &columnTexts)
{
    const fb::Rows &rows = list.rows();
    for (int r = 0; r < rows.rowCount(); ++r) {
        bool match = true;
        for (const auto &[column, text] : columnTexts) {
            const int c = rows.columnIndex(column);
            // A column that is not in the list fails every row. An empty list of pairs matches the
            // first row.
            if (c < 0 || Dataset::displayText(rows.value(r, c)).compare(text, Qt::CaseInsensitive) != 0) {
                match = false;
                break;
            }
        }
        if (match) {
            list.setCurrentRow(r);
            return true;
        }
    }
    return false;
}
