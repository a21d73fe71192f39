#pragma once
// The timetable form's widgets as the GUI tests reach them: found by object
// name, a list's row clicked as a user clicks it.

#include "Dataset.h"
#include "DatasetGrid.h"
#include "Tfrm_orario.h"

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
