#include "MenuMnemonics.h"

#include <QHash>
#include <QSet>
#include <functional>

namespace {

bool plainLetterOrDigit(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// The positions a caption may mark, most preferred first, one per letter.
QList<int> candidatesOf(const QString &caption)
{
    QList<int> initials, others;
    QSet<QChar> seen;
    for (int i = 0; i < caption.size(); ++i) {
        if (!plainLetterOrDigit(caption[i]))
            continue;
        const bool initial = i == 0 || !caption[i - 1].isLetterOrNumber();
        (initial ? initials : others) << i;
    }
    QList<int> all;
    for (int i : initials + others)
        if (!seen.contains(caption[i].toLower())) {
            seen.insert(caption[i].toLower());
            all << i;
        }
    return all;
}

} // namespace

QStringList withMnemonics(const QStringList &captions)
{
    QList<QList<int>> candidates;
    for (const QString &c : captions)
        candidates << candidatesOf(c);
    QHash<QChar, int> owner;                  // letter → caption
    QList<int> chosen(captions.size(), -1);   // caption → marked position

    // A letter for caption c: its most preferred free one, else one that
    // another caption gives up for a letter of its own (an augmenting path).
    std::function<bool(int, QSet<QChar> &)> assign = [&](int c, QSet<QChar> &visited) {
        auto take = [&](int pos) {
            owner.insert(captions[c][pos].toLower(), c);
            chosen[c] = pos;
            return true;
        };
        for (int pos : candidates[c])
            if (!owner.contains(captions[c][pos].toLower()))
                return take(pos);
        for (int pos : candidates[c]) {
            const QChar key = captions[c][pos].toLower();
            if (visited.contains(key))
                continue;
            visited.insert(key);
            if (assign(owner.value(key), visited))
                return take(pos);
        }
        return false;
    };
    for (int c = 0; c < captions.size(); ++c) {
        QSet<QChar> visited;
        assign(c, visited);
    }

    QStringList marked;
    for (int c = 0; c < captions.size(); ++c)
        marked << (chosen[c] < 0 ? captions[c]
                                 : captions[c].left(chosen[c]) + QLatin1Char('&') + captions[c].mid(chosen[c]));
    return marked;
}
