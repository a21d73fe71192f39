#pragma once
// A timetable list (saved days, a trainer's lessons, the print selection):
// each day one row of tall multi-line cells — day, date, the twelve slots
// and the course code — every other column of the list hidden. The slot
// columns keep the organisation's hour-column width across reopenings.

#include "DatasetGrid.h"

#include <functional>

class DayListGrid : public DatasetGrid {
    Q_OBJECT
public:
    DayListGrid(const QString &name, Dataset &dataset, QWidget *parent = nullptr);

    // imposta_larghezze_ora: the slot columns and the course code get the
    // width w (pixels), the columns after them are hidden, the first two
    // keep theirs. Applied again after every reopening.
    void imposta_larghezze_ora(int w);

    // The colour of a cell's background (none: the grid's own).
    using CellColour = std::function<QColor(int row, int column)>;
    void setCellColour(CellColour colour);

private:
    void applyHourWidths();

    int m_hourWidth = 0;
};
