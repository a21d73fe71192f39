/*
 * Ties a QTableView to a Dataset model in both directions. A change of the dataset's current row
 * selects that row and scrolls to it. A click on a row moves the dataset there, then emits
 * rowClicked.
 */
#include "DatasetGrid.h"

#include "Dataset.h"

#include <QHeaderView>

DatasetGrid::DatasetGrid(const QString &name, Dataset &dataset, QWidget *parent)
    : QTableView(parent), m_dataset(dataset)
{
    setObjectName(name);
    setModel(&dataset);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setStretchLastSection(false);
    connect(&dataset, &Dataset::currentRowChanged, this, &DatasetGrid::followDataset);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &index) { clickRow(index.row()); });
}

void DatasetGrid::followDataset(int row)
{
    // A negative row means no current record, so the grid shows no selection.
    if (row < 0) {
        clearSelection();
        return;
    }
    // A row already selected is not selected again; the view still scrolls to it.
    if (!selectionModel()->isRowSelected(row, QModelIndex()))
        selectRow(row);
    scrollTo(model()->index(row, 0));
}

void DatasetGrid::setColumnWidths(const QList<QPair<int, int>> &widths)
{
    // Entries for columns the model does not have are ignored, so a longer list is harmless.
    for (const auto &[column, width] : widths)
        if (column < model()->columnCount())
            setColumnWidth(column, width);
}

void DatasetGrid::clickRow(int row)
{
    // Rows outside the dataset are ignored, and the dataset and selection stay unchanged.
    if (row < 0 || row >= m_dataset.recordCount())
        return;
    m_dataset.setCurrentRow(row);
    selectRow(row);
    emit rowClicked();
}
