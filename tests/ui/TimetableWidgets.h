#pragma once
// The timetable form's widgets as the GUI tests reach them: found by object
// name, a list's row clicked as a user clicks it, the day editor's steps
// (a date typed, a field entered, a slot filled, a saved day opened).

#include "Dataset.h"
#include "DatasetGrid.h"
#include "MaskedDateEdit.h"
#include "Tdm.h"
#include "Tfrm_orario.h"

#include <QCoreApplication>
#include <QDate>
#include <QFocusEvent>
#include <gtest/gtest.h>

template <typename W = QWidget>
W *timetableWidget(const QString &name)
{
    W *found = frm_orario->findChild<W *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Clicks the row of the grid's list whose id is given.
inline void pickRow(const QString &grid, Dataset &list, qint64 id)
{
    ASSERT_TRUE(list.locate("id", id)) << grid.toStdString() << " " << id;
    timetableWidget<DatasetGrid>(grid)->clickRow(list.currentRow());
}

// The day editor's date typed and left, as the user does (the date's
// checks run on leaving the field).
inline void typeDayDate(const QString &text)
{
    auto *field = timetableWidget<MaskedDateEdit>(QStringLiteral("mke_data_ora"));
    field->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field->lineEdit(), &out);
}
inline void typeDayDate(const QDate &date) { typeDayDate(date.toString(QStringLiteral("dd/MM/yyyy"))); }

// A field of the form entered as Tab enters it (a slot's field lists its
// candidates).
inline void enterField(const QString &name)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(timetableWidget(name), &in);
}

// Slot n gets the distribution and the room, as the user picks them.
inline void fillSlot(int n, qint64 distribution, qint64 room)
{
    enterField(QStringLiteral("edt_rud%1").arg(n));
    pickRow(QStringLiteral("dbg_rud"), dm->t_rud, distribution);
    enterField(QStringLiteral("edt_str%1").arg(n));
    pickRow(QStringLiteral("dbg_str"), dm->t_str, room);
}

// The saved day of the date opened from the list of days.
inline void openSavedDay(const QDate &date)
{
    ASSERT_TRUE(dm->t_ora.locate(QStringLiteral("data"), date));
    timetableWidget<DatasetGrid>(QStringLiteral("dbg_ora"))->clickRow(dm->t_ora.currentRow());
}
