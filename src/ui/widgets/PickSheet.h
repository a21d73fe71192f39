#pragma once
// An inner page control whose one sheet lists related records (the
// categories of a subject, the agencies of a room). It stays hidden until
// the user starts picking; a click on the grid, or Enter on its current
// row, picks. Esc on the form closes it without picking. It fits in the
// rows it is placed beside: opening it moves nothing on the page.

#include <QString>

class Dataset;
class DatasetGrid;
class QTabWidget;
class QWidget;

struct PickSheet {
    QTabWidget *pages;
    QWidget *sheet;
    DatasetGrid *grid;
};

PickSheet makePickSheet(QWidget *parent, const QString &pagesName, const QString &sheetName,
                        const QString &caption, const QString &gridName, Dataset &dataset);

// Shows the sheet over the page with the focus in its list.
void openPickSheet(const PickSheet &sheet);
// Hides the first open pick sheet under root; false when none is open.
bool closeOpenPickSheet(QWidget *root);

inline constexpr char kPickSheetProperty[] = "quadrivoPickSheet";
