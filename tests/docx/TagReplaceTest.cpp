/*
 * Tests replaceTags, which rewrites a document XML part by replacing each <#name> tag with a
 * looked-up value, and TagValues::valueOf, which supplies values. part() wraps a body fragment in
 * a full document part, and testValue answers lookups. The cases follow how a word processor
 * splits text: a tag may run across several runs with other elements between them. The value goes
 * into the run where the tag starts, and later runs keep only their leftover text. Each rewritten
 * text element gets xml:space="preserve", values are XML-escaped, and line endings become breaks.
 */
#include "TagReplace.h"
#include "TemplateFiller.h"

#include <gtest/gtest.h>

using namespace docx;

namespace {

QByteArray part(const QString &body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                           "<w:body>") +
            body + QStringLiteral("</w:body></w:document>"))
        .toUtf8();
}

std::optional<QString> testValue(const QString &name)
{
    static const QHash<QString, QString> values = {{"corso", "C1 - Cucina"},
                                                   {"amp", "a & b <c> \"d\""},
                                                   {"righe", "uno\r\ndue\rtre\nquattro"},
                                                   {"spazi", "  x  "},
                                                   {"vuoto", ""}};
    // Any name not in the table gives nullopt, which replaceTags must treat as an unknown tag and
    // leave as written.
    if (const auto it = values.constFind(name); it != values.constEnd())
        return *it;
    return std::nullopt;
}

struct Case {
    const char *name;
    QString body;
    QString expected; // empty: the part must come back unchanged
};

// Every rewritten text element is expected to open with this exact tag, whatever attributes it had
// before.
const QString kP = QStringLiteral("<w:t xml:space=\"preserve\">");

} // namespace

