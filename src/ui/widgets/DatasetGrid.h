#pragma once
// A grid that shows a dataset of the data module: whole rows selected, read
// only, its selection and the dataset's current row kept in step.
//
// Columns fit their content (up to a maximum; longer texts are elided and
// shown whole in the tooltip), key columns ("id", "id_…") are hidden, the
// fixed widths a page gives win over the fitted ones, and a width the user
// drags stays for the session, whatever list the grid shows next.
//
// A row is activated (rowActivated) by a click, and then, by the kind of
// grid: a record list also when the keyboard moves the current row (what
// is highlighted is what is loaded), a pick list when Enter is pressed.

#include "TypeAhead.h"

#include <QHash>
#include <QTableView>

class Dataset;

class DatasetGrid : public QTableView {
    Q_OBJECT
public:
    enum class Activation { ClickOrMove, ClickOrEnter };

    DatasetGrid(const QString &name, Dataset &dataset, Activation activation = Activation::ClickOrMove,
                QWidget *parent = nullptr);

    Dataset &dataset() const { return m_dataset; }
    // Fixed widths by column position, applied after each reopening by the
    // caller; the user's own widths stay on top of them.
    void setColumnWidths(const QList<QPair<int, int>> &widths);
    // As a user's click on a row (tests and keyboard use).
    void clickRow(int row);
    // Shows the dataset through another model: the rows and columns of the
    // model the grid shows now (the dataset's first), then columns of that
    // model's own, resetting with the dataset. Null: the model shown before.
    void showThrough(QAbstractItemModel *shown);

    // Typing in the grid looks for a row by these columns (the dataset's
    // names), those a user reads; none given: Qt's own search on the
    // current cell's column.
    void setTypeAheadColumns(const QStringList &columns) { m_typeAheadColumns = columns; }
    void keyboardSearch(const QString &search) override;

    static constexpr int kMaxFittedWidth = 320;

signals:
    void rowClicked();
    // A pick list's row chosen with Enter (after rowClicked).
    void rowChosenWithEnter();
    // A new listing is shown, its columns fitted.
    void listShown();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void followDataset(int row);
    void listReopened();
    void fitColumns();
    void applyUserWidths();
    void sectionResizedByUser(int column, int oldSize, int newSize);
    QString columnKey(int column) const;

    Dataset &m_dataset;
    Activation m_activation;
    QHash<QString, int> m_userWidths; // by column name
    bool m_settingWidths = false;
    QAbstractItemModel *m_base = nullptr; // the model shown before showThrough()
    QMetaObject::Connection m_reopened;
    QStringList m_typeAheadColumns;
    TypeAhead m_typeAhead;
};
