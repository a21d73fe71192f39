/*
 * Records the last automatic planning so it can be undone. recordPlanning() replaces any earlier
 * record with one header row and, for each day touched, whether it was created plus the JSON of
 * its slots before and after. lastPlanning() reads the header's time and count of days.
 * undoLastPlanning() deletes each created day or saves back the earlier contents of each changed
 * day, but only where the day still holds what the planning wrote. It reports the others, then
 * clears the record.
 */
#include "PlanningRecord.h"

#include "DayDelete.h"
#include "DayRead.h"
#include "DaySave.h"
#include "DayWrite.h"
#include "ReadSnapshot.h"
#include "WriteTransaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

namespace timetable::autoplan {

namespace {

// What a slot holds, as the record keeps it.
struct SlotText {
    QString Slot::*text;
    Id Slot::*id;
    const char *name;
};
// encode(), decodeInto() and sameSlots() all loop over this table. Adding a part here changes the
// JSON, the restore and the comparison together.
const SlotText kSlotParts[] = {
    {&Slot::rud, &Slot::id_rud, "rud"},   {&Slot::mat, &Slot::id_mat, "mat"}, {&Slot::doc, &Slot::id_doc, "doc"},
    {&Slot::str, &Slot::id_str, "str"},   {&Slot::tut, &Slot::id_tut, "tut"}, {&Slot::codoc, &Slot::id_codoc, "codoc"},
};

QString encode(const Day &day)
{
    // Writes one object per slot in slot order. Keys are "ora", "mod", each part's name and "id_"
    // plus that name; absent ids become null.
    QJsonArray cells;
    for (int n = 1; n <= kSlotCount; ++n) {
        const Slot &s = day.slot(n);
        QJsonObject o;
        o.insert(QStringLiteral("ora"), s.ora);
        o.insert(QStringLiteral("mod"), s.id_mod ? QJsonValue(double(*s.id_mod)) : QJsonValue());
        for (const SlotText &part : kSlotParts) {
            o.insert(QString::fromLatin1(part.name), s.*part.text);
            const Id &id = s.*part.id;
            o.insert(QStringLiteral("id_") + QString::fromLatin1(part.name), id ? QJsonValue(double(*id)) : QJsonValue());
        }
        cells.append(o);
    }
    return QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact));
}

// The cells of the text into the day (its course, date and id kept).
void decodeInto(const QString &text, Day &day)
{
    // Malformed text gives an empty array and leaves the day untouched. Fewer cells than slots
    // update only the first ones, and missing keys give empty text and empty ids.
    const QJsonArray cells = QJsonDocument::fromJson(text.toUtf8()).array();
    for (int n = 1; n <= kSlotCount && n <= cells.size(); ++n) {
        const QJsonObject o = cells.at(n - 1).toObject();
        Slot &s = day.slot(n);
        s.ora = o.value(QStringLiteral("ora")).toString();
        const QJsonValue mod = o.value(QStringLiteral("mod"));
        // A null or non-numeric value means no id.
        s.id_mod = mod.isDouble() ? Id(qint64(mod.toDouble())) : Id();
        for (const SlotText &part : kSlotParts) {
            s.*part.text = o.value(QString::fromLatin1(part.name)).toString();
            const QJsonValue id = o.value(QStringLiteral("id_") + QString::fromLatin1(part.name));
            s.*part.id = id.isDouble() ? Id(qint64(id.toDouble())) : Id();
        }
    }
}

// Whether two days hold the same in every slot (ids and times).
bool sameSlots(const Day &a, const Day &b)
{
    // Compares times ignoring surrounding spaces, plus the module and part ids. Part texts are not
    // compared, so a day with the same ids but different text counts as the same.
    for (int n = 1; n <= kSlotCount; ++n) {
        const Slot &x = a.slot(n), &y = b.slot(n);
        if (x.ora.trimmed() != y.ora.trimmed() || x.id_mod != y.id_mod)
            return false;
        for (const SlotText &part : kSlotParts)
            if (x.*part.id != y.*part.id)
                return false;
    }
    return true;
}

} // namespace

