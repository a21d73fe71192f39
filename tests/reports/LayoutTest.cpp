// Pagination, page bands, stretching, hidden items, forced breaks and page
// totals of the layout engine.

#include "ReportError.h"
#include "ReportLayout.h"
#include "ReportTestSupport.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace reports;
using namespace reports::test;

namespace {

// A4 portrait, 10 mm margins: the printable area runs from 10 to 287 mm.
// Page header 17 mm and page footer 10 mm leave 250 mm: 25 rows of 10 mm.
constexpr qreal detailHeight = 10;
// 250 mm of body divided by 10 mm rows.
constexpr int rowsPerPage = 25;

// The header item marked with withPageNumbers fills {page} and {pages}, so every page shows its
// own number and the total. The footer's empty "q_tot" item is there for callbacks to fill, and
// the detail prints "name".
Report simpleReport(std::shared_ptr<const DataSource> data)
{
    Report r;
    r.name = QStringLiteral("Prova");
    r.format = PageFormat{Paper::A4, Orientation::Portrait, {10, 10, 10, 10}};
    r.data = std::move(data);
    Band header(QStringLiteral("ph"), 17);
    header.add(Item::makeText(QStringLiteral("q_pag"), QRectF(150, 0, 40, 6),
                              QStringLiteral("Pag. {page} di {pages}"))
                   .withPageNumbers());
    r.pageHeader = header;
    Band footer(QStringLiteral("pf"), 10);
    footer.add(Item::makeText(QStringLiteral("q_tot"), QRectF(0, 0, 50, 10)));
    r.pageFooter = footer;
    Band detail(QStringLiteral("d"), detailHeight);
    detail.add(Item::makeField(QStringLiteral("name"), QRectF(0, 0, 50, 10), QStringLiteral("name")));
    r.body.detail = detail;
    return r;
}

// Row indexes of the "d" bands, in the order they were placed on the page.
std::vector<int> detailRows(const Page &page)
{
    std::vector<int> rows;
    for (const PlacedBand &b : page.bands)
        if (b.name == QLatin1String("d"))
            rows.push_back(b.row);
    return rows;
}

struct PaginationCase {
    const char *name;
    int rows;
    std::vector<int> rowsPerPageExpected;
};

class Pagination : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(Pagination, FillsPagesAndRepeatsPageBands)
{
    const PaginationCase &c = GetParam();
    const PagedReport paged = layoutFixed(simpleReport(numberedRows(c.rows)));
    ASSERT_EQ(paged.pageCount(), int(c.rowsPerPageExpected.size()));
    int nextRow = 0;
    for (int p = 0; p < paged.pageCount(); ++p) {
        const Page &page = paged.pages[size_t(p)];
        EXPECT_EQ(page.number, p + 1);
        const QStringList names = page.bandNames();
        EXPECT_EQ(names.first(), QStringLiteral("ph")) << "page " << p + 1;
        EXPECT_EQ(names.last(), QStringLiteral("pf")) << "page " << p + 1;
        // 287 - 10 = 277: the footer is placed at the foot of the page even when the page is only
        // partly filled.
        EXPECT_DOUBLE_EQ(page.bands.back().rect.top(), 277.0) << "footer sits at the foot";
        EXPECT_TRUE(page.hasText(QStringLiteral("Pag. %1 di %2").arg(p + 1).arg(paged.pageCount())));
        const std::vector<int> rows = detailRows(page);
        ASSERT_EQ(int(rows.size()), c.rowsPerPageExpected[size_t(p)]) << "page " << p + 1;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i], nextRow++);
            // bands[0] is the page header, so detail i is at bands[i + 1], starting at 10 + 17 =
            // 27 mm.
            EXPECT_DOUBLE_EQ(page.bands[i + 1].rect.top(), 27.0 + detailHeight * qreal(i));
        }
    }
    // Across all pages, every row prints exactly once and in order.
    EXPECT_EQ(nextRow, c.rows);
}

