/*
 * Finds the caption of a field laid out in a QGridLayout: a label earlier in the same nested row,
 * or else the label in the grid cell to its left. The text loses its "&" and any trailing "*" or
 * ":". focusTargetOf hands focus from a read-only line edit to the next enabled, visible button in
 * its row, and missingFieldNotice appends the caption to a notice.
 */
#include "FieldCaption.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// True for the field itself, a widget containing it, or a layout holding either at any depth.
bool holds(QLayoutItem *item, const QWidget *field)
{
    if (QWidget *w = item->widget())
        return w == field || w->isAncestorOf(field);
    if (QLayout *l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (holds(l->itemAt(i), field))
                return true;
    return false;
}

// The layout that holds the field as one of its own items, and its index.
QLayout *rowOf(QLayout *layout, const QWidget *field, int &index)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // Depth first, so the first layout with the field as a direct item wins; index is set only
        // then.
        if (item->widget() == field) {
            index = i;
            return layout;
        }
        if (QLayout *inner = item->layout())
            if (QLayout *found = rowOf(inner, field, index))
                return found;
    }
    return nullptr;
}

QString cleaned(QString caption)
{
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    // E.g. "&Data *:" becomes "Data *:", then "Data *", then "Data".
    while (caption.endsWith(QLatin1Char('*')) || caption.endsWith(QLatin1Char(':')))
        caption = caption.chopped(1).trimmed();
    return caption;
}

} // namespace

QString fieldCaption(const QGridLayout *grid, const QWidget *field)
{
    auto *layout = const_cast<QGridLayout *>(grid);
    int index = -1;
    // Only a row layout nested in the grid is searched here; a field placed directly in the grid
    // goes to the cell search below.
    if (QLayout *row = rowOf(layout, field, index); row && row != layout) {
        // A label before the field in its own row names it, unless another
        // field stands between them.
        for (int i = index - 1; i >= 0; --i) {
            QWidget *w = row->itemAt(i)->widget();
            // Spacers and buttons are stepped over, so a label, a button, then the field still
            // yields the label.
            if (!w || qobject_cast<QAbstractButton *>(w))
                continue;
            if (auto *label = qobject_cast<QLabel *>(w))
                return cleaned(label->text());
            // Any other widget ends the row search and falls through to the grid.
            break;
        }
    }
    for (int i = 0; i < grid->count(); ++i) {
        // A cell whose nested layout holds the field matches too, so the label left of that whole
        // cell names it.
        if (!holds(layout->itemAt(i), field))
            continue;
        int r = 0, c = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &r, &c, &rowSpan, &columnSpan);
        // Only the cell directly left at the item's top row; column 0 has none.
        QLayoutItem *before = c > 0 ? grid->itemAtPosition(r, c - 1) : nullptr;
        if (auto *label = before ? qobject_cast<QLabel *>(before->widget()) : nullptr)
            return cleaned(label->text());
        // The first cell holding the field decides; without a label there the caption is empty.
        return QString();
    }
    return QString();
}

QWidget *focusTargetOf(const QGridLayout *grid, QWidget *field)
{
    auto *edit = qobject_cast<QLineEdit *>(field);
    // Editable fields and widgets other than line edits take focus themselves.
    if (!edit || !edit->isReadOnly())
        return field;
    int index = -1;
    // Falls back to the field when no enabled, shown button follows it in its row.
    if (QLayout *row = rowOf(const_cast<QGridLayout *>(grid), field, index))
        for (int i = index + 1; i < row->count(); ++i)
            if (auto *button = qobject_cast<QAbstractButton *>(row->itemAt(i)->widget());
                button && button->isEnabled() && !button->isHidden())
                return button;
    return field;
}

QString missingFieldNotice(const QString &notice, const QString &caption)
{
    // An empty caption leaves the notice unchanged.
    return caption.isEmpty() ? notice : notice + QStringLiteral("\rManca: ") + caption;
}
