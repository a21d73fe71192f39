/*
 * Manages the saved days grid over dm->t_ora and the course combo that filters it. The combo is
 * made in the constructor, but the grid only in buildGrid, so setHourWidth needs buildGrid first.
 * Choosing a combo entry reopens t_ora with the savedDays statement, moves to the last row and
 * emits filtered. showDate, showDay and currentDay move or read t_ora's current row.
 */
#include "SavedDaysList.h"

#include "DayEditorLists.h"
#include "DayListGrid.h"
#include "Tdm.h"

#include <QComboBox>

namespace {

const QString kEveryCourse = QStringLiteral("TUTTI");

} // namespace

SavedDaysList::SavedDaysList(QWidget *filterParent, QObject *parent) : QObject(parent)
{
    cmb_filtro_corso_ora = new QComboBox(filterParent);
    cmb_filtro_corso_ora->setObjectName(QStringLiteral("cmb_filtro_corso_ora"));
    cmb_filtro_corso_ora->setMinimumWidth(140);
    // textActivated fires only on a user's choice, so fillFilter's own changes do not reload the
    // list.
    connect(cmb_filtro_corso_ora, &QComboBox::textActivated, this, &SavedDaysList::cmb_filtro_corso_oraChange);
}

QWidget *SavedDaysList::buildGrid(QWidget *parent)
{
    dbg_ora = new DayListGrid(QStringLiteral("dbg_ora"), dm->t_ora, parent);
    dbg_ora->setToolTip(QStringLiteral("Fare clic su un giorno per aprirlo in modifica"));
    connect(dbg_ora, &DatasetGrid::rowClicked, this, &SavedDaysList::dayClicked);
    return dbg_ora;
}

QWidget *SavedDaysList::filter() const
{
    return cmb_filtro_corso_ora;
}

void SavedDaysList::fillFilter(const QStringList &courseCodes)
{
    cmb_filtro_corso_ora->clear();
    cmb_filtro_corso_ora->addItem(kEveryCourse);
    cmb_filtro_corso_ora->addItems(courseCodes);
    // Index -1 leaves no entry chosen after refilling.
    cmb_filtro_corso_ora->setCurrentIndex(-1);
}

void SavedDaysList::cmb_filtro_corso_oraChange()
{
    // Called before savedDays reads dm->sql.
    dm->imposta_sql_comuni();
    const QString sigla = cmb_filtro_corso_ora->currentText();
    // For example, "TUTTI" gives savedDays an empty course code, while any other text is passed on
    // as the course code.
    const timetable::Statement days = timetable::savedDays(dm->sql, sigla == kEveryCourse ? QString() : sigla);
    dm->t_ora.reopen(days.sql, days.params);
    dm->t_ora.last();
    emit filtered();
}

void SavedDaysList::readAgain()
{
    // Lands on the last day, as cmb_filtro_corso_oraChange does.
    dm->t_ora.close();
    dm->t_ora.open();
    dm->t_ora.last();
}

void SavedDaysList::showDate(const QDate &date)
{
    dm->t_ora.locate(QStringLiteral("data"), QVariant(date));
}

bool SavedDaysList::showDay(qint64 dayId)
{
    return dm->t_ora.locate(QStringLiteral("id"), QVariant(dayId));
}

timetable::Id SavedDaysList::currentDay() const
{
    // An empty list, or no current row, gives nullopt instead of reading the "id" field.
    if (dm->t_ora.isEmpty() || dm->t_ora.currentRow() < 0)
        return std::nullopt;
    return timetable::idOf(dm->t_ora.field(QStringLiteral("id")));
}

void SavedDaysList::setHourWidth(int width)
{
    dbg_ora->imposta_larghezze_ora(width);
}