// Even zero rows give one page with its page bands.
INSTANTIATE_TEST_SUITE_P(
    Rows, Pagination,
    ::testing::Values(PaginationCase{"none_prints_one_page", 0, {0}},
                      PaginationCase{"one", 1, {1}},
                      PaginationCase{"exactly_one_page", rowsPerPage, {rowsPerPage}},
                      PaginationCase{"one_over", rowsPerPage + 1, {rowsPerPage, 1}},
                      PaginationCase{"three_pages", 2 * rowsPerPage + 3, {rowsPerPage, rowsPerPage, 3}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Layout, ReportWithoutDataPrintsItsPageBandsOnce)
{
    // With no data source, no detail band prints.
    Report r = simpleReport(nullptr);
    const PagedReport paged = layoutFixed(r);
    ASSERT_EQ(paged.pageCount(), 1);
    EXPECT_EQ(paged.pages[0].bandNames(), (QStringList{"ph", "pf"}));
}

TEST(Layout, PageFooterSeesTheRowsOfItsPage)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= 30; ++i)
        rows.append({QStringLiteral("r%1").arg(i), i});
    Report r = simpleReport(table({"name", "ore"}, rows));
    // The footer's ctx.rows holds the rows printed on its own page, and ctx.row holds the last of
    // them.
    r.pageFooter->beforePrint = [](PrintContext &ctx) {
        ctx.band.item(QStringLiteral("q_tot")).text =
            QStringLiteral("%1 ore, ultima %2").arg(ctx.rows.sum(QStringLiteral("ore"))).arg(ctx.row.text("name"));
    };
    const PagedReport paged = layoutFixed(r);
    ASSERT_EQ(paged.pageCount(), 2);
    EXPECT_TRUE(paged.pages[0].hasText(QStringLiteral("325 ore, ultima r25"))); // 1 + ... + 25
    EXPECT_TRUE(paged.pages[1].hasText(QStringLiteral("140 ore, ultima r30"))); // 26 + ... + 30
}

struct StretchCase {
    const char *name;
    QString text;
    bool stretch;
    qreal expectedHeight;
};

class Stretch : public ::testing::TestWithParam<StretchCase> {};

