/*
 * Checks the slot naming helpers: slot n is named hn, its columns are hn_field, and its caption
 * reads nª ORA.
 */
#include "SlotColumns.h"

#include <gtest/gtest.h>

using namespace timetable;

TEST(SlotColumns, NamesFollowTheSlotNumber)
{
    EXPECT_EQ(slotName(3), QStringLiteral("h3"));
    EXPECT_EQ(slotColumn(12, QStringLiteral("id_codoc")), QStringLiteral("h12_id_codoc"));
    EXPECT_EQ(slotCaption(1), QStringLiteral("1ª ORA"));
    EXPECT_EQ(slotCaption(12), QStringLiteral("12ª ORA"));
}
