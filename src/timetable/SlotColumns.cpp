/*
 * Maps slots and slot contents onto f20orario column names and onto members of Slot. The names
 * come from the data layer's slotPrefix and slotColumnName. The member pointers let callers read
 * or write any content without a switch of their own.
 */
#include "SlotColumns.h"

#include <cstdlib>

namespace timetable {

QString slotName(int slot)
{
    return slotPrefix(slot);
}

QString slotColumn(int slot, const QString &suffix)
{
    return slotColumnName(slot, suffix);
}

QString slotColumn(int slot, SlotContent content, SlotColumnKind kind)
{
    return slotColumnName(slot, content, kind);
}

QString slotCaption(int slot)
{
    // For example, slot 3 gives "3ª ORA".
    return QString::number(slot) + QStringLiteral("ª ORA");
}

QStringList allSlotColumns(const QString &prefix)
{
    QStringList columns;
    // The slot is the outer loop, so every column of slot 1 comes before any of slot 2.
    for (int n = 1; n <= kSlotCount; ++n)
        for (const SlotColumnSpec &column : kSlotColumns)
            columns << prefix + slotColumnName(n, column);
    return columns;
}

// Every content except Module maps to a text member; asking for Module ends the program through
// abort.
QString Slot::*textMember(SlotContent content)
{
    switch (content) {
    case SlotContent::Time:
        return &Slot::ora;
    case SlotContent::Unit:
        return &Slot::rud;
    case SlotContent::Subject:
        return &Slot::mat;
    case SlotContent::Teacher:
        return &Slot::doc;
    case SlotContent::Room:
        return &Slot::str;
    case SlotContent::Tutor:
        return &Slot::tut;
    case SlotContent::CoTeacher:
        return &Slot::codoc;
    case SlotContent::Module:
        break;
    }
    std::abort(); // a module has no text column
}

// Every content except Time maps to an id member; asking for Time ends the program through abort.
Id Slot::*idMember(SlotContent content)
{
    switch (content) {
    case SlotContent::Module:
        return &Slot::id_mod;
    case SlotContent::Unit:
        return &Slot::id_rud;
    case SlotContent::Subject:
        return &Slot::id_mat;
    case SlotContent::Teacher:
        return &Slot::id_doc;
    case SlotContent::Room:
        return &Slot::id_str;
    case SlotContent::Tutor:
        return &Slot::id_tut;
    case SlotContent::CoTeacher:
        return &Slot::id_codoc;
    case SlotContent::Time:
        break;
    }
    std::abort(); // a time has no id column
}

} // namespace timetable
