/*
 * Checks controlla_data against a table of dates and check flags. Each case starts from the input
 * date and records three things: the result left after the call, whether the date itself was
 * blanked, and the one notice shown, if any. The fixture stores a single holiday before each test,
 * and the cases show which flag enables which check: the date's validity, Sundays, holidays, or a
 * plain copy.
 */
#include "DataFixture.h"
#include "DateText.h"

class ControllaDataTest : public DataFixture {
protected:
    // The holiday is stored by day and month only, so 25/12 matches any year; the 2030 case relies
    // on this.
    void SetUp() override
    {
        dm->query.run("INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('25', '12', 'Natale')");
    }
};

TEST_F(ControllaDataTest, Cases)
{
    struct Case {
        QString date;
        Tdm::DateChecks checks;
        QString expected;  // result and date after the check
        QString message;   // notice shown, empty for none
    };
    const Case cases[] = {
        {"02/12/2024", Tdm::Verifica | Tdm::Festivi, "02/12/2024", ""},
        {"31/02/2024", Tdm::Verifica, kEmptyDate, "La data 31/02/2024 non è una data valida!"},
        {"01/12/2024", Tdm::Verifica | Tdm::Festivi, kEmptyDate, "La data 01/12/2024 è una domenica!"},
        {"25/12/2024", Tdm::Verifica | Tdm::Festivi, kEmptyDate,
         "La data 25/12/2024 è stata impostata come festività!"},
        {"25/12/2030", Tdm::Festivi, kEmptyDate, "La data 25/12/2030 è stata impostata come festività!"},
        {"25/12/2024", Tdm::Verifica, "25/12/2024", ""},
        {"01/12/2024", Tdm::Copia, "01/12/2024", ""},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        QString date = c.date;
        // The result is seeded with a value no case expects, so each case proves that the call
        // writes the result when the date is not empty.
        QString result = "prima";
        dm->controlla_data(date, c.checks, result);
        EXPECT_EQ(result, c.expected) << c.date.toStdString();
        // When a check fails, the caller's date is also set to the empty-date mask, not just the
        // result.
        if (c.expected == kEmptyDate) {
            EXPECT_EQ(date, kEmptyDate) << c.date.toStdString();
        }
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.date.toStdString();
    }
}

// An empty date is left alone even with all three flags set: the result keeps its old value and no
// dialog of any kind appears.
TEST_F(ControllaDataTest, EmptyMaskLeavesTheResultUntouched)
{
    QString date = kEmptyDate;
    QString result = "intatto";
    dm->controlla_data(date, Tdm::Verifica | Tdm::Copia | Tdm::Festivi, result);
    EXPECT_EQ(result, "intatto");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}
