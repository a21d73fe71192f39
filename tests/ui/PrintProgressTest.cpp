// The progress of a long print: nothing below the threshold, a cancellable
// dialog above it, and a cancel that makes the work stop.

#include "PrintProgress.h"

#include <QProgressDialog>
#include <QWidget>
#include <gtest/gtest.h>

TEST(PrintProgress, ShortWorkShowsNothingLongWorkCanBeCancelled)
{
    QWidget form;
    {
        PrintProgress progress(&form, PrintProgress::kThreshold - 1);
        EXPECT_EQ(form.findChild<QProgressDialog *>(), nullptr);
        EXPECT_TRUE(progress.step(10, PrintProgress::kThreshold - 1));
    }
    PrintProgress progress(&form, 2000);
    auto *dialog = form.findChild<QProgressDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelText(), QStringLiteral("Preparazione della stampa..."));
    EXPECT_TRUE(progress.step(500, 2000));
    EXPECT_EQ(dialog->value(), 500);
    dialog->cancel();
    EXPECT_FALSE(progress.step(550, 2000));
}
