// Slot times as people type them: read tolerantly, stored as hh:mm/hh:mm,
// and refused with a notice that names the slot and shows what was typed.

#include "SlotTime.h"

#include <gtest/gtest.h>

// Colons, dots, slashes and dashes are accepted as separators, blanks are ignored, and a bare hour
// such as "8" reads as 08:00. A single time, three times, an end that is not after the start, and
// an hour or minute out of range are each refused.
TEST(SlotTimeTest, ReadsTheWaysPeopleTypeATimeAndRefusesTheRest)
{
    const struct {
        const char *text;
        const char *start; // empty: refused
        const char *end;
    } cases[] = {
        {"08:00/09:00", "08:00", "09:00"}, {"08:00-09:00", "08:00", "09:00"}, {"8.00 - 9.00", "08:00", "09:00"},
        {" 14:30 -15:45 ", "14:30", "15:45"}, {"8-9", "08:00", "09:00"},   {"8 : 15/ 9 . 15", "08:15", "09:15"},
        {"", "", ""},                       {"08:00", "", ""},             {"ore otto", "", ""},
        {"09:00-08:00", "", ""},            {"09:00-09:00", "", ""},       {"24:00-25:00", "", ""},
        {"08:60-09:00", "", ""},            {"08:00/09:00/10:00", "", ""},
    };
    for (const auto &c : cases) {
        const std::optional<SlotTime> read = parseSlotTime(QString::fromUtf8(c.text));
        // An empty expected start marks a refused case; *c.start tests its first character.
        if (!*c.start) {
            EXPECT_FALSE(read) << c.text;
            continue;
        }
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->start.toString("HH:mm"), c.start) << c.text;
        EXPECT_EQ(read->end.toString("HH:mm"), c.end) << c.text;
    }
}

// Text that reads as a slot is rewritten as HH:mm/HH:mm. Anything else, blank strings included,
// comes back exactly as typed, spaces and all.
TEST(SlotTimeTest, StoresWhatReadsAsATimeNormalisedAndLeavesTheRestAsTyped)
{
    const std::pair<const char *, const char *> cases[] = {
        {"8.30-9.30", "08:30/09:30"}, {"08:00/09:00", "08:00/09:00"}, {" 14:30 -15:45 ", "14:30/15:45"},
        {"8-9", "08:00/09:00"},       {"ore otto e", "ore otto e"},   {"", ""},
        {"  ", "  "},
    };
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(normalisedSlotTime(QString::fromUtf8(typed)), QString::fromUtf8(stored)) << typed;
}

TEST(SlotTimeTest, RefusesTheFirstTimeThatCannotBeReadAndNamesItsSlot)
{
    // The notice numbers the slot from 1 and quotes the typed text; the \r splits the message into
    // two lines.
    EXPECT_EQ(invalidSlotTimeNotice(3, "ore otto e"),
              QString::fromUtf8("Orario della 3ª ora non valido: «ore otto e»\rScrivere l'orario come hh:mm/hh:mm, "
                                "per esempio 08:00/09:00"));
    // Blank times are for the caller to allow or refuse.
    EXPECT_EQ(slotTimesNotice({"08:00/09:00", "", "  ", "8.30-9.30"}), QString());
    // Only the first unreadable time is reported: the second entry fails before "18:30" in the
    // third is reached.
    EXPECT_EQ(slotTimesNotice({"08:00/09:00", "25:99/26:00", "18:30"}), invalidSlotTimeNotice(2, "25:99/26:00"));
    // The blank first slot is passed over, so the reversed second slot is the one named.
    EXPECT_EQ(slotTimesNotice({"", "19:30/18:30"}), invalidSlotTimeNotice(2, "19:30/18:30"));
    // An empty list gives an empty notice.
    EXPECT_EQ(slotTimesNotice({}), QString());
}