// A cell 20 mm wide with 0.5 mm padding holds 9 characters of 2 mm per
// line; lines are 4 mm high.
TEST_P(Stretch, BandGrowsToItsTextAndBottomEdgesFollow)
{
    // Worked cases: "aaaa bbbb cccc" has 14 characters, more than 9, so it wraps as "aaaa bbbb"
    // and "cccc", giving 2 × 4 + 1 = 9 mm. Four lines give 17 mm. 20 letters cut into 9 + 9 + 2
    // give three lines, or 13 mm. One line of 5 mm fits in 6 mm, so the band keeps its height.
    const StretchCase &c = GetParam();
    Report r = simpleReport(table({"descr"}, {{c.text}, {QStringLiteral("next")}}));
    Band detail(QStringLiteral("d"), 6);
    detail.stretch = c.stretch;
    detail.add(Item::makeField(QStringLiteral("descr"), QRectF(0, 0, 20, 6), QStringLiteral("descr")).wrap());
    // A framed cell, a 5 mm caption that ends above the foot, and a rule along the band's bottom
    // edge at 6 mm.
    detail.add(Item::makeText(QStringLiteral("cell"), QRectF(20, 0, 30, 6)).framed());
    detail.add(Item::makeText(QStringLiteral("caption"), QRectF(50, 0, 30, 5), QStringLiteral("x")));
    detail.add(Item::makeLine(QStringLiteral("rule"), QPointF(0, 6), QPointF(190, 6)));
    r.body.detail = detail;

    const PagedReport paged = layoutFixed(r);
    const Page &page = paged.pages[0];
    const PlacedBand &first = page.bands[1];
    const PlacedBand &second = page.bands[2];
    EXPECT_DOUBLE_EQ(first.rect.height(), c.expectedHeight);
    EXPECT_DOUBLE_EQ(second.rect.top(), first.rect.bottom()) << "the next row follows the grown one";

    auto item = [&](const QString &name) {
        for (const Item &i : first.items)
            if (i.name == name)
                return i;
        return Item();
    };
    EXPECT_DOUBLE_EQ(item(QStringLiteral("cell")).rect.bottom(), first.rect.bottom()) << "frames follow";
    EXPECT_DOUBLE_EQ(item(QStringLiteral("rule")).line.y1(), first.rect.bottom()) << "rules follow";
    EXPECT_DOUBLE_EQ(item(QStringLiteral("caption")).rect.height(), 5.0) << "items above the foot stay";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Stretch,
    ::testing::Values(StretchCase{"fits", QStringLiteral("short"), true, 6},
                      StretchCase{"two_lines", QStringLiteral("aaaa bbbb cccc"), true, 9},
                      StretchCase{"four_lines", QStringLiteral("aaaa\nbbbb\ncccc\ndddd"), true, 17},
                      StretchCase{"long_word_breaks", QStringLiteral("abcdefghijklmnopqrst"), true, 13},
                      StretchCase{"fixed_band_keeps_height", QStringLiteral("aaaa bbbb cccc"), false, 6}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Layout, TextAboveTheFootKeepsItsGapWhenItGrows)
{
    Report r = simpleReport(table({"descr"}, {{QStringLiteral("aaaa bbbb cccc")}}));
    Band detail(QStringLiteral("d"), 6);
    detail.stretch = true;
    detail.add(Item::makeField(QStringLiteral("descr"), QRectF(0, 0, 20, 3), QStringLiteral("descr")).wrap());
    r.body.detail = detail;
    const PagedReport paged = layoutFixed(r);
    // The text ends 3 mm above the 6 mm foot; grown to 9 mm, it still has 3 mm below it, so the
    // band is 12 mm high.
    EXPECT_DOUBLE_EQ(paged.pages[0].bands[1].rect.height(), 12.0); // 9 of text + the 3 below it
}

TEST(Layout, CallbacksHideItemsAndSkipBands)
{
    Report r = simpleReport(numberedRows(4));
    r.body.detail.add(Item::makeText(QStringLiteral("secret"), QRectF(60, 0, 20, 10), QStringLiteral("S")));
    // The callback runs once per row. visible hides one item, and print set to false skips the
    // whole band for that row.
    r.body.detail.beforePrint = [](PrintContext &ctx) {
        const QString name = ctx.row.text(QStringLiteral("name"));
        ctx.band.item(QStringLiteral("secret")).visible = name != QLatin1String("r1");
        ctx.print = name != QLatin1String("r3");
    };
    const PagedReport paged = layoutFixed(r);
    const Page &page = paged.pages[0];
    EXPECT_EQ(detailRows(page), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(page.texts().count(QStringLiteral("S")), 2) << "hidden on r1, shown again on r2 and r4";
    // bands[2] is r2 and bands[3] is r4, so r4 starts where r2 ends.
    EXPECT_DOUBLE_EQ(page.bands[3].rect.top(), page.bands[2].rect.bottom()) << "a skipped band takes no room";
}

TEST(Layout, CallbackChangesLastForTheRunOnly)
{
    Report r = simpleReport(numberedRows(4));
    const QColor grey(0xE8, 0xE8, 0xE8);
    r.body.detail.background = Qt::white;
    // The toggle reads the band's current color. Grey, white, grey shows that changes carry from
    // row to row within a run, while each run starts again from the definition's white.
    r.body.detail.beforePrint = [grey](PrintContext &ctx) {
        ctx.band.background = ctx.band.background == QColor(Qt::white) ? grey : QColor(Qt::white);
    };
    for (int run = 0; run < 2; ++run) {
        const PagedReport paged = layoutFixed(r);
        const Page &page = paged.pages[0];
        EXPECT_EQ(page.bands[1].background, grey) << "run " << run;
        EXPECT_EQ(page.bands[2].background, QColor(Qt::white)) << "run " << run;
        EXPECT_EQ(page.bands[3].background, grey) << "run " << run;
    }
    EXPECT_EQ(r.body.detail.background, QColor(Qt::white)) << "the definition itself is untouched";
}

TEST(Layout, CallbackAsksForNewPageOnKeyChange)
{
    // The lesson list: each trainer starts a page; the first line never
    // breaks even though its callback asks to.
    Report r = simpleReport(table({"name", "id_doc"}, {{"a", 1}, {"b", 1}, {"c", 2}, {"d", 2}, {"e", 2}, {"f", 3}}));
    // The pointer is shared so that the beforePrint and afterPrint copies see one value. It starts
    // null, so the first row asks for a new page, which the layout ignores at the top of page 1.
    auto previous = std::make_shared<QVariant>();
    r.body.detail.beforePrint = [previous](PrintContext &ctx) {
        ctx.newPage = ctx.row.value(QStringLiteral("id_doc")) != *previous;
    };
    // The value is stored after the row prints, so the next row's beforePrint compares against the
    // previous row's trainer.
    r.body.detail.afterPrint = [previous](PrintContext &ctx) { *previous = ctx.row.value(QStringLiteral("id_doc")); };
    const PagedReport paged = layoutFixed(r);
    ASSERT_EQ(paged.pageCount(), 3);
    EXPECT_EQ(detailRows(paged.pages[0]), (std::vector<int>{0, 1}));
    EXPECT_EQ(detailRows(paged.pages[1]), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(detailRows(paged.pages[2]), (std::vector<int>{5}));
    EXPECT_TRUE(paged.pages[2].hasText(QStringLiteral("Pag. 3 di 3")));
}

TEST(Layout, BandTallerThanThePagePrintsAloneWithoutLooping)
{
    // A 400 mm band is taller than the 250 mm body, so each row prints alone on its own page.
    Report r = simpleReport(numberedRows(2));
    r.body.detail.height = 400;
    const PagedReport paged = layoutFixed(r);
    ASSERT_EQ(paged.pageCount(), 2);
    EXPECT_EQ(detailRows(paged.pages[0]), std::vector<int>{0});
    EXPECT_EQ(detailRows(paged.pages[1]), std::vector<int>{1});
}

TEST(Layout, BeforeReportPreparesTheRunsCopy)
{
    Report r = simpleReport(numberedRows(1));
    r.pageHeader->add(Item::makeText(QStringLiteral("q_filtri"), QRectF(0, 6, 100, 6)));
    r.beforeReport = [](Report &run) {
        run.pageHeader->item(QStringLiteral("q_filtri")).text = QStringLiteral("Orario dal 01/10/2010");
    };
    const PagedReport paged = layoutFixed(r);
    EXPECT_TRUE(paged.pages[0].hasText(QStringLiteral("Orario dal 01/10/2010")));
    EXPECT_TRUE(r.pageHeader->item(QStringLiteral("q_filtri")).text.isEmpty());
}

TEST(Layout, LineBreaksOfTextsBecomeNewlines)
{
    // Both a bare \r and \r\n become \n.
    Report r = simpleReport(table({"name"}, {{QStringLiteral("Ente\rVia Roma 1\r\nTel.")}}));
    const PagedReport paged = layoutFixed(r);
    EXPECT_TRUE(paged.pages[0].hasText(QStringLiteral("Ente\nVia Roma 1\nTel.")));
}

TEST(Layout, DefinitionFaultsAreReportedInItalian)
{
    Report r = simpleReport(numberedRows(1));
    // The field names a column that the data lacks. The layout throws, and the message quotes the
    // column name.
    r.body.detail.add(Item::makeField(QStringLiteral("q_x"), QRectF(0, 0, 10, 10), QStringLiteral("manca")));
    try {
        layoutFixed(r);
        FAIL() << "an unknown field must not print as empty";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"manca\""))) << e.message().toStdString();
    }
    // item() throws for an unknown name, while find() returns nullptr.
    EXPECT_THROW(r.body.detail.item(QStringLiteral("nessuno")), ReportError);
    EXPECT_EQ(r.body.detail.find(QStringLiteral("nessuno")), nullptr);
}

