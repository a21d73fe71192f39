// A day written as its f20orario row and read back is the day it was: the
// row writer (dayValues) and the row reader (readSlots) are each other's
// inverse, column by column, in memory and through the database.

#include "DataFixture.h"
#include "DayRead.h"
#include "DayRow.h"
#include "PlanningRows.h"

#include <functional>
#include <gtest/gtest.h>

using namespace timetable;

namespace {

// Every member of a slot, so that a failure shows which one moved.
std::string describe(const Slot &s)
{
    // An empty Id shows as "-", so it is never mistaken for a stored 0.
    auto id = [](const Id &v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    return QStringList{s.ora,           s.rud,           s.mat,           s.doc,
                       s.str,           s.tut,           s.codoc,         id(s.id_mod),
                       id(s.id_rud),    id(s.id_mat),    id(s.id_doc),    id(s.id_str),
                       id(s.id_tut),    id(s.id_codoc),  id(s.id_rud_caricato)}
        .join(QLatin1Char('|'))
        .toStdString();
}

// Slot n with a value of its own in every column: a swapped column shows.
void fillEveryColumn(Slot &slot, int n)
{
    // The hours are padded to two digits: n=1 gives "08:00/09:00" and n=12 gives "19:00/20:00".
    slot.ora = QStringLiteral("%1:00/%2:00").arg(7 + n, 2, 10, QLatin1Char('0')).arg(8 + n, 2, 10, QLatin1Char('0'));
    slot.rud = QStringLiteral("U%1").arg(n);
    slot.mat = QStringLiteral("M%1").arg(n);
    slot.doc = QStringLiteral("Docente %1").arg(n);
    slot.str = QStringLiteral("S%1").arg(n);
    slot.tut = QStringLiteral("Tutor %1").arg(n);
    slot.codoc = QStringLiteral("Codocente %1").arg(n);
    // Each id is 100·n plus the column's place, so slot 3's id_doc is 304; each value is unique,
    // so a swapped column reads as a wrong number. id_rud_caricato is left to the reader.
    const qint64 base = 100 * n;
    slot.id_mod = base + 1;
    slot.id_rud = base + 2;
    slot.id_mat = base + 3;
    slot.id_doc = base + 4;
    slot.id_str = base + 5;
    slot.id_tut = base + 6;
    slot.id_codoc = base + 7;
}

struct Case {
    const char *name;
    std::function<void(Day &)> fill;
    // What storing changes beyond the distribution the day is opened with.
    std::function<void(Day &)> stored = [](Day &) {};
};

const Case kCases[] = {
    {"an empty day", [](Day &) {}},
    {"every column of every slot",
     [](Day &day) {
         for (int n = 1; n <= kSlotCount; ++n)
             fillEveryColumn(day.slot(n), n);
     }},
    {"only the last slot", [](Day &day) { fillEveryColumn(day.slot(kSlotCount), kSlotCount); }},
    {"every text as long as its column allows",
     [](Day &day) {
         // Each text is filled to 15 or 50 characters and ends in an accented letter.
         Slot &slot = day.slot(1);
         slot.ora = QStringLiteral("08:00/09:00");
         for (QString *text : {&slot.rud, &slot.mat, &slot.str})
             *text = QString(15, QChar(u'è'));
         for (QString *text : {&slot.doc, &slot.tut, &slot.codoc})
             *text = QString(49, QLatin1Char('x')) + QChar(u'à');
     }},
    {"a typed time stored in its one form, an unreadable one as typed",
     [](Day &day) {
         // "8-9" is read back in its one stored form, "08:00/09:00", as the case's second lambda
         // expects, while "ore nove" comes back as typed.
         day.slot(1).ora = QStringLiteral("8-9");
         day.slot(2).ora = QStringLiteral("ore nove");
     },
     [](Day &day) { day.slot(1).ora = QStringLiteral("08:00/09:00"); }},
};

// A day read back carries, as its loaded distribution, the one stored in each slot, so the
// expected day copies id_rud into id_rud_caricato after applying the case's stored changes.
Day expectedOf(const Case &c, const Day &written)
{
    Day expected = written;
    c.stored(expected);
    for (Slot &slot : expected.hourSlots)
        slot.id_rud_caricato = slot.id_rud;
    return expected;
}

void expectSameSlots(const Day &read, const Day &expected)
{
    for (int n = 1; n <= kSlotCount; ++n)
        EXPECT_EQ(describe(read.slot(n)), describe(expected.slot(n))) << "slot " << n;
}

TEST(DayRowTest, ADayWrittenAsItsRowReadsBackAsItWas)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Day day;
        c.fill(day);
        // This is one in-memory row, built from the column list and the writer's values and read
        // at index 0 with no database involved.
        const fb::Rows rows(dayColumns(), {dayValues(day)});
        Day read;
        readSlots(rows, 0, read);
        expectSameSlots(read, expectedOf(c, day));
    }
}

class DayRowStoredTest : public DataFixture {};

TEST_F(DayRowStoredTest, ADayStoredAndReadBackIsTheDayItWas)
{
    // There is one placeholder for each column, so the insert follows any change to dayColumns.
    QStringList marks;
    for (int i = 0; i < dayColumns().size(); ++i)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO f20orario (%1) VALUES (%2)")
                               .arg(dayColumns().join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    QDate date(2025, 3, 3);
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Day day;
        day.date = date;
        // Each case is stored under its own date, one day after the last.
        date = date.addDays(1);
        c.fill(day);
        const qint64 id = planning_rows::insert(*module, insert, dayValues(day));
        const std::optional<Day> read = readDay(*module, id);
        ASSERT_TRUE(read.has_value());
        // The date is checked on its own because expectSameSlots compares only the slots.
        EXPECT_EQ(read->date, day.date);
        expectSameSlots(*read, expectedOf(c, day));
    }
}

} // namespace
