/*
 * Sets up a timetable list with fixed tall rows and a fixed header. Its DayCells delegate trims
 * each cell's text and can paint a background. The slot and course-code columns are kept at the
 * stored width by applying it again on every model reset of the dataset.
 */
#include "DayListGrid.h"

#include "Dataset.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// giorno, data, ORA1 … ORA12, SIGLA_CORSO: what a timetable row shows.
constexpr int kFirstSlotColumn = 2;
// Columns 0 and 1 are day and date, 2 to 13 the twelve slots (2 + 12 - 1 = 13), and 14 the course
// code; every column past 14 is hidden.
constexpr int kLastShownColumn = 14;
constexpr int kDayRowHeight = 98;
constexpr int kHeaderHeight = 20;

// A day's cell: its lines without the empty ones at the end (a slot with
// no tutor or co-teacher), on the colour the grid asks for, if any.
class DayCells final : public QStyledItemDelegate {
public:
    DayCells(DayListGrid::CellColour colour, QObject *parent)
        : QStyledItemDelegate(parent), m_colour(std::move(colour))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (m_colour) {
            const QColor colour = m_colour(index.row(), index.column());
            // Selected cells are left to the style so the selection highlight still shows; an
            // invalid colour means no fill.
            if (colour.isValid() && !(option.state & QStyle::State_Selected))
                painter->fillRect(option.rect, colour);
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Newlines and spaces are chopped one at a time from the end in any mix: "A\nB\n \n" ends
        // up as "A\nB".
        while (option->text.endsWith(QLatin1Char('\n')) || option->text.endsWith(QLatin1Char(' ')))
            option->text.chop(1);
        option->displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    }

private:
    DayListGrid::CellColour m_colour;
};

} // namespace

DayListGrid::DayListGrid(const QString &name, Dataset &dataset, QWidget *parent)
    : DatasetGrid(name, dataset, Activation::ClickOrEnter, parent)
{
    setWordWrap(true);
    setAlternatingRowColors(false);
    verticalHeader()->setDefaultSectionSize(kDayRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(kHeaderHeight);
    setItemDelegate(new DayCells({}, this));
    connect(&dataset, &QAbstractItemModel::modelReset, this, &DayListGrid::applyHourWidths);
}

void DayListGrid::imposta_larghezze_ora(int w)
{
    m_hourWidth = w;
    applyHourWidths();
}

void DayListGrid::applyHourWidths()
{
    const int columns = model()->columnCount();
    for (int c = kLastShownColumn + 1; c < columns; ++c)
        setColumnHidden(c, true);
    // Columns past the course code are hidden even when no width is set. A width of zero or less
    // leaves the slot columns' visibility and width as they were.
    if (m_hourWidth <= 0)
        return;
    for (int c = kFirstSlotColumn; c <= kLastShownColumn && c < columns; ++c) {
        setColumnHidden(c, false);
        setColumnWidth(c, m_hourWidth);
    }
}

void DayListGrid::setCellColour(CellColour colour)
{
    // A new delegate replaces the current one; an empty function paints no backgrounds, as in the
    // constructor.
    setItemDelegate(new DayCells(std::move(colour), this));
}
