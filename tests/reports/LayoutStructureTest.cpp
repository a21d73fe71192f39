// Groups, sub-details and the summary: which bands print, in which order,
// with which rows, and where the pages break.

#include "ReportLayout.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace reports;
using namespace reports::test;

namespace {

// These names are left out by sequence(), so the expectations list only body bands.
const QStringList pageBands{QStringLiteral("ph"), QStringLiteral("pf")};

// A4 portrait with 10 mm margins, a 17 mm header and a 10 mm footer leave 277 - 27 = 250 mm of
// body: 25 detail rows of 10 mm. The detail prints the "name" field.
Report baseReport(std::shared_ptr<const DataSource> data)
{
    Report r;
    r.format = PageFormat{Paper::A4, Orientation::Portrait, {10, 10, 10, 10}};
    r.data = std::move(data);
    r.pageHeader = Band(QStringLiteral("ph"), 17);
    r.pageFooter = Band(QStringLiteral("pf"), 10);
    r.body.detail = Band(QStringLiteral("d"), 10);
    r.body.detail.add(Item::makeField(QStringLiteral("name"), QRectF(0, 0, 40, 10), QStringLiteral("name")));
    return r;
}

// A band with one text item "q" that its callback fills.
Band textBand(const QString &name, std::function<QString(PrintContext &)> text)
{
    Band band(name, 10);
    band.add(Item::makeText(QStringLiteral("q"), QRectF(0, 0, 80, 10)));
    // The callback runs each time the band is placed and writes its result into item "q", which
    // sequence() then reads as the band's text.
    band.beforePrint = [text](PrintContext &ctx) { ctx.band.item(QStringLiteral("q")).text = text(ctx); };
    return band;
}

// The page read as "band" or "band:first text" for each body band.
QStringList sequence(const Page &page)
{
    QStringList out;
    for (const PlacedBand &band : page.bands) {
        if (pageBands.contains(band.name))
            continue;
        // A band with no items, or whose first item has empty text, shows its name alone;
        // "testata_rud" is one such band.
        const QString text = band.items.empty() ? QString() : band.items.front().text;
        out << (text.isEmpty() ? band.name : band.name + QLatin1Char(':') + text);
    }
    return out;
}

// Returns a new table with the given columns, holding only the rows whose field equals value, in
// source order. When nothing matches, the table is empty, not null.
std::shared_ptr<RowTable> filtered(const RowTable &source, const QStringList &columns, const QString &field,
                                   const QVariant &value)
{
    auto out = std::make_shared<RowTable>(columns);
    for (int i = 0; i < source.rowCount(); ++i) {
        if (source.value(i, field) != value)
            continue;
        QVariantList row;
        for (const QString &c : columns)
            row << source.value(i, c);
        out->append(row);
    }
    return out;
}

TEST(Groups, HeaderBeforeFooterAfterEachGroupThenSummary)
{
    // The rows are already ordered by "corso", so the group breaks once, between A and B.
    Report r = baseReport(table({"name", "corso", "ore"},
                                {{"m1", "A", 1}, {"m2", "A", 2}, {"m3", "B", 4}}));
    r.body.groups.push_back(
        Group::onField(QStringLiteral("corso"))
            .withHeader(textBand(QStringLiteral("gh"), [](PrintContext &c) { return c.row.text("corso"); }))
            .withFooter(textBand(QStringLiteral("gf"), [](PrintContext &c) {
                // In a group footer, c.rows covers only that group's rows: for A, 1 + 2 = 3 hours.
                return QStringLiteral("%1=%2").arg(c.row.text("corso")).arg(c.rows.sum("ore"));
            })));
    r.summary = textBand(QStringLiteral("sum"), [](PrintContext &c) {
        // In the summary, c.rows covers every row: 3 rows and 1 + 2 + 4 = 7 hours.
        return QStringLiteral("%1 righe, %2 ore").arg(c.rows.size()).arg(c.rows.sum("ore"));
    });
    const PagedReport paged = layoutFixed(r);
    ASSERT_EQ(paged.pageCount(), 1);
    EXPECT_EQ(sequence(paged.pages[0]),
              (QStringList{"gh:A", "d:m1", "d:m2", "gf:A=3", "gh:B", "d:m3", "gf:B=4", "sum:3 righe, 7 ore"}));
}

struct NestedCase {
    const char *name;
    QList<QVariantList> rows; // name, id_cor, id_uni, ore
    bool newPagePerCourse;
    // The expected body bands for each page, in order.
    std::vector<QStringList> pages;
};

class NestedGroups : public ::testing::TestWithParam<NestedCase> {};

// The distribution list: a total per unit, a new page per course on request.
TEST_P(NestedGroups, TotalsPerInnerGroupBreaksPerOuterGroup)
{
    const NestedCase &c = GetParam();
    Report r = baseReport(table({"name", "id_cor", "id_uni", "ore"}, c.rows));
    // The course group has no bands of its own; it only decides where pages break.
    Group course = Group::onField(QStringLiteral("id_cor"));
    course.newPageBefore = c.newPagePerCourse;
    r.body.groups.push_back(course);
    // The inner group's footer totals "ore" for each unit.
    r.body.groups.push_back(Group::onField(QStringLiteral("id_uni")).withFooter(
        textBand(QStringLiteral("tot"), [](PrintContext &ctx) { return QString::number(ctx.rows.sum("ore")); })));
    const PagedReport paged = layoutFixed(r);
    ASSERT_EQ(paged.pageCount(), int(c.pages.size()));
    for (size_t p = 0; p < c.pages.size(); ++p)
        EXPECT_EQ(sequence(paged.pages[p]), c.pages[p]) << "page " << p + 1;
}

// With a page per course, course 1 totals unit 10 (2 + 3 = 5) and unit 11 (4), and course 2 moves
// to a second page without an empty first page. In the last case both rows have unit 10 but
// different courses, and the inner group still closes at the course change, giving totals 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NestedGroups,
    ::testing::Values(
        NestedCase{"page_per_course",
                   {{"a", 1, 10, 2}, {"b", 1, 10, 3}, {"c", 1, 11, 4}, {"d", 2, 12, 5}},
                   true,
                   {{"d:a", "d:b", "tot:5", "d:c", "tot:4"}, {"d:d", "tot:5"}}},
        NestedCase{"run_on",
                   {{"a", 1, 10, 2}, {"b", 1, 10, 3}, {"c", 1, 11, 4}, {"d", 2, 12, 5}},
                   false,
                   {{"d:a", "d:b", "tot:5", "d:c", "tot:4", "d:d", "tot:5"}}},
        NestedCase{"inner_key_repeats_across_courses",
                   {{"a", 1, 10, 1}, {"b", 2, 10, 2}},
                   true,
                   {{"d:a", "tot:1"}, {"d:b", "tot:2"}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Groups, GroupRunningOverAPageKeepsItsWholeTotal)
{
    QList<QVariantList> rows;
    // 30 rows, all in the same group: 25 fit on page 1, and the last 5 plus the footer go to page
    // 2.
    for (int i = 1; i <= 30; ++i)
        rows.append({QStringLiteral("r%1").arg(i), 1});
    Report r = baseReport(table({"name", "g"}, rows));
    r.body.groups.push_back(Group::onField(QStringLiteral("g")).withFooter(
        textBand(QStringLiteral("tot"), [](PrintContext &c) { return QString::number(c.rows.size()); })));
    const PagedReport paged = layoutFixed(r);
    ASSERT_EQ(paged.pageCount(), 2);
    // The total counts all 30 rows of the group, not only the 5 printed on its page.
    EXPECT_EQ(sequence(paged.pages[1]).last(), QStringLiteral("tot:30"));
    EXPECT_EQ(paged.pages[1].bandNames().first(), QStringLiteral("ph"));
}

// The course summary: modules, their units, the distributions of each unit
// under a header that prints only when there are distributions.
TEST(SubDetails, NestedRowsPrintUnderTheirMasterRow)
{
    // M1 has units U1 and U2, M2 has U3 and M3 has none. Distributions R1 and R2 belong to U1, and
    // R3 belongs to U3.
    auto modules = table({"name", "id"}, {{"M1", 1}, {"M2", 2}, {"M3", 3}});
    auto units = std::make_shared<RowTable>(
        QStringList{"name", "id", "id_mod"},
        QList<QVariantList>{{"U1", 11, 1}, {"U2", 12, 1}, {"U3", 13, 2}});
    auto distributions = std::make_shared<RowTable>(
        QStringList{"name", "id_uni"}, QList<QVariantList>{{"R1", 11}, {"R2", 11}, {"R3", 13}});

    Report r = baseReport(modules);
    SubDetail unitsOfModule;
    unitsOfModule.name = QStringLiteral("sub_uni");
    // Called once per module row; it returns that module's units as a table.
    unitsOfModule.rows = [units](const RowRef &module) {
        return filtered(*units, {"name", "id", "id_mod"}, "id_mod", module.value("id"));
    };
    unitsOfModule.body.detail = Band(QStringLiteral("uni"), 8);
    unitsOfModule.body.detail.add(Item::makeField("q", QRectF(10, 0, 40, 8), "name"));

    SubDetail distributionsOfUnit;
    distributionsOfUnit.name = QStringLiteral("sub_rud");
    distributionsOfUnit.rows = [distributions](const RowRef &unit) {
        return filtered(*distributions, {"name", "id_uni"}, "id_uni", unit.value("id"));
    };
    // As the expectation shows, neither the header nor the footer prints for U2, which has no
    // distributions, and nothing prints under M3.
    distributionsOfUnit.header = Band(QStringLiteral("testata_rud"), 6);
    distributionsOfUnit.body.detail = Band(QStringLiteral("rud"), 6);
    distributionsOfUnit.body.detail.add(Item::makeField("q", QRectF(20, 0, 40, 6), "name"));
    // The footer counts only the rows of its own sub-detail: 2 under U1 and 1 under U3.
    distributionsOfUnit.footer = textBand(QStringLiteral("fine_rud"), [](PrintContext &c) {
        return QStringLiteral("%1 rip.").arg(c.rows.size());
    });
    unitsOfModule.body.subDetails.push_back(distributionsOfUnit);
    r.body.subDetails.push_back(unitsOfModule);
    // The summary comes after the last module and after all nested rows.
    r.summary = Band(QStringLiteral("riepilogo"), 10);

    const PagedReport paged = layoutFixed(r);
    ASSERT_EQ(paged.pageCount(), 1);
    EXPECT_EQ(sequence(paged.pages[0]),
              (QStringList{"d:M1", "uni:U1", "testata_rud", "rud:R1", "rud:R2", "fine_rud:2 rip.", "uni:U2",
                           "d:M2", "uni:U3", "testata_rud", "rud:R3", "fine_rud:1 rip.", "d:M3", "riepilogo"}));
}

TEST(SubDetails, RowsPastThePageFootContinueOnTheNextPage)
{
    auto masters = table({"name", "id"}, {{"M1", 1}});
    QList<QVariantList> detailRows;
    for (int i = 1; i <= 30; ++i)
        detailRows.append({QStringLiteral("s%1").arg(i)});
    auto details = table({"name"}, detailRows);
    Report r = baseReport(masters);
    SubDetail sub;
    // The same table is returned for every master row, so the row argument goes unused.
    sub.rows = [details](const RowRef &) { return details; };
    sub.body.detail = Band(QStringLiteral("s"), 10);
    sub.body.detail.add(Item::makeField("q", QRectF(0, 0, 40, 10), "name"));
    r.body.subDetails.push_back(sub);
    const PagedReport paged = layoutFixed(r);
    ASSERT_EQ(paged.pageCount(), 2);
    // The master row takes 10 of the 250 mm, leaving 240 mm for 24 sub rows of 10 mm; s25 to s30
    // go to page 2.
    EXPECT_EQ(sequence(paged.pages[0]).size(), 25); // the master row and 24 sub rows
    EXPECT_EQ(sequence(paged.pages[1]).first(), QStringLiteral("s:s25"));
    EXPECT_EQ(sequence(paged.pages[1]).last(), QStringLiteral("s:s30"));
}

// The course summary's shape: a heading over the modules, one over each
// unit's distributions, and the margins after the last module with a
// heading of their own. After a break each running section's heading comes
// back, the margins' without the modules'.
TEST(Headings, EachSectionRepeatsItsOwnHeadingAfterABreak)
{
    // Builds a one-column table of names prefix1 to prefixn.
    auto named = [](const QString &prefix, int n) {
        QList<QVariantList> rows;
        for (int i = 1; i <= n; ++i)
            rows.append({prefix + QString::number(i)});
        return table({"name"}, rows);
    };
    Report r = baseReport(table({"name"}, {{"M1"}, {"M2"}}));
    r.body.heading = Band(QStringLiteral("titoli_moduli"), 6);
    SubDetail distributions;
    // Only M1 has distributions. For M2 the null table counts as no rows, so its heading does not
    // print either.
    distributions.rows = [rows = named("r", 30)](const RowRef &module) {
        return module.text("name") == "M1" ? rows : nullptr;
    };
    distributions.body.heading = Band(QStringLiteral("titoli_rud"), 6);
    distributions.body.detail = Band(QStringLiteral("rud"), 10);
    distributions.body.detail.add(Item::makeField("q", QRectF(0, 0, 40, 10), "name"));
    r.body.subDetails.push_back(distributions);
    SubDetail margins;
    margins.rows = [rows = named("m", 30)](const RowRef &) { return rows; };
    margins.body.heading = Band(QStringLiteral("titoli_margini"), 6);
    margins.body.detail = Band(QStringLiteral("margine"), 10);
    margins.body.detail.add(Item::makeField("q", QRectF(0, 0, 40, 10), "name"));
    // Trailers print after the last module and before the summary.
    r.trailers.push_back(margins);
    r.summary = Band(QStringLiteral("riepilogo"), 10);

    auto rows = [](const QString &band, const QString &prefix, int from, int to) {
        QStringList out;
        for (int i = from; i <= to; ++i)
            out << band + ":" + prefix + QString::number(i);
        return out;
    };
    // 250 mm of body per page.
    const PagedReport paged = layoutFixed(r);
    ASSERT_EQ(paged.pageCount(), 3);
    // Page 1 holds 6 + 10 + 6 = 22 mm of headings and M1, leaving 228 mm: 22 rows of 10 mm fit,
    // and r23 would need 230.
    EXPECT_EQ(sequence(paged.pages[0]),
              QStringList({"titoli_moduli", "d:M1", "titoli_rud"}) + rows("rud", "r", 1, 22));
    // Page 2 holds 12 mm of headings, 80 mm for r23 to r30, 10 mm for M2 and 6 mm for the margins'
    // heading, a total of 108 mm. The remaining 142 mm fit 14 margin rows.
    EXPECT_EQ(sequence(paged.pages[1]), QStringList({"titoli_moduli", "titoli_rud"}) + rows("rud", "r", 23, 30)
                                            + QStringList({"d:M2", "titoli_margini"}) + rows("margine", "m", 1, 14));
    // Page 3 holds 6 + 160 + 10 = 176 mm: the repeated heading, the 16 remaining margins and the
    // summary.
    EXPECT_EQ(sequence(paged.pages[2]),
              QStringList({"titoli_margini"}) + rows("margine", "m", 15, 30) + QStringList({"riepilogo"}));

    // A heading that fits at the foot of a page but its first row does not
    // moves to the next page with it: on page 2, r23…r44 under the two
    // headings and M2 leave 8 mm, room for the margins' heading alone.
    r.body.subDetails.front().rows = [rows = named("r", 44)](const RowRef &module) {
        return module.text("name") == "M1" ? rows : nullptr;
    };
    // A single margin row, so the heading and its row move to page 3 together.
    r.trailers.front().rows = [rows = named("m", 1)](const RowRef &) { return rows; };
    const PagedReport tight = layoutFixed(r);
    ASSERT_EQ(tight.pageCount(), 3);
    EXPECT_EQ(sequence(tight.pages[1]).last(), "d:M2");
    EXPECT_EQ(sequence(tight.pages[2]), QStringList({"titoli_margini", "margine:m1", "riepilogo"}));
}

} // namespace