TEST(TagReplace, PartsAsTheWordProcessorWritesThem)
{
    // In the three-run case the bold run receives the whole value, the italic run is emptied but
    // kept with its formatting, and the underlined run keeps only " fine". In the text-box case
    // the inner paragraph is filled on its own, while the outer tag, split around the box, is
    // still joined.
    const Case cases[] = {
        {"tag inside one run", "<w:p><w:r><w:t>Corso: &lt;#corso&gt;.</w:t></w:r></w:p>",
         "<w:p><w:r>" + kP + "Corso: C1 - Cucina.</w:t></w:r></w:p>"},
        {"tag over three runs with their own formatting, a spelling mark and a bookmark between",
         "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Corso: &lt;#</w:t></w:r>"
         "<w:proofErr w:type=\"spellStart\"/><w:r><w:rPr><w:i/></w:rPr><w:t>cor</w:t></w:r>"
         "<w:bookmarkStart w:id=\"0\" w:name=\"b\"/><w:bookmarkEnd w:id=\"0\"/>"
         "<w:r><w:rPr><w:u w:val=\"single\"/></w:rPr><w:t>so&gt; fine</w:t></w:r></w:p>",
         "<w:p><w:r><w:rPr><w:b/></w:rPr>" + kP +
             "Corso: C1 - Cucina</w:t></w:r>"
             "<w:proofErr w:type=\"spellStart\"/><w:r><w:rPr><w:i/></w:rPr>" +
             kP +
             "</w:t></w:r>"
             "<w:bookmarkStart w:id=\"0\" w:name=\"b\"/><w:bookmarkEnd w:id=\"0\"/>"
             "<w:r><w:rPr><w:u w:val=\"single\"/></w:rPr>" +
             kP + " fine</w:t></w:r></w:p>"},
        {"value escaped", "<w:p><w:r><w:t>&lt;#amp&gt;</w:t></w:r></w:p>",
         "<w:p><w:r>" + kP + "a &amp; b &lt;c&gt; \"d\"</w:t></w:r></w:p>"},
        {"CR LF, CR and LF become breaks of the run", "<w:p><w:r><w:t>&lt;#righe&gt;!</w:t></w:r></w:p>",
         "<w:p><w:r>" + kP + "uno</w:t><w:br/>" + kP + "due</w:t><w:br/>" + kP + "tre</w:t><w:br/>" + kP +
             "quattro!</w:t></w:r></w:p>"},
        {"blanks at the ends kept", "<w:p><w:r><w:t>[&lt;#spazi&gt;]</w:t></w:r></w:p>",
         "<w:p><w:r>" + kP + "[  x  ]</w:t></w:r></w:p>"},
        {"two tags in a run, one empty",
         "<w:p><w:r><w:t>&lt;#corso&gt;/&lt;#vuoto&gt;/&lt;#corso&gt;</w:t></w:r></w:p>",
         "<w:p><w:r>" + kP + "C1 - Cucina//C1 - Cucina</w:t></w:r></w:p>"},
        {"a name with blanks around it", "<w:p><w:r><w:t>&lt;# corso &gt;</w:t></w:r></w:p>",
         "<w:p><w:r>" + kP + "C1 - Cucina</w:t></w:r></w:p>"},
        {"an opening mark before the tag is text", "<w:p><w:r><w:t>&lt;#a &lt;#corso&gt;</w:t></w:r></w:p>",
         "<w:p><w:r>" + kP + "&lt;#a C1 - Cucina</w:t></w:r></w:p>"},
        {"unknown tag left as it stands", "<w:p><w:r><w:t>&lt;#nessuno&gt;</w:t></w:r></w:p>", ""},
        {"a tag never spans two paragraphs",
         "<w:p><w:r><w:t>&lt;#cor</w:t></w:r></w:p><w:p><w:r><w:t>so&gt;</w:t></w:r></w:p>", ""},
        {"a text box inside a paragraph is a paragraph of its own",
         "<w:p><w:r><w:t>&lt;#cor</w:t></w:r><w:r><w:pict><w:txbxContent><w:p><w:r><w:t>&lt;#corso&gt;</w:t></w:r></"
         "w:p>"
         "</w:txbxContent></w:pict></w:r><w:r><w:t>so&gt;</w:t></w:r></w:p>",
         "<w:p><w:r>" + kP + "C1 - Cucina</w:t></w:r><w:r><w:pict><w:txbxContent><w:p><w:r>" + kP +
             "C1 - Cucina</w:t></w:r></w:p></w:txbxContent></w:pict></w:r><w:r>" + kP + "</w:t></w:r></w:p>"},
        {"tabs, tables and empty text elements are not text runs",
         "<w:tbl><w:tr><w:tc><w:p><w:r><w:t/><w:t>&lt;#co</w:t><w:tab/><w:t>rso&gt; è&#233;&#xE8;</w:t></w:r></w:p>"
         "</w:tc></w:tr></w:tbl>",
         "<w:tbl><w:tr><w:tc><w:p><w:r><w:t/>" + kP + "C1 - Cucina</w:t><w:tab/>" + kP +
             " èéè</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"},
        {"comments and processing instructions skipped",
         "<!-- <w:p><w:t> --><w:p><w:r><w:t>&lt;#corso&gt;</w:t></w:r></w:p>",
         "<!-- <w:p><w:t> --><w:p><w:r>" + kP + "C1 - Cucina</w:t></w:r></w:p>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray input = part(c.body);
        const QByteArray expected = c.expected.isEmpty() ? input : part(c.expected);
        // The comparison is on serialised bytes, so any change in attribute order, escaping or
        // whitespace fails.
        EXPECT_EQ(replaceTags(input, testValue).toStdString(), expected.toStdString());
    }
}

TEST(TagReplace, OrganisationFieldsByColumnInAnyCase)
{
    TagValues values;
    values.tags = {{"corso", "C1"}};
    values.organisation = {{"DENOM", "Ente di formazione"}, {"indir", "Via Roma 1"}};
    struct {
        const char *tag;
        std::optional<QString> value;
    } const cases[] = {
        {"corso", "C1"},           {"E.denom", "Ente di formazione"}, {"e.DENOM", "Ente di formazione"},
        {"E.Indir", "Via Roma 1"}, {"E.nessuna", std::nullopt},       {"denom", std::nullopt},
        {"Corso", std::nullopt},
    };
    // Plain tags match their names exactly, so "Corso" finds nothing. An "E." prefix in either
    // case looks up organisation columns ignoring case, and a column name without the prefix is
    // not found.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(values.valueOf(c.tag), c.value);
    }
}
