#include "TypeAhead.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <algorithm>

int typeAheadRow(const QAbstractItemModel &model, const QList<int> &columns, int from, const QString &text)
{
    const int rows = model.rowCount();
    if (rows == 0 || text.isEmpty())
        return -1;
    from = std::clamp(from, 0, rows - 1);
    for (int i = 0; i < rows; ++i) {
        const int row = (from + i) % rows;
        for (int column : columns)
            if (model.index(row, column).data().toString().startsWith(text, Qt::CaseInsensitive))
                return row;
    }
    return -1;
}

int TypeAhead::next(const QAbstractItemModel &model, const QList<int> &columns, int current, const QString &typed)
{
    if (typed.isEmpty())
        return -1;
    if (!m_since.isValid() || m_since.elapsed() > QApplication::keyboardInputInterval())
        m_text.clear();
    m_since.start();
    m_text += typed;
    // A text still being typed may stay on the current row; a new one (or
    // the same letter again) looks from the row after it.
    const bool oneLetterAgain = m_text.size() > 1 && m_text.count(m_text.front()) == m_text.size();
    if (oneLetterAgain)
        return typeAheadRow(model, columns, current + 1, m_text.left(1));
    return typeAheadRow(model, columns, m_text.size() == 1 ? current + 1 : current, m_text);
}
