/*
 * Replaces <#name> tags in one WordprocessingML part by scanning the markup text, not by building
 * a tree. scan records each w:t element's span and decoded text, grouped by paragraph.
 * replaceInParagraph finds tags in each group's joined text and redistributes that text to the
 * elements, keeping new lines only for elements a tag touched. replaceTags then splices those
 * elements into the original text and copies the rest unchanged.
 */
#include "TagReplace.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace docx {

namespace {

const QString kTagStart = QStringLiteral("<#");
const QString kTextEnd = QStringLiteral("</w:t>");

// One <w:t> element: where it lies in the part and its decoded text.
struct TextElement {
    qsizetype begin = 0; // its "<"
    qsizetype end = 0;   // just after its "</w:t>"
    QString text;
};

// A tag whose name has a value, as a half-open range and the text that takes its place.
struct Tag {
    qsizetype begin = 0; // in the paragraph's joined text
    qsizetype end = 0;   // just after its ">"
    QString value;
};

// Decodes the five predefined entities and decimal or hex character references; any other
// ampersand, including one with no semicolon after it, is copied as it stands.
QString decodeXmlText(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // Example: in "a &amp; b" at i = 2, semi is 6 and the name is "amp"; i is set to 6, so the
        // loop resumes after the semicolon.
        const qsizetype semi = raw.at(i) == u'&' ? raw.indexOf(u';', i) : -1;
        if (semi < 0) {
            out += raw.at(i);
            continue;
        }
        const QStringView name = raw.sliced(i + 1, semi - i - 1);
        if (name == u"lt")
            out += u'<';
        else if (name == u"gt")
            out += u'>';
        else if (name == u"amp")
            out += u'&';
        else if (name == u"quot")
            out += u'"';
        else if (name == u"apos")
            out += u'\'';
        else if (name.startsWith(u'#')) {
            bool ok = false;
            // &#x41; is read as hex 41 and &#65; as decimal 65; both give 'A'.
            const uint code = name.startsWith(u"#x") ? name.sliced(2).toUInt(&ok, 16) : name.sliced(1).toUInt(&ok);
            if (!ok) {
                out += raw.at(i);
                continue;
            }
            const char32_t point = code;
            out += QString::fromUcs4(&point, 1);
        } else {
            out += raw.at(i);
            continue;
        }
        i = semi;
    }
    return out;
}

bool isElementNameEnd(QChar c)
{
    return c.isSpace() || c == u'/' || c == u'>';
}

// Skips comments, processing instructions and character data; returns
// the position after them, or -1 when xml does not hold one at i.
qsizetype skipSpecial(const QString &xml, qsizetype i)
{
    struct Pair {
        QLatin1StringView open, close;
    };
    // These constructs may hold '<' or '>' that is not markup, so each is stepped over whole; an
    // unterminated one swallows the rest of the part.
    static const Pair pairs[] = {{QLatin1StringView("<!--"), QLatin1StringView("-->")},
                                 {QLatin1StringView("<?"), QLatin1StringView("?>")},
                                 {QLatin1StringView("<![CDATA["), QLatin1StringView("]]>")}};
    for (const Pair &pair : pairs) {
        if (QStringView(xml).sliced(i).startsWith(pair.open)) {
            const qsizetype close = xml.indexOf(pair.close, i + pair.open.size());
            return close < 0 ? xml.size() : close + pair.close.size();
        }
    }
    return -1;
}

// Finds the <w:t> elements and groups them by paragraph (a paragraph in a
// text box inside another paragraph is a group of its own).
void scan(const QString &xml, QList<TextElement> &texts, QList<QList<int>> &paragraphs)
{
    // A stack: each w:t goes to the innermost open paragraph, and a closing w:p returns to the
    // enclosing one.
    QList<int> open; // paragraphs being read, innermost last
    qsizetype i = 0;
    while ((i = xml.indexOf(u'<', i)) >= 0) {
        const qsizetype skipped = skipSpecial(xml, i);
        if (skipped >= 0) {
            i = skipped;
            continue;
        }
        const qsizetype close = xml.indexOf(u'>', i);
        if (close < 0)
            return;
        const bool closing = xml.at(i + 1) == u'/';
        const qsizetype nameBegin = i + (closing ? 2 : 1);
        qsizetype nameEnd = nameBegin;
        while (nameEnd < close && !isElementNameEnd(xml.at(nameEnd)))
            ++nameEnd;
        // Names are compared whole, so w:pPr or w:tab never count as w:p or w:t.
        const QStringView name = QStringView(xml).sliced(nameBegin, nameEnd - nameBegin);
        // A self-closing w:p or w:t holds no text, so neither opens a group or adds an element.
        const bool empty = xml.at(close - 1) == u'/';
        if (name == u"w:p" && closing) {
            if (!open.isEmpty())
                open.removeLast();
        } else if (name == u"w:p" && !empty) {
            paragraphs.append(QList<int>());
            open.append(int(paragraphs.size() - 1));
        } else if (name == u"w:t" && !closing && !empty) {
            // The content is taken up to the next </w:t>; a part cut off before it ends the scan.
            const qsizetype endTag = xml.indexOf(kTextEnd, close);
            if (endTag < 0)
                return;
            texts.append(TextElement{i, endTag + kTextEnd.size(),
                                     decodeXmlText(QStringView(xml).sliced(close + 1, endTag - close - 1))});
            // A w:t outside every paragraph forms a one-element group of its own.
            if (open.isEmpty())
                paragraphs.append(QList<int>());
            paragraphs[open.isEmpty() ? paragraphs.size() - 1 : open.last()].append(int(texts.size() - 1));
            i = endTag + kTextEnd.size();
            continue;
        }
        i = close + 1;
    }
}

