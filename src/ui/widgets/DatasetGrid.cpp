/*
 * The Dataset is the grid's model: its currentRowChanged moves the selection, and clicks or keys
 * set its current row back through clickRow. Each model reset runs listReopened, which hides key
 * columns, fits widths to the header and the first rows, then lays the user's dragged widths on
 * top. m_settingWidths marks widths the code sets itself, so sectionResizedByUser records only
 * real drags, keyed by column name. showThrough swaps in another model and moves the reset hook to
 * whichever model is shown.
 */
#include "DatasetGrid.h"

#include "ColumnTitles.h"
#include "Dataset.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Floor of a fitted width; kMaxFittedWidth is its ceiling.
constexpr int kMinWidth = 36;
// Rows measured when fitting: enough to see what a column holds.
constexpr int kMeasuredRows = 500;
// Cell margin used by both fitting and the tooltip test, so the two agree on what is elided.
constexpr int kCellPadding = 14;

// A multi-line value is as wide as its longest line.
int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The whole text as tooltip of a cell that shows it elided.
class ElidedCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        // E.g. a 300 px text plus 14 padding in a 280 px cell gets the tooltip; when it fits, any
        // tooltip is hidden and the event still counts as handled.
        if (!text.isEmpty() && widestLine(option.fontMetrics, text) + kCellPadding > option.rect.width()) {
            // Escaped so a cell's "<" shows literally rather than as markup.
            QToolTip::showText(event->globalPos(), text.toHtmlEscaped(), view, option.rect);
            return true;
        }
        QToolTip::hideText();
        return true;
    }
};

} // namespace

DatasetGrid::DatasetGrid(const QString &name, Dataset &dataset, Activation activation, QWidget *parent)
    : QTableView(parent), m_dataset(dataset), m_activation(activation)
{
    setObjectName(name);
    setModel(&dataset);
    setItemDelegate(new ElidedCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    connect(&dataset, &Dataset::currentRowChanged, this, &DatasetGrid::followDataset);
    // Kept so showThrough can move the reset hook to another model.
    m_reopened = connect(&dataset, &QAbstractItemModel::modelReset, this, &DatasetGrid::listReopened);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &DatasetGrid::sectionResizedByUser);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &index) { clickRow(index.row()); });
    // Run once now, since the dataset may already hold rows before any reset.
    listReopened();
}

void DatasetGrid::followDataset(int row)
{
    if (row < 0) {
        clearSelection();
        return;
    }
    // Selects only when needed, so a row a click already selected is not selected again.
    if (!selectionModel()->isRowSelected(row, QModelIndex()))
        selectRow(row);
    scrollTo(model()->index(row, 0));
}

QString DatasetGrid::columnKey(int column) const
{
    // Columns the dataset has are named by its column list; extra columns of a showThrough model
    // use their header text.
    if (column < m_dataset.columnCount())
        return m_dataset.rows().columns().value(column);
    return model()->headerData(column, Qt::Horizontal).toString();
}

void DatasetGrid::showThrough(QAbstractItemModel *shown)
{
    // The first call remembers the dataset's model, so a later null returns to it.
    if (!m_base)
        m_base = model();
    QAbstractItemModel *next = shown ? shown : m_base;
    if (model() == next)
        return;
    disconnect(m_reopened);
    setModel(next);
    m_reopened = connect(next, &QAbstractItemModel::modelReset, this, &DatasetGrid::listReopened);
    listReopened();
    // Needed because setModel drops the previous selection.
    followDataset(m_dataset.currentRow());
}

void DatasetGrid::listReopened()
{
    for (int c = 0; c < model()->columnCount(); ++c)
        setColumnHidden(c, isKeyColumn(columnKey(c)));
    fitColumns();
    applyUserWidths();
    emit listShown();
}

void DatasetGrid::fitColumns()
{
    const QFontMetrics cells(font());
    const QFontMetrics titles(horizontalHeader()->font());
    const QAbstractItemModel &shown = *model();
    // E.g. a 2000-row list fits on its first 500 rows.
    const int measured = std::min(shown.rowCount(), kMeasuredRows);
    m_settingWidths = true;
    for (int c = 0; c < shown.columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        // Titles get 8 px more: a 60 px title gives 82, a widest 100 px cell then 114, clamped to
        // 36–320.
        int width = titles.horizontalAdvance(shown.headerData(c, Qt::Horizontal).toString()) + kCellPadding + 8;
        for (int r = 0; r < measured; ++r)
            width = std::max(width, widestLine(cells, shown.index(r, c).data().toString()) + kCellPadding);
        setColumnWidth(c, std::clamp(width, kMinWidth, kMaxFittedWidth));
    }
    m_settingWidths = false;
}

void DatasetGrid::setColumnWidths(const QList<QPair<int, int>> &widths)
{
    m_settingWidths = true;
    // Out-of-range columns are skipped, and user widths go on afterwards so they win.
    for (const auto &[column, width] : widths)
        if (column < model()->columnCount())
            setColumnWidth(column, width);
    m_settingWidths = false;
    applyUserWidths();
}

void DatasetGrid::applyUserWidths()
{
    if (m_userWidths.isEmpty())
        return;
    m_settingWidths = true;
    for (int c = 0; c < model()->columnCount(); ++c) {
        // Matched by name, so a width dragged on one list carries to a same-named column of the
        // next.
        const auto found = m_userWidths.constFind(columnKey(c));
        if (found != m_userWidths.constEnd() && !isColumnHidden(c))
            setColumnWidth(c, *found);
    }
    m_settingWidths = false;
}

void DatasetGrid::sectionResizedByUser(int column, int, int newSize)
{
    // Ignores widths the code sets, zero sizes and hidden columns.
    if (m_settingWidths || newSize <= 0 || isColumnHidden(column))
        return;
    const QString key = columnKey(column);
    if (!key.isEmpty())
        m_userWidths.insert(key, newSize);
}

void DatasetGrid::clickRow(int row)
{
    // Rows outside the dataset's record count are ignored.
    if (row < 0 || row >= m_dataset.recordCount())
        return;
    m_dataset.setCurrentRow(row);
    selectRow(row);
    emit rowClicked();
}

void DatasetGrid::keyboardSearch(const QString &search)
{
    if (m_typeAheadColumns.isEmpty()) {
        QTableView::keyboardSearch(search);
        return;
    }
    QList<int> columns;
    for (const QString &name : m_typeAheadColumns)
        if (const int column = m_dataset.rows().columnIndex(name); column >= 0 && column < model()->columnCount())
            columns << column;
    // Searches from the current row; a negative result leaves the current cell as it is.
    const int row = m_typeAhead.next(*model(), columns, currentIndex().row(), search);
    if (row >= 0)
        setCurrentIndex(model()->index(row, std::max(currentIndex().column(), 0)));
}

void DatasetGrid::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // In a pick list Enter never reaches the default handling: it activates the current row, or
    // does nothing without one.
    if (m_activation == Activation::ClickOrEnter && enter) {
        if (currentIndex().isValid()) {
            clickRow(currentIndex().row());
            emit rowChosenWithEnter();
        }
        event->accept();
        return;
    }
    const int before = currentIndex().row();
    QTableView::keyPressEvent(event);
    const int after = currentIndex().row();
    // A record list loads whatever row the keys land on.
    if (m_activation == Activation::ClickOrMove && after != before && after >= 0)
        clickRow(after);
}
