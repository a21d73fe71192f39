// Typing in a pick list: the rows are found by the columns a planner
// reads, from the current row on and round again.

#include "TypeAhead.h"

#include <QApplication>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

QStandardItemModel *lessons()
{
    auto *model = new QStandardItemModel(0, 3);
    for (const auto &[course, subject, teacher] :
         {std::tuple{"C1", "ITA", "Rossi A."}, std::tuple{"C1", "MAT", "Bianchi A."},
          std::tuple{"C1", "ING", "Rossi B."}, std::tuple{"C1", "ITA", "Neri A."}})
        model->appendRow({new QStandardItem(course), new QStandardItem(subject), new QStandardItem(teacher)});
    return model;
}

} // namespace

TEST(TypeAheadTest, FindsTheFirstRowFromTheCurrentOneByTheChosenColumns)
{
    std::unique_ptr<QStandardItemModel> model(lessons());
    const QList<int> readable{1, 2};
    const struct {
        int from;
        const char *text;
        int row;
    } cases[] = {
        {0, "ro", 0}, {1, "ro", 2}, {3, "ro", 0}, // from the current row, then round again
        {0, "ma", 1}, {0, "BIA", 1},              // either column, any case
        {0, "c1", -1}, {0, "x", -1}, {0, "", -1}, // the course column is not looked at
    };
    for (const auto &c : cases)
        EXPECT_EQ(typeAheadRow(*model, readable, c.from, QString::fromUtf8(c.text)), c.row) << c.from << " " << c.text;
}

TEST(TypeAheadTest, LettersTypedTogetherMakeOneTextAndTheSameLetterMovesOn)
{
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(3600 * 1000); // every key counts as typed together
    std::unique_ptr<QStandardItemModel> model(lessons());
    const QList<int> readable{1, 2};
    TypeAhead typing;
    EXPECT_EQ(typing.next(*model, readable, 0, "r"), 2); // a first letter looks after the current row
    EXPECT_EQ(typing.next(*model, readable, 2, "o"), 2); // "ro" stays where it is
    TypeAhead again;
    EXPECT_EQ(again.next(*model, readable, -1, "i"), 0);
    EXPECT_EQ(again.next(*model, readable, 0, "i"), 2);
    EXPECT_EQ(again.next(*model, readable, 2, "i"), 3);
    QApplication::setKeyboardInputInterval(interval);
}
