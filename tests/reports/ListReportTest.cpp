// The list print of the master-data pages, and a grouped list built on it
// the way the modules list needs it.

#include "ListReport.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace reports;
using namespace reports::test;

namespace {

// Builds the trainers' list definition. Each column gives a title, the field it prints and a
// relative width, and Sigla also gets a centred alignment. The widths add up to 15
// (2+2+1+3+2+2+3), and the width check in the framing test relies on that total.
ListReportSpec trainersSpec()
{
    ListReportSpec definition;
    definition.name = QStringLiteral("Elenco Docenti");
    definition.title = QStringLiteral("ELENCO FORMATORI");
    definition.heading = QStringLiteral("Ente \"EF\"  -  Roma (RM)\nVia Roma 1 - Tel. 06 123");
    definition.columns = {{"Cognome", "cognome", 2},   {"Nome", "nome", 2},        {"Sigla", "sigla", 1, Qt::AlignHCenter},
                    {"Note", "note", 3},         {"Residenza", "luogo_residenza", 2},
                    {"Telefono", "telefono", 2}, {"E-Mail", "email", 3}};
    return definition;
}

// Builds n rows in the field order of the spec. Surname and phone carry the row number, so the
// last row can be found by its text. Each note is a null QVariant.
std::shared_ptr<RowTable> trainers(int n)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= n; ++i)
        rows.append({QStringLiteral("Cognome%1").arg(i), QStringLiteral("Nome"), QStringLiteral("CN"), QVariant(),
                     QStringLiteral("Roma"), QStringLiteral("06 %1").arg(i), QStringLiteral("x@y.it")});
    return table({"cognome", "nome", "sigla", "note", "luogo_residenza", "telefono", "email"}, rows);
}

// Returns the first item in the band with that name, or nullptr when none matches, so callers
// check the result before using it.
const Item *itemNamed(const PlacedBand &band, const QString &name)
{
    for (const Item &i : band.items)
        if (i.name == name)
            return &i;
    return nullptr;
}

// Sixty rows force more than one page. Counting detail bands across all pages must give exactly
// sixty, so no row is dropped or printed twice at a page break.
TEST(ListReport, EveryPageCarriesHeadingTitlePageNumberAndColumnTitles)
{
    // The spec sets no format, so A4 landscape must come from listReport itself.
    const Report report = listReport(trainersSpec(), trainers(60));
    EXPECT_EQ(report.format.paper, Paper::A4);
    EXPECT_EQ(report.format.orientation, Orientation::Landscape);
    const PagedReport paged = layoutFixed(report);
    ASSERT_GT(paged.pageCount(), 1);
    EXPECT_EQ(paged.name, QStringLiteral("Elenco Docenti"));
    int rows = 0;
    for (const Page &page : paged.pages) {
        const QStringList names = page.bandNames();
        // Each page needs at least four bands: the header, the column titles, at least one detail
        // row and the footer.
        ASSERT_GE(names.size(), 4);
        EXPECT_EQ(names.mid(0, 2), (QStringList{list::pageHeader, list::columnTitles}));
        EXPECT_EQ(names.last(), list::pageFooter);
        EXPECT_TRUE(page.hasText(trainersSpec().heading));
        EXPECT_TRUE(page.hasText(QStringLiteral("ELENCO FORMATORI")));
        // The expected text is built from page.number, so each page must show its own number, not
        // a shared one.
        EXPECT_TRUE(page.hasText(QStringLiteral("Pag. %1").arg(page.number)));
        for (const char *title : {"Cognome", "Nome", "Sigla", "Note", "Residenza", "Telefono", "E-Mail"})
            EXPECT_TRUE(page.hasText(QString::fromUtf8(title))) << title;
        rows += int(names.count(list::detail));
    }
    EXPECT_EQ(rows, 60);
    EXPECT_TRUE(paged.pages.back().hasText(QStringLiteral("Cognome60")));
}

