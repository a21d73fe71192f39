/*
 * Writes the print texts through writeOne, which opens a write transaction, runs one statement and
 * commits it; texts are cut to the lengths below before they are bound.
 */
#include "StoredPrintTexts.h"

#include "WriteTransaction.h"

#include <QVariantList>

namespace timetable {

namespace {

// Applied with QString::left, so a shorter text passes unchanged.
constexpr int kSecondaryHeadingLength = 1000;
constexpr int kStockNoteLength = 250;

void writeOne(Tdm &module, const QString &sql, const QVariantList &params = {})
{
    WriteTransaction write(module);
    write.execute(sql, params);
    write.commit();
}

} // namespace

void storeSecondaryHeading(Tdm &module, const QString &text)
{
    writeOne(module, QStringLiteral("UPDATE f01ente SET testata2=?"), {text.left(kSecondaryHeadingLength)});
}

void eraseSecondaryHeading(Tdm &module)
{
    writeOne(module, QStringLiteral("UPDATE f01ente SET testata2=''"));
}

void storeStockNote(Tdm &module, const QString &note)
{
    writeOne(module, QStringLiteral("INSERT INTO f19note (nota) VALUES (?)"), {note.left(kStockNoteLength)});
}

} // namespace timetable
