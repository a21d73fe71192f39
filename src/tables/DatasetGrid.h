#pragma once
// A grid that shows a dataset of the data module: whole rows selected, read
// only, its selection and the dataset's current row kept in step. A click
// on a row emits rowClicked after the dataset has moved to it.

#include <QTableView>

class Dataset;

class DatasetGrid : public QTableView {
    Q_OBJECT
public:
    DatasetGrid(const QString &name, Dataset &dataset, QWidget *parent = nullptr);

    Dataset &dataset() const { return m_dataset; }
    // Sets column widths by position (applied again after each reopening
    // by the caller).
    void setColumnWidths(const QList<QPair<int, int>> &widths);
    // As a user's click on a row (tests and keyboard use).
    void clickRow(int row);

signals:
    void rowClicked();

private:
    void followDataset(int row);
    Dataset &m_dataset;
};
