#pragma once
// Typing in a list to find a row: the letters typed in quick succession
// make one text, and the list moves to the first row, from the current one
// on and round again from the top, whose text in one of the chosen
// columns begins with it (ignoring case). The same letter typed again
// moves on to the next row that begins with it.

#include <QElapsedTimer>
#include <QList>
#include <QString>

class QAbstractItemModel;

// The first row from `from` (wrapping) whose display text in one of the
// columns begins with `text`, ignoring case; -1 when none does.
int typeAheadRow(const QAbstractItemModel &model, const QList<int> &columns, int from, const QString &text);

class TypeAhead {
public:
    // The row to show after the user typed `typed` with `current` the
    // current row (-1: none); -1 when no row matches.
    int next(const QAbstractItemModel &model, const QList<int> &columns, int current, const QString &typed);

private:
    QString m_text;
    QElapsedTimer m_since;
};
