// HTML, RTF and plain-text exports: escaping, page breaks, columns.

#include "HtmlExporter.h"
#include "ListReport.h"
#include "ReportTestSupport.h"
#include "RtfExporter.h"
#include "TextExporter.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace reports;
using namespace reports::test;

namespace {

// A single string that mixes HTML markup, an ampersand, double quotes, RTF braces and backslash,
// and non-ASCII letters, so it exercises the escaping of every format.
const QString hostile = QStringLiteral("<script>alert('x')</script> & \"q\" {\\par} è€");

// Builds a two-column list report with a title and a two-line heading, then lays it out with
// layoutFixed.
PagedReport listOf(const QList<QVariantList> &rows, const QString &name = QStringLiteral("Elenco"))
{
    ListReportSpec definition;
    definition.name = name;
    definition.title = QStringLiteral("TITOLO");
    definition.heading = QStringLiteral("Ente\nVia Roma 1");
    definition.columns = {{"Nome", "nome", 1}, {"Note", "note", 3}};
    return layoutFixed(listReport(definition, table({"nome", "note"}, rows)));
}

// Builds rows "N1" to "Nn". As the tests assert, 40 rows span more than one page and 70 rows span
// exactly three.
PagedReport pagesOfRows(int n)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= n; ++i)
        rows.append({QStringLiteral("N%1").arg(i), QStringLiteral("nota")});
    return listOf(rows);
}

TEST(HtmlExport, EscapesEveryTextAndKeepsPagesApart)
{
    const PagedReport paged = listOf({{hostile, QStringLiteral("riga 1\nriga 2")}}, hostile);
    const QString html = reportToHtml(paged);
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(html.contains(QStringLiteral("\"q\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;alert('x')&lt;/script&gt; &amp; &quot;q&quot;")));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>&lt;script&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("è€")));
    EXPECT_TRUE(html.contains(QStringLiteral("riga 1\nriga 2"))) << "line breaks kept (pre-wrap)";

    const QString twoPages = reportToHtml(pagesOfRows(40));
    // There is one page div for each laid-out page, so pages stay apart when printed from the
    // browser.
    EXPECT_EQ(twoPages.count(QStringLiteral("<div class=\"page\"")), pagesOfRows(40).pageCount());
    // 297 by 210 mm is A4 landscape, the same paper the RTF test finds as \landscape.
    EXPECT_TRUE(twoPages.contains(QStringLiteral("width:297.00mm;height:210.00mm")));
}

struct RtfCase {
    const char *name;
    QString text;
    QByteArray expected;
};

class RtfEscape : public ::testing::TestWithParam<RtfCase> {};

TEST_P(RtfEscape, EscapesSpecialAndNonAsciiCharacters)
{
    EXPECT_EQ(rtfText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RtfEscape,
    ::testing::Values(RtfCase{"plain", QStringLiteral("Aula 1"), "Aula 1"},
                      RtfCase{"control_words", QStringLiteral("a\\b{c}"), "a\\\\b\\{c\\}"},
                      RtfCase{"accented", QStringLiteral("unità"), "unit\\u224?"},
                      RtfCase{"euro", QStringLiteral("€"), "\\u8364?"},
                      RtfCase{"beyond_16_bits", QString::fromUtf8("\xF0\x9F\x98\x80"), "\\u-10179?\\u-8704?"},
                      RtfCase{"breaks_and_tabs", QStringLiteral("a\nb\tc"), "a\\line b\\tab c"},
                      RtfCase{"control_dropped", QStringLiteral("a\x01""b"), "ab"}),
    [](const auto &info) { return std::string(info.param.name); });

// Unescaped braces must balance, and the outer group may close only at
// the very end, or readers drop the rest of the document.
bool balanced(const QByteArray &rtf)
{
    // The closing brace that comes last is the only place where the depth may fall back to zero.
    const int last = int(rtf.lastIndexOf('}'));
    int depth = 0;
    for (int i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}') {
            --depth;
            // A closing brace that brings the depth below zero, or to zero before the end, fails
            // the check.
            if (depth < 0 || (depth == 0 && i != last))
                return false;
        }
    }
    return depth == 0;
}

TEST(RtfExport, WholeDocumentStaysBalancedAndAscii)
{
    const PagedReport paged = listOf({{hostile, QStringLiteral("{}")}, {QStringLiteral("x"), QString()}});
    const QByteArray rtf = reportToRtf(paged);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(balanced(rtf));
    for (char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_TRUE(rtf.contains(rtfText(hostile)));
    EXPECT_TRUE(rtf.contains("\\landscape"));
    // 16838 twips is the landscape width: 16838 / 1440 × 25.4 ≈ 297 mm.
    EXPECT_TRUE(rtf.contains("\\paperw16838"));

    const PagedReport three = pagesOfRows(70);
    ASSERT_EQ(three.pageCount(), 3);
    // Three pages need two breaks, since nothing follows the last page.
    EXPECT_EQ(reportToRtf(three).count("\\page\\par"), 2);
}

TEST(TextExport, ColumnsLineUpAndNothingIsCut)
{
    const QString longNote = QStringLiteral("una nota lunga che non entra nella sua colonna e va a capo "
                                            "senza perdere parole finali");
    const PagedReport paged = listOf({{QStringLiteral("Rossi"), longNote}, {QStringLiteral("Bianchi"), QStringLiteral("breve")}});
    const QString text = reportToText(paged, 2.0);
    const QStringList lines = text.split(QLatin1Char('\n'));

    // Returns the first line that contains s, or an empty string when no line does.
    auto lineWith = [&](const QString &s) {
        for (const QString &l : lines)
            if (l.contains(s))
                return l;
        return QString();
    };
    const QString rossi = lineWith(QStringLiteral("Rossi"));
    const QString bianchi = lineWith(QStringLiteral("Bianchi"));
    ASSERT_FALSE(rossi.isEmpty());
    // The wrapped note and the short note begin at the same character position, so the column
    // lines up whatever the length of the text.
    EXPECT_EQ(rossi.indexOf(QStringLiteral("una")), bianchi.indexOf(QStringLiteral("breve"))) << "same column";
    EXPECT_TRUE(text.contains(QStringLiteral("parole finali")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pag. 1")));
    // The heading "Ente\nVia Roma 1" must stay on two lines and must not be joined into one.
    EXPECT_FALSE(lineWith(QStringLiteral("Via Roma 1")).contains(QStringLiteral("Ente"))) << "heading lines kept";

    // Pages are separated by form feeds: three pages give two \f.
    EXPECT_EQ(reportToText(pagesOfRows(70)).count(QLatin1Char('\f')), 2);
}

struct WrapCase {
    const char *name;
    QString text;
    int width;
    QStringList lines;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksAtBlanksOrInsideLongWords)
{
    // Per the cases: a blank at a break is dropped ("abc def" at width 5 gives "abc", "def"), a
    // word wider than the width is cut every width characters, \n always breaks, and empty text
    // gives one empty line.
    EXPECT_EQ(wrapText(GetParam().text, GetParam().width), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Wrap,
    ::testing::Values(WrapCase{"fits", QStringLiteral("abc"), 5, {"abc"}},
                      WrapCase{"at_blank", QStringLiteral("abc def"), 5, {"abc", "def"}},
                      WrapCase{"long_word", QStringLiteral("abcdefgh"), 3, {"abc", "def", "gh"}},
                      WrapCase{"explicit_break", QStringLiteral("a\nb"), 5, {"a", "b"}},
                      WrapCase{"empty", QString(), 5, {""}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
