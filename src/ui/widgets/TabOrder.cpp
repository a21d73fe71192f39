/*
 * Builds a tab order from a grid layout's cell positions rather than from creation order. Items
 * are sorted by column and then by row, each item gives its focusable widgets, and chainTabOrder
 * links the resulting list pairwise.
 */
#include "TabOrder.h"

#include <QGridLayout>
#include <QWidget>
#include <algorithm>

namespace {

bool takesTabFocus(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

void collectFocusable(QLayoutItem *item, QList<QWidget *> &out)
{
    // A widget that takes Tab itself stands for its whole item; its children are searched only
    // when it does not.
    if (QWidget *w = item->widget()) {
        if (takesTabFocus(w)) {
            out << w;
            return;
        }
        // A composite field (a date with its calendar button): its parts
        // in the order they were made.
        for (QWidget *child : w->findChildren<QWidget *>())
            if (takesTabFocus(child))
                out << child;
        return;
    }
    if (QLayout *l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            collectFocusable(l->itemAt(i), out);
}

} // namespace

QList<QWidget *> focusOrderByColumn(const QGridLayout *grid)
{
    struct Placed {
        int column, row, index;
    };
    QList<Placed> placed;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        placed.append({column, row, i});
    }
    // stable_sort keeps layout-index order among items in the same cell. Example: items at (row 0,
    // col 1), (1, 0) and (0, 0) come out as (0, 0), (1, 0), (0, 1).
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
    QList<QWidget *> widgets;
    for (const Placed &p : placed)
        collectFocusable(grid->itemAt(p.index), widgets);
    return widgets;
}

void chainTabOrder(const QList<QWidget *> &widgets)
{
    // Each widget is linked to the one before it, so a list of fewer than two widgets links
    // nothing.
    for (int i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
}
