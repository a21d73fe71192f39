// The timetable prints laid out into pages: where the pages break, the
// shading by course, which slots print blank, the headings, the two sheets.

#include "OrarioRowsSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace timetable;
using namespace orario_test;
using Settings = TimetablePrintSettings;

namespace {

// Every test page is checked for this note. The heading holds quotes and a line break.
Settings settings(bool pagePerWeek = true, Settings::CourseBreak courseBreak = Settings::CourseBreak::None)
{
    Settings s;
    s.heading = QStringLiteral("Ente di prova \"EP\"  -  Roma (RM)\nVia Roma 1");
    s.note = QStringLiteral("Portare il libro di testo");
    s.pagePerWeek = pagePerWeek;
    s.courseBreak = courseBreak;
    return s;
}

// Monday 2 March 2026 is in ISO week 10.
const QDate kMonday(2026, 3, 2);

// The days in print order, the page settings, and the expected detail row indexes on each page.
struct BreakCase {
    const char *name;
    std::vector<Giorno> days;
    bool pagePerWeek;
    Settings::CourseBreak courseBreak;
    std::vector<std::vector<int>> pages;
};

// Each case checks where the pages break. Every page must carry "Pag. n di N", begin with the page
// header, end with the page footer and show the note.
TEST(OrarioPages, BreaksByWeekByCourseAndWhenThePageIsFull)
{
    using CB = Settings::CourseBreak;
    const QDate mon = kMonday;
    // kMonday and kMonday+6 are in ISO week 10 and kMonday+7 starts week 11. 8 March 2027 is in
    // week 10 of 2027, so only the week number matches and the page still breaks. Seven days in
    // one run break after six, which is as many days as fit on a page here.
    const std::vector<BreakCase> cases{
        {"Monday to the following Tuesday, a page per week",
         {{mon}, {mon.addDays(2)}, {mon.addDays(7)}, {mon.addDays(8)}}, true, CB::None, {{0, 1}, {2, 3}}},
        {"Monday to the following Tuesday, one run",
         {{mon}, {mon.addDays(2)}, {mon.addDays(7)}, {mon.addDays(8)}}, false, CB::None, {{0, 1, 2, 3}}},
        {"Sunday to Monday is a new ISO week",
         {{mon.addDays(6)}, {mon.addDays(7)}}, true, CB::None, {{0}, {1}}},
        {"the same week number a year later is another week",
         {{mon}, {QDate(2027, 3, 8)}}, true, CB::None, {{0}, {1}}},
        {"a page per course",
         {{mon, "A"}, {mon.addDays(1), "A"}, {mon, "B"}, {mon.addDays(1), "C"}}, false, CB::NewPage,
         {{0, 1}, {2}, {3}}},
        {"course and week breaks together, one page each",
         {{mon, "A"}, {mon, "B"}, {mon.addDays(7), "B"}}, true, CB::NewPage, {{0}, {1}, {2}}},
        {"shading never breaks",
         {{mon, "A"}, {mon, "B"}}, false, CB::Shading, {{0, 1}}},
        {"the six working days of a week on one page",
         {{mon}, {mon.addDays(1)}, {mon.addDays(2)}, {mon.addDays(3)}, {mon.addDays(4)}, {mon.addDays(5)}}, true,
         CB::None, {{0, 1, 2, 3, 4, 5}}},
        {"a full page goes on to the next",
         {{mon}, {mon.addDays(1)}, {mon.addDays(2)}, {mon.addDays(3)}, {mon.addDays(4)}, {mon.addDays(5)},
          {mon.addDays(7)}},
         false, CB::None, {{0, 1, 2, 3, 4, 5}, {6}}},
    };
    for (const BreakCase &c : cases) {
        SCOPED_TRACE(c.name);
        const reports::PagedReport paged = layout(c.days, settings(c.pagePerWeek, c.courseBreak));
        EXPECT_EQ(rowsPerPage(paged), c.pages);
        const int n = paged.pageCount();
        for (const reports::Page &page : paged.pages) {
            EXPECT_TRUE(page.hasText(QStringLiteral("Pag. %1 di %2").arg(page.number).arg(n))) << page.number;
            EXPECT_EQ(page.bands.front().name, orario::pageHeader);
            EXPECT_EQ(page.bands.back().name, orario::pageFooter);
            EXPECT_TRUE(page.hasText("NOTE:") && page.hasText("Portare il libro di testo"));
        }
    }
}

// With Shading, the background switches at each change of course: A white, B grey, then C white
// again. With None every day stays white.
TEST(OrarioPages, ShadingAlternatesFromCourseToCourse)
{
    const QDate mon = kMonday;
    const std::vector<Giorno> days{{mon, "A"}, {mon.addDays(1), "A"}, {mon, "B"}, {mon.addDays(1), "B"},
                                   {mon, "C"}};
    const QColor white(Qt::white), grey = orario::shadedBackground;
    struct Case {
        Settings::CourseBreak courseBreak;
        std::vector<QColor> colours;
    };
    for (const Case &c : {Case{Settings::CourseBreak::Shading, {white, white, grey, grey, white}},
                          Case{Settings::CourseBreak::None, {white, white, white, white, white}}}) {
        const reports::PagedReport paged = layout(days, settings(false, c.courseBreak));
        ASSERT_EQ(paged.pageCount(), 1);
        std::vector<QColor> colours;
        for (const reports::PlacedBand &b : paged.pages[0].bands)
            if (b.name == orario::detail)
                colours.push_back(b.background);
        EXPECT_EQ(colours, c.colours);
        // The grey itself is fixed at E8E8E8.
        EXPECT_EQ(grey, QColor(0xE8, 0xE8, 0xE8));
    }
    // laid out again, the same definition starts white again
    const reports::Report report = stampaOrario(giorni(days), settings(false, Settings::CourseBreak::Shading),
                                                PrintFormat::A4);
    // The same Report laid out twice starts white both times, so the alternation carries no state
    // from one layout to the next.
    for (int run = 0; run < 2; ++run) {
        const reports::PagedReport paged = reports::layoutReport(report, reports::test::FixedMeasurer());
        EXPECT_EQ(band(paged.pages[0], orario::detail)->background, white) << run;
    }
}

// Which slots of each printed day are blank: the white cover shows and
// none of the slot's texts print.
std::vector<std::vector<int>> blankSlots(const reports::PagedReport &paged, int slotCount)
{
    // For each detail band, lists the slots from 1 to slotCount that have a cover. EXPECT_NE
    // requires each slot to have either a cover or its texts, never both and never neither.
    std::vector<std::vector<int>> out;
    for (const reports::Page &page : paged.pages)
        for (const reports::PlacedBand &b : page.bands) {
            if (b.name != orario::detail)
                continue;
            out.emplace_back();
            for (int slot = 1; slot <= slotCount; ++slot) {
                const bool covered = item(b, orario::cover(slot)) != nullptr;
                const bool texts = item(b, slotColumn(slot, "ora")) || item(b, slotColumn(slot, "de_mat"))
                                   || item(b, slotColumn(slot, "de_codoc"));
                EXPECT_NE(covered, texts) << "slot " << slot;
                if (covered)
                    out.back().push_back(slot);
            }
        }
    return out;
}

// Each lesson is {slot, teacher, tutor, co-teacher}. For teacher 10, the first day blanks slot 2,
// which belongs to teacher 11. For tutor 20, it blanks slot 2 (tutor 21) and slot 4 (no tutor).
// For co-teacher 30, only slot 4 of the first day stays shown.
TEST(OrarioPages, BlanksSlotsWithoutSubjectAndOfOtherPeople)
{
    // Day 1: slot 1 teacher 10 with tutor 20, slot 2 teacher 11 with tutor
    // 21, slot 4 teacher 10 with co-teacher 30; slot 3 and 5-10 no subject.
    // Day 2: slot 2 teacher 10 with tutor 20.
    const std::vector<Giorno> days{
        {kMonday, "C1", {{1, 10, 20, {}}, {2, 11, 21, {}}, {4, 10, {}, 30}}},
        {kMonday.addDays(1), "C1", {{2, 10, 20, {}}}},
    };
    const std::vector<int> empty{3, 5, 6, 7, 8, 9, 10};
    // Merges extra blank slots into the always-empty ones, in order: plus({2}) gives {2, 3, 5, 6,
    // 7, 8, 9, 10}.
    auto plus = [&](std::vector<int> v) {
        v.insert(v.end(), empty.begin(), empty.end());
        std::sort(v.begin(), v.end());
        return v;
    };
    struct Case {
        const char *name;
        Settings::Role role;
        std::optional<qint64> person;
        std::vector<std::vector<int>> blank;
    };
    using R = Settings::Role;
    const std::vector<Case> cases{
        {"everyone", R::None, {}, {empty, {1, 3, 4, 5, 6, 7, 8, 9, 10}}},
        {"teacher 10", R::Teacher, 10, {plus({2}), {1, 3, 4, 5, 6, 7, 8, 9, 10}}},
        {"tutor 20: not the slots the same day without a tutor", R::Tutor, 20,
         {plus({2, 4}), {1, 3, 4, 5, 6, 7, 8, 9, 10}}},
        {"co-teacher 30", R::CoTeacher, 30, {plus({1, 2}), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}},
        {"a role without a person filters nothing", R::Tutor, {}, {empty, {1, 3, 4, 5, 6, 7, 8, 9, 10}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Settings s = settings(false);
        s.onlyRole = c.role;
        s.onlyPerson = c.person;
        const reports::PagedReport paged = layout(days, s);
        EXPECT_EQ(blankSlots(paged, 10), c.blank);
    }
    // what a shown slot prints, top to bottom
    const reports::PagedReport paged = layout(days, settings(false));
    const reports::PlacedBand *first = band(paged.pages[0], orario::detail);
    QStringList slot1;
    // Slot 1's texts from top to bottom: hour, subject, unit, teacher, room, tutor, co-teacher.
    // The co-teacher item exists with empty text because slot 1 has none.
    for (const char *what : {"ora", "de_mat", "de_rud", "de_doc", "de_str", "de_tut", "de_codoc"})
        if (const reports::Item *i = item(*first, slotColumn(1, what)))
            slot1 << i->text;
    EXPECT_EQ(slot1, (QStringList{"08:00/09:00", "M1", "UD1", "Doc10", "A1", "Tut20", ""}));
    EXPECT_EQ(item(*first, slotColumn(1, "ora"))->alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The last item is a line, so the rules are drawn after the covers and stay visible over them.
    EXPECT_TRUE(first->items.back().kind == reports::ItemKind::Line) << "the rules over the covers";
}

TEST(OrarioPages, TheDayColumnAndTheCaptions)
{
    // 1 October 2010 was a Friday, so the weekday column must read "venerdì".
    const reports::PagedReport paged = layout({{QDate(2010, 10, 1), "OSS-2010"}}, settings());
    const reports::PlacedBand *day = band(paged.pages[0], orario::detail);
    ASSERT_TRUE(day);
    EXPECT_EQ(item(*day, orario::weekday)->text, QString::fromUtf8("venerdì"));
    EXPECT_TRUE(item(*day, orario::weekday)->font.bold);
    EXPECT_EQ(item(*day, "data")->text, "01/10/2010");
    EXPECT_EQ(item(*day, "sigla_corso")->text, "OSS-2010");
    // The captions are joined with '|' to check their order as laid out.
    EXPECT_TRUE(paged.pages[0].texts().join('|').contains("Corso:|OSS-2010|Materia|U.D.|Docente|Struttura|Tutor|Co-Doc."));
}

struct SheetCase {
    const char *name;
    PrintFormat format;
    QString secondary;
    QString filters;
};

// The heading: wide and bold alone, narrow and regular beside the
// secondary heading; the filter line only when set; the two sheets.
TEST(OrarioPages, HeadingsFilterLineAndSheets)
{
    // The A3 case with a secondary heading of spaces only must behave as if there were none.
    const std::vector<SheetCase> cases{
        {"A4 alone", PrintFormat::A4, "", ""},
        {"A4 with secondary heading and filters", PrintFormat::A4, "Sede operativa di Latina",
         "Orario dal 01/10/2010 al 31/10/2010 del corso: OSS-2010"},
        {"A3 alone with filters", PrintFormat::A3, "   ", "Orario del corso: OSS-2010"},
        {"A3 with secondary heading", PrintFormat::A3, "Sede operativa di Latina", ""},
    };
    for (const SheetCase &c : cases) {
        SCOPED_TRACE(c.name);
        Settings s = settings();
        s.secondaryHeading = c.secondary;
        s.filterLine = c.filters;
        const bool a3 = c.format == PrintFormat::A3;
        const reports::PagedReport paged = layout({{kMonday, "C1", {{1, 10, {}, {}}, {12, 10, {}, {}}}}}, s, c.format);
        ASSERT_EQ(paged.pageCount(), 1);
        const reports::Page &page = paged.pages[0];
        EXPECT_EQ(paged.format.paper, a3 ? reports::Paper::A3 : reports::Paper::A4);
        EXPECT_EQ(paged.format.orientation, reports::Orientation::Landscape);

        const reports::PlacedBand *header = band(page, orario::pageHeader);
        // The heading, secondary heading and logo items have different names on each sheet.
        const reports::Item *heading = item(*header, a3 ? "q_ente_a3" : "q_ente");
        const reports::Item *secondary = item(*header, a3 ? "q_entea3_memo" : "q_ente_memo");
        const reports::Item *number = item(*header, orario::pageNumber);
        ASSERT_TRUE(heading && number);
        EXPECT_EQ(heading->text, s.heading);
        // two is true only when the secondary heading has text other than spaces. The heading is
        // then regular and 8 pt and sits left of the secondary heading, which sits left of the
        // page number, with 0.01 of tolerance. Otherwise the heading is bold, 10 pt and wider than
        // half the header.
        const bool two = !c.secondary.trimmed().isEmpty();
        EXPECT_EQ(secondary != nullptr, two);
        EXPECT_EQ(heading->font.bold, !two);
        EXPECT_EQ(heading->font.pointSize, two ? 8 : 10);
        if (two) {
            EXPECT_EQ(secondary->text, c.secondary);
            EXPECT_LT(heading->rect.right(), secondary->rect.left() + 0.01) << "side by side";
            EXPECT_LT(secondary->rect.right(), number->rect.left() + 0.01);
        } else {
            EXPECT_GT(heading->rect.width(), header->rect.width() / 2);
        }
        EXPECT_EQ(number->text, "Pag. 1 di 1");

        const reports::PlacedBand *titles = band(page, orario::columnTitles);
        const reports::Item *filters = item(*titles, orario::filterLine);
        EXPECT_EQ(filters != nullptr, !c.filters.isEmpty());
        if (filters) {
            EXPECT_EQ(filters->text, c.filters);
        }
        // The column titles are DATA followed by ORA 1 to 10 on A4, or up to 12 on A3. The filter
        // line is left out of the comparison.
        QStringList expected{"DATA"};
        for (int slot = 1; slot <= (a3 ? 12 : 10); ++slot)
            expected << QStringLiteral("ORA %1").arg(slot);
        QStringList shown;
        for (const reports::Item &i : titles->items)
            if (i.name != orario::filterLine)
                shown << i.text;
        EXPECT_EQ(shown, expected);

        const reports::PlacedBand *day = band(page, orario::detail);
        EXPECT_EQ(item(*day, slotColumn(1, "de_mat"))->font.pointSize, a3 ? 11 : 8);
        EXPECT_EQ(item(*day, "data")->font.pointSize, a3 ? 11 : 8);
        // The lesson in slot 12 prints its subject "M12" only on A3, which has 12 slot columns.
        EXPECT_EQ(page.hasText("M12"), a3);
        EXPECT_TRUE(page.hasText("NOTE:")); // one spelling on both sheets
        // the slot columns fill the width, the last ends on the right rule
        const reports::Item *last = item(*day, QStringLiteral("riga_dx"));
        // The right-hand rule's x1 must fall on the right edge of the content area.
        EXPECT_NEAR(last->line.x1(), paged.format.contentRect().right(), 0.01);
    }
}

TEST(OrarioPages, LogosPrintOnlyWhenGiven)
{
    QImage logo(105, 60, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    struct Case {
        PrintFormat format;
        bool first, second;
        const char *logo1, *logo2;
    };
    // A4 gets only the first logo and A3 only the second. The item that is absent must not be laid
    // out, and the one shown keeps the image's 105x60 size.
    for (const Case &c : {Case{PrintFormat::A4, true, false, "q_logo", "q_logo2"},
                          Case{PrintFormat::A3, false, true, "q_logo_a3", "q_logo2_a3"}}) {
        Settings s = settings();
        if (c.first)
            s.logo1 = logo;
        if (c.second)
            s.logo2 = logo;
        const reports::PagedReport paged = layout({{kMonday}}, s, c.format);
        const reports::PlacedBand *header = band(paged.pages[0], orario::pageHeader);
        EXPECT_EQ(item(*header, c.logo1) != nullptr, c.first);
        EXPECT_EQ(item(*header, c.logo2) != nullptr, c.second);
        const reports::Item *shown = item(*header, c.first ? c.logo1 : c.logo2);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->image.size(), logo.size());
    }
}

TEST(OrarioPages, Slots11And12AreSeen)
{
    struct Case {
        const char *name;
        QVariant slot11, slot12;
        bool expected;
    };
    // Only h11_id_rud and h12_id_rud matter: a value in either, on any row, gives true. A null
    // value counts as none, and h10 plays no part.
    const std::vector<Case> cases{
        {"none", {}, {}, false},
        {"slot 11", qint64(5), {}, true},
        {"slot 12", {}, qint64(7), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fb::Rows rows({"data", "h10_id_rud", "h11_id_rud", "h12_id_rud"},
                      {{kMonday, qint64(1), QVariant(), QVariant()}, {kMonday.addDays(1), qint64(1), c.slot11, c.slot12}});
        EXPECT_EQ(usaOre11o12(rows), c.expected);
    }
    // A table with no rows gives false.
    EXPECT_FALSE(usaOre11o12(fb::Rows({"data", "h11_id_rud", "h12_id_rud"}, {})));
}

// With the real fonts, the longest usual heading (three lines, beside a
// secondary heading), both logos, the filter line and a long note: a week
// of six days, every slot filled, still fits one sheet of either size, and
// a slot's seven lines stay inside the day.
TEST(OrarioPages, AWeekOfSixFullDaysFitsOneSheetOfEitherSize)
{
    QImage logo(105, 60, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    Settings s = settings();
    s.heading = QStringLiteral("Ente di formazione professionale \"EFP\"  -  Latina (LT)\nVia dei Mille 12 - Tel. "
                               "0773 123456  -  Fax 0773 654321\nE-Mail segreteria@efp.example.it - Sito "
                               "www.efp.example.it");
    s.secondaryHeading = QStringLiteral("Sede operativa di Latina\nCorsi finanziati dalla Regione");
    s.filterLine = QStringLiteral("Orario dal 18/01/2027 al 23/01/2027 del corso: OSS-2027");
    // The note is "nota " repeated 76 times, 380 characters in all.
    s.note = QStringLiteral("nota ").repeated(76); // the most the field takes: 380 characters
    s.logo1 = s.logo2 = logo;
    std::vector<Giorno> week;
    for (int d = 0; d < 6; ++d) {
        Giorno day{kMonday.addDays(d), "OSS-2027", {}};
        for (int slot = 1; slot <= 12; ++slot)
            day.lezioni.push_back({slot, 10, 20, 30});
        week.push_back(day);
    }
    for (PrintFormat format : {PrintFormat::A4, PrintFormat::A3}) {
        SCOPED_TRACE(format == PrintFormat::A4 ? "A4" : "A3");
        // Laid out with no fixed measurer, so real font metrics decide whether the six days fit
        // one page.
        const reports::PagedReport paged = reports::layoutReport(stampaOrario(giorni(week), s, format));
        EXPECT_EQ(rowsPerPage(paged), (std::vector<std::vector<int>>{{0, 1, 2, 3, 4, 5}}));
        const reports::PlacedBand *day = band(paged.pages[0], orario::detail);
        ASSERT_TRUE(day);
        const reports::Item *last = item(*day, slotColumn(1, "de_codoc"));
        ASSERT_TRUE(last);
        EXPECT_LE(last->rect.bottom(), day->rect.bottom() + 0.01);
        const reports::test::RealFont font(last->font);
        // The slot's last line must be at least as tall as one line of its font, with 0.4 of
        // tolerance.
        EXPECT_GE(last->rect.height() + 0.4, font.lineHeight()) << "a slot's line holds its text";
    }
}

} // namespace
