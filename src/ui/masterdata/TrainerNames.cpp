/*
 * Capitalises the first letter of each word and builds a trainer's default printed name from the
 * surname and the first name.
 */
#include "TrainerNames.h"

#include <QStringList>

QString capitalisedWords(const QString &text)
{
    QString out = text;
    bool wordStart = true;
    for (QChar &c : out) {
        if (wordStart && c.isLetter())
            c = c.toUpper();
        // The flag comes from the character just processed: after "d" and an apostrophe a new word
        // starts, so "d'amico" becomes "D'Amico"; a letter after a digit stays as typed.
        wordStart = c.isSpace() || c == QLatin1Char('\'') || c == QChar(u'’') || c == QLatin1Char('-')
                    || c == QLatin1Char('.');
    }
    return out;
}

QString defaultNominativo(const QString &cognome, const QString &nome)
{
    QStringList parts;
    // Blank parts are dropped before joining, so a surname alone gives "Rossi" with no trailing
    // blank.
    for (const QString &part : {cognome.trimmed(), nome.trimmed()})
        if (!part.isEmpty())
            parts << capitalisedWords(part);
    return parts.join(QLatin1Char(' '));
}
