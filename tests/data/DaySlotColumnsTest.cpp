// The declaration of a slot's columns against the schema: every declared
// column of every slot exists in f20orario, no slot column of the table is
// left undeclared, and each text column holds the characters its notice
// promises (ids have no length).

#include "DataFixture.h"
#include "DaySlotColumns.h"

#include <QMap>

class DaySlotColumnsTest : public DataFixture {};

TEST_F(DaySlotColumnsTest, TheDeclarationIsTheTablesSlotColumns)
{
    const fb::Rows rows =
        select("select trim(rf.RDB$FIELD_NAME) AS col, f.RDB$CHARACTER_LENGTH AS len from RDB$RELATION_FIELDS rf "
               "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
               "where rf.RDB$RELATION_NAME = 'F20ORARIO' and rf.RDB$FIELD_NAME starting with 'H'");
    QMap<QString, int> stored;
    for (int r = 0; r < rows.rowCount(); ++r)
        stored.insert(rows.value(r, "col").toString(), rows.value(r, "len").toInt());
    QMap<QString, int> declared;
    for (int n = 1; n <= kDaySlotCount; ++n)
        for (const SlotColumnSpec &column : kSlotColumns)
            declared.insert(slotColumnName(n, column).toUpper(), column.maxLength);
    EXPECT_EQ(stored.keys(), declared.keys());
    EXPECT_EQ(stored.values(), declared.values());
}
