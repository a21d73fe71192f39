/*
 * Checks that a ScriptedDialogs object, while it exists, is the service that dialogs() returns,
 * hands out its queued answers in order and records every text it shows by kind. Once it is
 * destroyed, dialogs() falls back to a service that answers nothing.
 */
#include "DialogService.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(ScriptedDialogsTest, AnswersInOrderAndRecords)
{
    {
        ScriptedDialogs d;
        EXPECT_EQ(&dialogs(), &d);
        d.answer("S");
        // A queued cancel is consumed like any other answer, so the first input() call returns an
        // empty optional and only the second one gets "SRV".
        d.answerCancel();
        d.answer("SRV");
        EXPECT_EQ(dialogs().question("Confermi?", DefaultAnswer::Yes), "S");
        EXPECT_FALSE(dialogs().input("t", "p", "").has_value());
        EXPECT_EQ(dialogs().input("t", "p", "").value(), "SRV");
        // The question is recorded even though no answer was queued for it.
        EXPECT_EQ(dialogs().question("ancora?", DefaultAnswer::No), ""); // nothing queued: closed
        dialogs().notice("fatto");
        EXPECT_EQ(d.textsOf(DialogKind::Question), (QStringList{"Confermi?", "ancora?"}));
        EXPECT_TRUE(d.wasShown("fatto"));
    }
    // gone: the silent service answers nothing
    EXPECT_EQ(dialogs().question("x", DefaultAnswer::Yes), "");
}