void recordPlanning(Tdm &dm, const QList<PlannedDayRecord> &days)
{
    // Both deletes and every insert share one transaction, so the record holds only the latest
    // planning and changes only on commit.
    WriteTransaction write(dm);
    write.execute(QStringLiteral("DELETE FROM f23pian_giorni"));
    write.execute(QStringLiteral("DELETE FROM f22pianificazioni"));
    const qint64 id = write.select(QStringLiteral("select gen_id(GEN_F22PIANIFICAZIONI_ID, 1) from rdb$database"))
                          .value(0, 0)
                          .toLongLong();
    write.execute(QStringLiteral("INSERT INTO f22pianificazioni (id, momento, utente, postazione) "
                                 "VALUES (?, CURRENT_TIMESTAMP, CURRENT_USER, ?)"),
                  {id, QSysInfo::machineHostName().left(100)});
    // A created day stores "S" and no "before"; an existing one stores "N" with its previous
    // slots. The "after" text is always stored.
    for (const PlannedDayRecord &d : days)
        write.execute(QStringLiteral("INSERT INTO f23pian_giorni (id_pian, id_ora, nuovo, prima, dopo) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {id, d.dayId, d.created ? QStringLiteral("S") : QStringLiteral("N"),
                       d.created ? QVariant() : QVariant(encode(d.before)), encode(d.after)});
    write.commit();
}

std::optional<QPair<QDateTime, int>> lastPlanning(Tdm &dm)
{
    ReadSnapshot read(dm);
    const fb::Rows rows = read.select(QStringLiteral(
        "select p.momento, (select count(*) from f23pian_giorni g where g.id_pian=p.id) from f22pianificazioni p"));
    // recordPlanning() keeps a single header, so the first row is the only one.
    if (rows.isEmpty())
        return std::nullopt;
    return QPair<QDateTime, int>{rows.value(0, 0).toDateTime(), int(rows.value(0, 1).toLongLong())};
}

PlanningUndo undoLastPlanning(Tdm &dm, const Id &held, const std::function<void(int done, int total)> &progress)
{
    PlanningUndo undo;
    fb::Rows rows;
    {
        ReadSnapshot read(dm);
        rows = read.select(QStringLiteral("select id_ora, nuovo, prima, dopo from f23pian_giorni order by id_ora"));
    }
    if (rows.isEmpty()) {
        undo.nothingRecorded = true;
        return undo;
    }
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (progress)
            progress(r, rows.rowCount());
        const qint64 dayId = rows.value(r, 0).toLongLong();
        const std::optional<Day> now = readDay(dm, dayId);
        if (!now) {
            Day gone;
            gone.dayId = dayId;
            undo.kept.append({gone, QStringLiteral("Giorno già eliminato.")});
            continue;
        }
        // The current day with the recorded "after" cells laid over it keeps its course, date and
        // id. Any difference from now means someone edited the day after planning.
        Day planned = *now;
        decodeInto(rows.value(r, 3).toString(), planned);
        if (!sameSlots(*now, planned)) {
            undo.kept.append({*now, QStringLiteral("Giorno modificato dopo la pianificazione: lasciato com'è.")});
            continue;
        }
        Outcome outcome;
        // A created day is deleted; an existing one gets its recorded "before" slots saved back.
        if (rows.value(r, 1).toString() == QLatin1String("S")) {
            outcome = deleteDay(dm, *now);
        } else {
            Day before = *now;
            decodeInto(rows.value(r, 2).toString(), before);
            outcome = saveDay(dm, before);
        }
        if (outcome.kind == Outcome::Kind::Done)
            undo.restored.append(*now);
        else
            undo.kept.append({*now, outcome.kind == Outcome::Kind::Locked
                                        ? QStringLiteral("Giorno in uso da un'altra postazione: lasciato com'è.")
                                        : outcome.message});
    }
    // The record is cleared even when some days were kept, so a second undo finds nothing
    // recorded.
    WriteTransaction write(dm);
    write.execute(QStringLiteral("DELETE FROM f23pian_giorni"));
    write.execute(QStringLiteral("DELETE FROM f22pianificazioni"));
    write.commit();
    holdDayAgain(dm, held);
    return undo;
}

} // namespace timetable::autoplan
