#pragma once
// The saved days under the day editor's slots (dbg_ora on t_ora), with
// the course filter beside the buttons ("Filtra Corso": "TUTTI" or one
// course's code). A click on a day asks to open it.

#include "TimetableDay.h"

#include <QObject>

class DayListGrid;
class QComboBox;
class QWidget;

class SavedDaysList : public QObject {
    Q_OBJECT
public:
    // The filter, under filterParent; the grid comes with buildGrid().
    SavedDaysList(QWidget *filterParent, QObject *parent);
    // The grid, built where the page places it (after the slots, in the
    // keyboard's order as on screen).
    QWidget *buildGrid(QWidget *parent);
    QWidget *filter() const;

    // "TUTTI" and the codes, none chosen.
    void fillFilter(const QStringList &courseCodes);
    // The list again by the filter chosen, on its last day.
    void cmb_filtro_corso_oraChange();
    // The list read again after a write, on its last day.
    void readAgain();
    // The day of that date made the list's current row.
    void showDate(const QDate &date);
    // The day with that id made the list's current row; false when the
    // list does not hold it.
    bool showDay(qint64 dayId);
    // The id of the list's current day; none when the list is empty.
    timetable::Id currentDay() const;
    void setHourWidth(int width);

signals:
    void dayClicked();
    // The filter chose another list: the hour columns take their width.
    void filtered();

private:
    DayListGrid *dbg_ora = nullptr;
    QComboBox *cmb_filtro_corso_ora;
};