// Each tag starts at "<#" and ends at the first ">" after it. A tag whose name has no value is
// passed over, and its text stays in place.
QList<Tag> findTags(const QString &joined, const TagLookup &lookup)
{
    QList<Tag> tags;
    qsizetype from = 0;
    qsizetype begin;
    while ((begin = joined.indexOf(kTagStart, from)) >= 0) {
        const qsizetype end = joined.indexOf(u'>', begin + kTagStart.size());
        if (end < 0)
            break;
        const QString name = joined.sliced(begin + kTagStart.size(), end - begin - kTagStart.size());
        const qsizetype inner = name.indexOf(u'<');
        if (inner >= 0) { // "<#a <#b>": the tag is the inner one
            // Example: for "<#a <#b>", begin is 0, the name is "a <#b" and inner is 2, so from
            // becomes 4, the inner '<', and "<#b>" is read next.
            from = begin + kTagStart.size() + inner;
            continue;
        }
        // The name is trimmed, so "<# name >" and "<#name>" look up the same value.
        if (const std::optional<QString> value = lookup(name.trimmed()))
            tags.append({begin, end + 1, *value});
        from = end + 1;
    }
    return tags;
}

// The lines a text element holds after the replacement (a break between
// each two), for the elements a tag touched.
void replaceInParagraph(const QList<int> &members, const QList<TextElement> &texts, QHash<int, QStringList> &rewritten,
                        const TagLookup &lookup)
{
    QString joined;
    QList<int> owner; // text element of each character of joined
    for (int t : members) {
        joined += texts.at(t).text;
        // One owner entry per character, so owner[p] is the element that held joined[p].
        owner.insert(owner.size(), texts.at(t).text.size(), t);
    }
    const QList<Tag> tags = findTags(joined, lookup);
    if (tags.isEmpty())
        return;

    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QHash<int, QStringList> lines;
    // Each member starts with one empty line.
    for (int t : members)
        lines.insert(t, QStringList{QString()});
    QSet<int> touched;
    qsizetype next = 0;
    for (qsizetype p = 0; p < joined.size();) {
        QStringList &target = lines[owner.at(p)];
        // findTags returns tags in order and without overlap, so one cursor over them is enough.
        if (next < tags.size() && p == tags.at(next).begin) {
            const Tag &tag = tags.at(next);
            // Example: the value "A\r\nB" gives "A", which joins the element's current line, and
            // "B", which opens a new line that is later written after a w:br.
            const QStringList parts = tag.value.split(lineBreak);
            target.last() += parts.first();
            target.append(parts.mid(1));
            // Each element the tag's characters came from is marked, so later runs are rewritten
            // without their share of the tag.
            for (qsizetype q = tag.begin; q < tag.end; ++q)
                touched.insert(owner.at(q));
            p = tag.end;
            ++next;
            continue;
        }
        target.last() += joined.at(p);
        ++p;
    }
    for (int t : touched)
        rewritten.insert(t, lines.value(t));
}

// One w:t per line with a w:br between each two, so a value with n line breaks gives n breaks in
// the run; an element left with no text still gets one empty w:t.
QString textElementXml(const QStringList &lines)
{
    QString xml;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            xml += QStringLiteral("<w:br/>");
        xml += QStringLiteral("<w:t xml:space=\"preserve\">") + escapeXmlText(lines.at(i)) + kTextEnd;
    }
    return xml;
}

} // namespace

QString escapeXmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Tab, LF and CR are the only controls below 0x20 that XML 1.0 allows; the other controls
        // and U+FFFE and U+FFFF are dropped.
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c.unicode() == 0xFFFE ||
                 c.unicode() == 0xFFFF)
            continue;
        else
            out += c;
    }
    return out;
}

QByteArray replaceTags(const QByteArray &partXml, const TagLookup &lookup)
{
    const QString xml = QString::fromUtf8(partXml);
    QList<TextElement> texts;
    QList<QList<int>> paragraphs;
    scan(xml, texts, paragraphs);

    QHash<int, QStringList> rewritten;
    for (const QList<int> &members : paragraphs)
        replaceInParagraph(members, texts, rewritten, lookup);
    // When nothing matched, the original bytes are returned, not a re-encoded copy.
    if (rewritten.isEmpty())
        return partXml;

    QString out;
    out.reserve(xml.size() + xml.size() / 8);
    qsizetype copied = 0;
    // texts is in document order, so each splice copies the markup since the previous rewritten
    // element, then the new XML.
    for (int t = 0; t < texts.size(); ++t) {
        if (!rewritten.contains(t))
            continue;
        out += QStringView(xml).sliced(copied, texts.at(t).begin - copied);
        out += textElementXml(rewritten.value(t));
        copied = texts.at(t).end;
    }
    out += QStringView(xml).sliced(copied);
    return out.toUtf8();
}

} // namespace docx
