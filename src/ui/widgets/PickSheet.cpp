/*
 * Builds a hidden tab page holding a dataset grid to pick from, shows it on request with a row
 * current, and closes an open one found under a root widget. closeOpenPickSheet finds these tab
 * widgets by the property set on them here.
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
    s.grid = new DatasetGrid(gridName, dataset, DatasetGrid::Activation::ClickOrEnter, s.sheet);
    auto *layout = new QVBoxLayout(s.sheet);
    layout->addWidget(s.grid);
    s.pages->addTab(s.sheet, caption);
    s.pages->setProperty(kPickSheetProperty, true);
    // The sheet takes the height of the rows beside it and asks for none:
    // opening it moves neither the fields nor the buttons under them.
    s.pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    s.pages->hide();
    return s;
}

void openPickSheet(const PickSheet &sheet)
{
    sheet.pages->show();
    sheet.pages->setCurrentWidget(sheet.sheet);
    sheet.pages->raise();
    sheet.grid->setFocus();
    // With no current row, the first row is made current, so Enter has a row to act on at once.
    if (!sheet.grid->currentIndex().isValid() && sheet.grid->model()->rowCount() > 0)
        sheet.grid->setCurrentIndex(sheet.grid->model()->index(0, 0));
}

bool closeOpenPickSheet(QWidget *root)
{
    for (QTabWidget *pages : root->findChildren<QTabWidget *>()) {
        // Only the first visible pick sheet found is hidden; true says that one was closed.
        if (pages->property(kPickSheetProperty).toBool() && pages->isVisible()) {
            pages->hide();
            return true;
        }
    }
    return false;
}
