#pragma once
// Tab order of the pages' fields: down the first column of a grid of
// captioned fields, then down the next one, whatever order the widgets
// were created in.

#include <QList>

class QGridLayout;
class QWidget;

// The widgets of grid that take the focus with Tab, column by column and
// top to bottom in each column; a nested layout or a composite widget
// gives its own focusable widgets left to right.
QList<QWidget *> focusOrderByColumn(const QGridLayout *grid);

// Makes Tab go through widgets in the order given.
void chainTabOrder(const QList<QWidget *> &widgets);
