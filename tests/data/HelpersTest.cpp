/*
 * Covers the free helper functions for dates and time slots: converting entered dates to SQL
 * literals and query parameters, doubling quotes for SQL text, stepping to the next time slot, and
 * naming weekdays in Italian.
 */
#include "DateText.h"
#include "SlotTimes.h"

#include <gtest/gtest.h>

TEST(HelpersTest, DataSql)
{
    // data_sql swaps day and month into a quoted MM/DD/YYYY literal, so 01/02/2025 becomes
    // '02/01/2025'; a blank mask or an empty string gives the SQL keyword null.
    const std::pair<QString, QString> cases[] = {
        {"  /  /    ", "null"},
        {"", "null"},
        {"01/02/2025", "'02/01/2025'"},
        {"25/12/2024", "'12/25/2024'"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(data_sql(in), out) << in.toStdString();
}

TEST(HelpersTest, RaddoppiaApici)
{
    // Each single quote is doubled, so two quotes become four; a null variant gives an empty
    // string.
    const std::pair<QVariant, QString> cases[] = {
        {QString("l'ora"), "l''ora"},
        {QVariant(), ""},
        {QString("''"), "''''"},
        {QString("nessuno"), "nessuno"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(raddoppia_apici(in), out) << in.toString().toStdString();
}

TEST(HelpersTest, SlotTimes)
{
    EXPECT_EQ(ora_successiva("17:00/18:00"), "18:00/19:00");
    EXPECT_EQ(ora_successiva("18:00/19:00"), "19:00/20:00");
    EXPECT_EQ(ora_successiva("08:30/09:30"), "09:30/10:30");
    EXPECT_EQ(ora_successiva("08:15/09:45"), "09:45/10:15"); // end minutes follow the start
    // slot_iniziale turns a start time into a one-hour slot, e.g. 14:30 gives 14:30/15:30.
    EXPECT_EQ(slot_iniziale("08:00"), "08:00/09:00");
    EXPECT_EQ(slot_iniziale("14:30"), "14:30/15:30");
}

TEST(HelpersTest, DatesAndWeekdays)
{
    EXPECT_EQ(giorno_settimana(QDate(2024, 12, 25)), QString("mercoledì"));
    EXPECT_EQ(giorno_settimana(QDate(2024, 12, 29)), QString("domenica"));
    EXPECT_EQ(parseDate("31/12/2024"), QDate(2024, 12, 31));
    EXPECT_FALSE(parseDate("31/02/2024").isValid());
    EXPECT_FALSE(parseDate(kEmptyDate).isValid());
    // The empty-date mask fails to parse, counts as empty, and binds as a null QVariant.
    EXPECT_TRUE(isEmptyDate(kEmptyDate));
    EXPECT_EQ(dateParam(kEmptyDate), QVariant());
    EXPECT_EQ(dateParam("01/02/2025"), QVariant(QDate(2025, 2, 1)));
}
