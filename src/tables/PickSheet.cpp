/*
 * Builds a hidden tab widget under the parent, with one sheet that holds a DatasetGrid over the
 * dataset. The sheet is reparented to the tab widget by addTab and the grid is the sheet's child.
 */
#include "PickSheet.h"

#include "DatasetGrid.h"

#include <QTabWidget>
#include <QVBoxLayout>

PickSheet makePickSheet(QWidget *parent, const QString &pagesName, const QString &sheetName,
                        const QString &caption, const QString &gridName, Dataset &dataset)
{
    PickSheet s;
    s.pages = new QTabWidget(parent);
    s.pages->setObjectName(pagesName);
    s.sheet = new QWidget;
    s.sheet->setObjectName(sheetName);
    s.grid = new DatasetGrid(gridName, dataset, s.sheet);
    auto *layout = new QVBoxLayout(s.sheet);
    layout->addWidget(s.grid);
    s.pages->addTab(s.sheet, caption);
    s.pages->hide();
    return s;
}