TEST(Layout, RealFontsGrowABandForLongerText)
{
    Report r = simpleReport(table({"descr"}, {{QStringLiteral("breve")},
                                               {QStringLiteral("un testo lungo che in una cella di trenta "
                                                               "millimetri deve andare a capo piu' volte")}}));
    Band detail(QStringLiteral("d"), 5);
    detail.stretch = true;
    detail.add(Item::makeField(QStringLiteral("descr"), QRectF(0, 0, 30, 5), QStringLiteral("descr")).wrap().size(9));
    r.body.detail = detail;
    // layoutReport measures with real fonts, so only bounds are checked and not exact heights.
    const PagedReport paged = layoutReport(r);
    const RealFont font(detail.items[0].font);
    const qreal padding = 2 * detail.items[0].padding;
    const qreal shortRow = paged.pages[0].bands[1].rect.height();
    EXPECT_GE(shortRow, 5.0);
    EXPECT_LT(shortRow, std::max(5.0, 2 * font.lineHeight() + padding)) << "one line";
    // A lower bound however the words break: their widths, blanks left out.
    const QString words = r.data->value(1, QStringLiteral("descr")).toString().remove(QLatin1Char(' '));
    // The words' total width with blanks left out, divided by the usable 30 mm minus padding and
    // rounded up with a small tolerance, gives a minimum line count; breaking at blanks can only
    // add lines.
    const int lines = int(std::ceil(font.width(words) / (30 - padding) - 0.01));
    ASSERT_GE(lines, 3);
    EXPECT_GE(paged.pages[0].bands[2].rect.height(), lines * font.lineHeight() + padding - 0.01);
}

