/*
 * Turns the column names the server returns into titles by looking them up in the select text
 * itself. Scanner walks the text at parenthesis depth 0, jumping over quoted strings and names, to
 * find SELECT, an optional DISTINCT and FROM, and splits the list between them at top-level
 * commas. writtenName picks each item's name, columnTitles matches the server's names against
 * those ignoring case, and titleFromName formats the result.
 */
#include "ColumnTitles.h"

#include <QHash>

namespace {

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The words and punctuation of a select text at parenthesis depth 0, with
// quoted strings and identifiers kept whole.
struct Scanner {
    // Held by reference: the Scanner must not outlive the text it scans.
    const QString &text;
    int pos = 0;

    // Index just past the keyword `word` found at depth 0 from pos, or -1.
    int findTopLevelWord(const QString &word, int from) const
    {
        int depth = 0;
        for (int i = from; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                // A quote jumps to its closing quote, so keywords, parentheses and commas inside
                // literals or quoted names are ignored.
                i = closingQuote(i);
                continue;
            }
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                --depth;
            else if (depth == 0 && startsWordAt(i, word))
                return i;
        }
        return -1;
    }

    int closingQuote(int open) const
    {
        const QChar q = text.at(open);
        int i = open + 1;
        while (i < text.size()) {
            if (text.at(i) == q) {
                // A doubled quote, as in 'it''s', is an escaped quote, not the end.
                if (i + 1 < text.size() && text.at(i + 1) == q) {
                    i += 2;
                    continue;
                }
                return i;
            }
            ++i;
        }
        // An unclosed quote runs to the end of the text, which ends the scan.
        return int(text.size()) - 1;
    }

    bool startsWordAt(int i, const QString &word) const
    {
        // Whole words only: "from" inside "date_from" or "fromage" does not match.
        if (i > 0 && isIdentifierChar(text.at(i - 1)))
            return false;
        if (text.mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const int end = i + int(word.size());
        return end >= text.size() || !isIdentifierChar(text.at(end));
    }

    // The pieces of [from, to) separated by commas at depth 0.
    QStringList splitTopLevel(int from, int to) const
    {
        QStringList items;
        int depth = 0, start = from;
        for (int i = from; i < to; ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                i = closingQuote(i);
            } else if (c == QLatin1Char('(')) {
                ++depth;
            } else if (c == QLatin1Char(')')) {
                --depth;
            } else if (c == QLatin1Char(',') && depth == 0) {
                items << text.mid(start, i - start).trimmed();
                start = i + 1;
            }
        }
        // The last piece runs up to `to`; an empty range gives one empty item.
        items << text.mid(start, to - start).trimmed();
        return items;
    }
};

bool isPlainIdentifier(const QString &s)
{
    // A leading digit keeps numbers such as "1" from counting as names.
    if (s.isEmpty() || s.at(0).isDigit())
        return false;
    for (QChar c : s)
        if (!isIdentifierChar(c))
            return false;
    return true;
}

QString unquoted(const QString &s)
{
    // "\"Da Fare\"" becomes Da Fare, with doubled quotes inside turned into one.
    if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
        return s.mid(1, s.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return s;
}

// The name one select item gives its column, as written.
QString writtenName(const QString &item)
{
    // A quoted name at the end: the alias (or the column) as quoted.
    if (item.size() >= 2 && item.endsWith(QLatin1Char('"'))) {
        // The search starts before the final quote to find its opening one.
        const int open = int(item.lastIndexOf(QLatin1Char('"'), item.size() - 2));
        // The opening quote must start the item or follow a blank or a dot, as in t."Nome" or x AS
        // "Nome"; otherwise the quoted text is part of an expression and the item gets no name.
        if (open == 0 || (open > 0 && (item.at(open - 1).isSpace() || item.at(open - 1) == QLatin1Char('.'))))
            return unquoted(item.mid(open));
        return QString();
    }
    // An alias: the last word, after AS or after a blank that follows the
    // expression ("a.b Corso"); not the operand of an operator ("a - b").
    int space = int(item.size()) - 1;
    while (space >= 0 && !item.at(space).isSpace())
        --space;
    // "a.b Corso": last is Corso and before ends in an identifier character, so Corso; "x as
    // Corso" also gives Corso; "a - b": before ends in "-", so empty.
    if (space > 0) {
        const QString last = unquoted(item.mid(space + 1));
        const QString before = item.left(space).trimmed();
        const QChar prev = before.isEmpty() ? QChar() : before.back();
        const bool followsExpression = isIdentifierChar(prev) || prev == QLatin1Char(')')
                                       || prev == QLatin1Char('\'') || prev == QLatin1Char('"');
        return isPlainIdentifier(last) && followsExpression ? last : QString();
    }
    // A column, perhaps with its table.
    const QString column = unquoted(item.mid(item.lastIndexOf(QLatin1Char('.')) + 1));
    return isPlainIdentifier(column) ? column : QString();
}

} // namespace

QStringList writtenColumnNames(const QString &sql)
{
    Scanner s{sql};
    // SELECT must lie at depth 0, so one inside a parenthesized subquery does not start the list.
    const int select = s.findTopLevelWord(QStringLiteral("select"), 0);
    if (select < 0)
        return {};
    int start = select + 6;
    const int distinct = s.findTopLevelWord(QStringLiteral("distinct"), start);
    // DISTINCT counts only when nothing but blanks lies between it and SELECT; 6 and 8 are the two
    // keywords' lengths.
    if (distinct >= 0 && sql.mid(start, distinct - start).trimmed().isEmpty())
        start = distinct + 8;
    int from = s.findTopLevelWord(QStringLiteral("from"), start);
    // With no top-level FROM, the list runs to the end of the text.
    if (from < 0)
        from = int(sql.size());
    QStringList names;
    for (const QString &item : s.splitTopLevel(start, from))
        names << writtenName(item);
    return names;
}

namespace {

// Words a column name must write without their final accent.
bool takesFinalAccent(const QString &word)
{
    static const QStringList words = {QStringLiteral("annualita"), QStringLiteral("attivita"),
                                      QStringLiteral("citta"),     QStringLiteral("disponibilita"),
                                      QStringLiteral("festivita"), QStringLiteral("localita"),
                                      QStringLiteral("modalita"),  QStringLiteral("quantita"),
                                      QStringLiteral("unita")};
    return words.contains(word.toLower());
}

} // namespace

QString titleFromName(const QString &name)
{
    // SkipEmptyParts guarantees each word has a first character: "a__b" gives two words.
    QStringList words = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (QString &w : words) {
        w[0] = w.at(0).toUpper();
        if (takesFinalAccent(w))
            w.back() = w.back().isUpper() ? QChar(u'À') : QChar(u'à');
    }
    return words.join(QLatin1Char(' '));
}

QStringList columnTitles(const QString &sql, const QStringList &columns)
{
    const QStringList written = writtenColumnNames(sql);
    QHash<QString, QString> byUpper;
    for (const QString &w : written)
        if (!w.isEmpty() && !byUpper.contains(w.toUpper()))
            byUpper.insert(w.toUpper(), w);
    QStringList titles;
    for (const QString &c : columns) {
        // A column with no written name falls back to its server name lower-cased: "CF" becomes
        // "cf", titled "Cf".
        const QString name = byUpper.value(c.toUpper(), c.toLower());
        titles << titleFromName(name);
    }
    return titles;
}

bool isKeyColumn(const QString &name)
{
    // "id" and "ID_CORSO" are keys; "idoneo" is not.
    return name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0
           || name.startsWith(QLatin1String("id_"), Qt::CaseInsensitive);
}
