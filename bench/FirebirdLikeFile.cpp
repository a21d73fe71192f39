/*
 * Writes a synthetic page file from one seeded QRandomGenerator. writeFirebirdLikeFile draws a
 * kind for each page and hands a zeroed 8192-byte buffer to dataPage, indexPage or header, then
 * writes it. Every draw comes from that one generator in a fixed order, so the same seed and size
 * give the same bytes.
 */
#include "FirebirdLikeFile.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>
#include <cstring>

namespace {

constexpr int PageSize = 8192;

const char *const Words[] = {"lezione", "laboratorio", "informatica", "matematica", "italiano",
                             "inglese", "aula", "docente", "tutor", "modulo", "corso",
                             "saldatura", "elettrotecnica", "contabilità", "magazzino",
                             "sicurezza", "Rossi", "Bianchi", "Verdi", "Esposito", "Romano",
                             "Colombo", "Ricci", "Marino", "Greco", "Bruno"};

const char *const Syllables[] = {"ma", "ri", "lo", "ne", "ta", "co", "si", "ra", "vi", "de",
                                 "gu", "pe", "za", "fo", "bi", "al", "en", "or", "st", "ch"};

void put32(char *p, quint32 v) { std::memcpy(p, &v, 4); }

// Sets only bytes 0-1 and 4-11; bytes 2-3 and the rest of the page keep whatever the caller's zero
// fill left there.
void header(char *page, quint8 type, quint32 number)
{
    page[0] = char(type);
    page[1] = 0;
    put32(page + 4, number * 2654435761u); // generation / checksum-like noise
    put32(page + 8, number);
}

void dataPage(char *page, QRandomGenerator &rng, quint32 number, int table)
{
    header(page, 5, number);
    int offset = 24;
    // New records stop at 45-84 % of the page: a draw of 60 gives 8192 * 60 / 100 = 4915 bytes,
    // and the rest stays as zero free space.
    const int fill = PageSize * int(rng.bounded(45, 85)) / 100;
    while (offset < fill) {
        // Every record ends up 8 + 4 + 16 + 30 + 40 + 50 = 148 bytes long, well inside
        // record[400].
        char record[400];
        int n = 0;
        put32(record, quint32(table));
        put32(record + 4, number * 64 + quint32(n));
        n = 8;
        // A date, a few small numbers, texts in CHAR fields padded with blanks.
        put32(record + n, 58000 + rng.bounded(2000));
        n += 4;
        for (int i = 0; i < 4; ++i, n += 4)
            put32(record + n, rng.bounded(i == 0 ? 12 : 500));
        for (int field = 0; field < 3; ++field) {
            const int width = 30 + 10 * field;
            int used = 0;
            // Words are added until at least width - 16 bytes are used. A word that would not fit
            // with its trailing blank, or a one-in-three draw after each word, ends the field
            // early.
            while (used < width - 16) {
                char word[24];
                int len = 0;
                if (rng.bounded(3) == 0) {
                    // a name made of syllables, or a code with digits
                    const int parts = int(rng.bounded(2, 5));
                    for (int s = 0; s < parts; ++s) {
                        const char *syllable = Syllables[rng.bounded(int(sizeof Syllables / sizeof *Syllables))];
                        std::memcpy(word + len, syllable, 2);
                        len += 2;
                    }
                    if (rng.bounded(4) == 0)
                        len += std::snprintf(word + len, 8, "%u", rng.bounded(10000));
                } else {
                    const char *w = Words[rng.bounded(int(sizeof Words / sizeof *Words))];
                    len = int(std::strlen(w));
                    std::memcpy(word, w, size_t(len));
                }
                if (used + len + 1 > width)
                    break;
                std::memcpy(record + n + used, word, size_t(len));
                used += len;
                record[n + used++] = ' ';
                if (rng.bounded(3) == 0)
                    break;
            }
            std::memset(record + n + used, ' ', size_t(width - used));
            n += width;
        }
        if (offset + n > PageSize - 8)
            break;
        std::memcpy(page + offset, record, size_t(n));
        offset += n;
    }
    // The rest of the page is free space (zeros).
}

void indexPage(char *page, QRandomGenerator &rng, quint32 number)
{
    header(page, 7, number);
    quint32 key = rng.bounded(1000000);
    // Entries are 12 bytes each, starting at offset 32 and ending within 6144 bytes, which gives
    // 509 entries. The keys start below 1,000,000 and rise by 1-39 each time.
    for (int offset = 32; offset + 12 <= PageSize * 3 / 4; offset += 12) {
        key += rng.bounded(1, 40);
        put32(page + offset, key);
        put32(page + offset + 4, rng.bounded(40000));
        put32(page + offset + 8, 0x0a0b);
    }
}

} // namespace

bool writeFirebirdLikeFile(const QString &path, qint64 bytes, quint32 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QRandomGenerator rng(seed);
    QByteArray page(PageSize, '\0');
    // Only whole pages are written: 20000 bytes give 2 pages, or 16384 bytes.
    const qint64 pages = bytes / PageSize;
    for (qint64 i = 0; i < pages; ++i) {
        // Clears the previous page, because the page writers leave their free space untouched.
        page.fill('\0');
        // Of the 100 draws, 0-71 make a data page for a table 0-20, 72-87 an index page, 88-91 a
        // header-only page and 92-99 an all-zero page.
        const quint32 kind = rng.bounded(100);
        if (kind < 72)
            dataPage(page.data(), rng, quint32(i), int(rng.bounded(21)));
        else if (kind < 88)
            indexPage(page.data(), rng, quint32(i));
        else if (kind < 92)
            header(page.data(), 3, quint32(i)); // a nearly empty page
        // else: an unused page, all zeros
        if (file.write(page) != page.size())
            return false;
    }
    return file.flush();
}