struct FormatCase {
    const char *name;
    QVariant value;
    QString expected;
};

class ValueFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ValueFormat, PrintsAsTheFormsShowIt)
{
    // Null prints as empty, a date as dd/MM/yyyy, a whole double without decimals, and a fraction
    // with a decimal comma.
    EXPECT_EQ(formatValue(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueFormat,
    ::testing::Values(FormatCase{"null", QVariant(), QString()},
                      FormatCase{"date", QDate(2010, 10, 1), QStringLiteral("01/10/2010")},
                      FormatCase{"integer", QVariant(qint64(120)), QStringLiteral("120")},
                      FormatCase{"whole_double", 90.0, QStringLiteral("90")},
                      FormatCase{"fraction", 2.5, QStringLiteral("2,5")},
                      FormatCase{"text", QStringLiteral("l'aula"), QStringLiteral("l'aula")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

TEST(Layout, ProgressIsToldAndCanStopTheLayout)
{
    const Report report = simpleReport(numberedRows(120));
    std::vector<std::pair<int, int>> told;
    // The callback gets (done, total). For 120 rows it is called at 0, 50 and 100 rows done, and
    // returning true lets the layout go on.
    const std::optional<PagedReport> whole = layoutReport(report, FixedMeasurer(), [&told](int done, int total) {
        told.emplace_back(done, total);
        return true;
    });
    ASSERT_TRUE(whole);
    const PagedReport plain = layoutFixed(report);
    EXPECT_EQ(whole->pageCount(), plain.pageCount()) << "the same pages with or without progress";
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 120}, {50, 120}, {100, 120}}));

    int calls = 0;
    const auto stopped = layoutReport(report, FixedMeasurer(), [&calls](int done, int) {
        ++calls;
        // The call at 0 returns true and the call at 50 returns false, which stops the layout with
        // an empty optional after two calls.
        return done < 50;
    });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(calls, 2);
}