TEST(ListReport, FramedHeaderFramedTitlesAndRuledRowsSpanThePrintableWidth)
{
    // With one row, the page holds the header, the titles and the single detail at band indices 0,
    // 1 and 2.
    const PagedReport paged = layoutFixed(listReport(trainersSpec(), trainers(1)));
    const Page &page = paged.pages[0];
    // A4 landscape is 297 mm wide; the frame runs from 10 to 287 mm, a printable width of 277 mm.
    const qreal left = 10, right = 287;

    const PlacedBand &header = page.bands[0];
    const Item *frame = itemNamed(header, QStringLiteral("cornice"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->frame, AllEdges);
    EXPECT_DOUBLE_EQ(frame->rect.left(), left);
    EXPECT_DOUBLE_EQ(frame->rect.right(), right);
    const Item *heading = itemNamed(header, list::heading);
    const Item *title = itemNamed(header, list::title);
    const Item *number = itemNamed(header, list::pageNumber);
    ASSERT_TRUE(heading && title && number);
    EXPECT_TRUE(heading->font.bold && title->font.bold);
    EXPECT_EQ(heading->alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_LT(heading->rect.top(), title->rect.top()) << "title below the heading";
    // Subtracting 1 lets the page number start up to 1 mm before the title's right edge and still
    // pass.
    EXPECT_GT(number->rect.left(), title->rect.right() - 1) << "page number at the right";

    const PlacedBand &titles = page.bands[1];
    // x carries the right edge of the previous title cell, so each cell must start where the last
    // one ended and the last must end at the right margin.
    qreal x = left;
    for (const Item &cell : titles.items) {
        EXPECT_TRUE(cell.font.bold);
        EXPECT_EQ(cell.frame, AllEdges);
        EXPECT_NEAR(cell.rect.left(), x, 1e-9) << "columns follow each other";
        x = cell.rect.right();
    }
    EXPECT_NEAR(x, right, 1e-9);
    const Item *sigla = itemNamed(titles, QStringLiteral("titolo_sigla"));
    ASSERT_NE(sigla, nullptr);
    // Sigla has weight 1 out of 15, so its share is 277 / 15 ≈ 18.47 mm.
    EXPECT_NEAR(sigla->rect.width(), 277.0 / 15, 1e-9) << "widths shared in proportion";

    const PlacedBand &row = page.bands[2];
    const Item *above = itemNamed(row, QStringLiteral("riga_sopra"));
    const Item *below = itemNamed(row, QStringLiteral("riga_sotto"));
    ASSERT_TRUE(above && below);
    // Each row has a rule at its top edge and one at its bottom edge, and the bottom rule spans
    // the full 277 mm.
    EXPECT_DOUBLE_EQ(above->line.y1(), row.rect.top());
    EXPECT_DOUBLE_EQ(below->line.y1(), row.rect.bottom());
    EXPECT_DOUBLE_EQ(below->line.x2() - below->line.x1(), 277.0);
    EXPECT_EQ(itemNamed(row, QStringLiteral("sigla"))->alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST(ListReport, LongNotesGrowTheirRowAndItsRules)
{
    ListReportSpec definition = trainersSpec();
    // Replacing each run of five x's with four x's and a space turns 200 x's into 40 four-letter
    // words. The line can wrap between them, so the note takes several lines.
    auto data = table({"cognome", "nome", "sigla", "note", "luogo_residenza", "telefono", "email"},
                      {{"A", "B", "C", QString(200, QLatin1Char('x')).replace(QLatin1String("xxxxx"), QLatin1String("xxxx ")), "R", "T", "E"},
                       {"D", "E", "F", QVariant(), "R", "T", "E"}});
    const PagedReport paged = layoutFixed(listReport(definition, data));
    const PlacedBand &tall = paged.pages[0].bands[2];
    const PlacedBand &plain = paged.pages[0].bands[3];
    // The note row must grow past 20 mm, while the row with a null note keeps the plain height of
    // 6 mm.
    EXPECT_GT(tall.rect.height(), 20.0);
    EXPECT_DOUBLE_EQ(plain.rect.height(), 6.0);
    // The bottom rule moves down with the grown row instead of staying at the plain row height.
    EXPECT_DOUBLE_EQ(itemNamed(tall, QStringLiteral("riga_sotto"))->line.y1(), tall.rect.bottom());
}

TEST(ListReport, LegendPrintsInThePageFooter)
{
    ListReportSpec definition = trainersSpec();
    definition.legend = QStringLiteral("[N]  =  NON DISPONIBILE");
    const PagedReport paged = layoutFixed(listReport(definition, trainers(1)));
    // The legend must be the first item of the last band, the page footer.
    EXPECT_EQ(paged.pages[0].bands.back().items.front().text, definition.legend);
}

// The modules list: a new page per course after the first, and after the
// last module of each course a grey total "hours so far / course hours".
TEST(ListReport, GroupedListWithTotalsAndPagePerCourse)
{
    ListReportSpec definition;
    definition.name = QStringLiteral("Elenco Moduli");
    definition.title = QStringLiteral("ELENCO MODULI");
    definition.columns = {{"Sigla", "sigla", 1}, {"Sigla Corso", "sigla_corso", 1}, {"Ore Prev.", "ore_previste", 1, Qt::AlignHCenter}};
    // id_cor is the grouping key. hprev_corso repeats the course's planned hours on every row, so
    // the footer can read it from the current row.
    auto modules = table({"sigla", "sigla_corso", "ore_previste", "id_cor", "hprev_corso"},
                         {{"M1", "C1", 60, 1, 100}, {"M2", "C1", 30, 1, 100}, {"M3", "C2", 20, 2, 50}});
    Report report = listReport(definition, modules);
    // The value item is named q_tot_ore_mod, the name the callback fills and the checks below look
    // up.
    Band total = listTotalBand(QStringLiteral("tot_mod"), QStringLiteral("Tot. ore previste Moduli"),
                               QStringLiteral("q_tot_ore_mod"));
    // Runs before the footer prints. For course C1 the rows sum to 60 + 30 = 90 and hprev_corso is
    // 100, giving "90 / 100". C2 prints "20 / 50", not 110, so the sum covers only the rows of the
    // current group.
    total.beforePrint = [](PrintContext &ctx) {
        ctx.band.item(QStringLiteral("q_tot_ore_mod")).text =
            QStringLiteral("%1 / %2").arg(ctx.rows.sum("ore_previste")).arg(ctx.row.text("hprev_corso"));
    };
    // startingNewPage moves C2 onto page 2, while C1 starts on page 1, so the report has exactly
    // two pages.
    report.body.groups.push_back(Group::onField(QStringLiteral("id_cor")).withFooter(total).startingNewPage());

    const PagedReport paged = layoutFixed(report);
    ASSERT_EQ(paged.pageCount(), 2);
    EXPECT_TRUE(paged.pages[0].hasText(QStringLiteral("90 / 100")));
    EXPECT_FALSE(paged.pages[0].hasText(QStringLiteral("M3")));
    EXPECT_TRUE(paged.pages[1].hasText(QStringLiteral("M3")));
    EXPECT_TRUE(paged.pages[1].hasText(QStringLiteral("20 / 50")));
    // Band index 4 follows the header, the titles, M1 and M2, so it is C1's footer.
    const PlacedBand &totalBand = paged.pages[0].bands[4];
    EXPECT_EQ(totalBand.name, QStringLiteral("tot_mod"));
    EXPECT_EQ(totalBand.background, QColor(0xC0, 0xC0, 0xC0));
    const Item *value = itemNamed(totalBand, QStringLiteral("q_tot_ore_mod"));
    EXPECT_TRUE(value->font.bold);
    EXPECT_EQ(value->color, QColor(Qt::red));
}

} // namespace
