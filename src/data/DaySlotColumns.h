#pragma once
// The fourteen columns that each of a day's twelve slots has in f20orario
// (h1_ora, h1_de_rud … h12_id_codoc), declared once: what each holds,
// whether it is a text shown or an id written, the caption of a text in
// notices, the characters it takes and the line it prints on. The row
// writer and reader, the shared timetable list, the prints, the planning
// facts, the calendars, the test data and the benchmarks' volume build
// their column lists from this table.

#include <QString>
#include <array>

inline constexpr int kDaySlotCount = 12;

// What a slot's column is about.
enum class SlotContent { Time, Module, Unit, Subject, Teacher, Room, Tutor, CoTeacher };

// A text as shown (hN_ora, hN_de_…) or the id behind it (hN_id_…).
enum class SlotColumnKind { Text, Id };

struct SlotColumnSpec {
    const char *suffix; // after "hN_"
    SlotContent content;
    SlotColumnKind kind;
    const char *caption = "";      // a text's name in notices
    int maxLength = 0;             // the characters a text column holds
    int printLine = -1;            // a text's line in a slot of the timetable prints, from 0; -1: not printed
    const char *printCaption = ""; // beside that line (the time has none)
};

// In the order of the shared timetable list: every text (in the order its
// cell joins them), then every id.
inline constexpr std::array<SlotColumnSpec, 14> kSlotColumns{{
    {"ora", SlotContent::Time, SlotColumnKind::Text, "Orario", 11, 0, ""},
    {"de_rud", SlotContent::Unit, SlotColumnKind::Text, "R.U.D.", 15, 2, "U.D."},
    {"de_mat", SlotContent::Subject, SlotColumnKind::Text, "Materia", 15, 1, "Materia"},
    {"de_doc", SlotContent::Teacher, SlotColumnKind::Text, "Docente", 50, 3, "Docente"},
    {"de_str", SlotContent::Room, SlotColumnKind::Text, "Struttura", 15, 4, "Struttura"},
    {"de_tut", SlotContent::Tutor, SlotColumnKind::Text, "Tutor", 50, 5, "Tutor"},
    {"de_codoc", SlotContent::CoTeacher, SlotColumnKind::Text, "Co-Docente", 50, 6, "Co-Doc."},
    {"id_rud", SlotContent::Unit, SlotColumnKind::Id},
    {"id_mat", SlotContent::Subject, SlotColumnKind::Id},
    {"id_doc", SlotContent::Teacher, SlotColumnKind::Id},
    {"id_str", SlotContent::Room, SlotColumnKind::Id},
    {"id_mod", SlotContent::Module, SlotColumnKind::Id},
    {"id_tut", SlotContent::Tutor, SlotColumnKind::Id},
    {"id_codoc", SlotContent::CoTeacher, SlotColumnKind::Id},
}};

// How many lines a slot takes on the timetable prints.
inline constexpr int kPrintedSlotLines = [] {
    int lines = 0;
    for (const SlotColumnSpec &column : kSlotColumns)
        lines += column.printLine >= 0 ? 1 : 0;
    return lines;
}();

// The printed texts take the lines from 0 on, one each, and every text
// declares its caption and length.
static_assert([] {
    std::array<int, kSlotColumns.size()> onLine{};
    for (const SlotColumnSpec &column : kSlotColumns) {
        if (column.kind == SlotColumnKind::Text && (column.maxLength <= 0 || !*column.caption))
            return false;
        if (column.printLine >= kPrintedSlotLines || (column.printLine >= 0 && onLine[column.printLine]++))
            return false;
    }
    return true;
}());

// The declared column of a content and kind; the program asks only for
// columns that exist (there is no module text and no time id).
const SlotColumnSpec &slotColumnSpec(SlotContent content, SlotColumnKind kind);

// "h3": the prefix of slot 3's columns, also the name of its flag column
// in the calendar and limit tables.
QString slotPrefix(int slot);
// "h3_de_str".
QString slotColumnName(int slot, const QString &suffix);
QString slotColumnName(int slot, const SlotColumnSpec &column);
QString slotColumnName(int slot, SlotContent content, SlotColumnKind kind);
