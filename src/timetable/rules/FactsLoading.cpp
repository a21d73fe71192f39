/*
 * Reads, through one ReadSnapshot, every table the planning rules consult and hands each row to
 * PlanningFacts: holidays, trainers' and rooms' calendars, subject limits, daily maxima, and the
 * saved timetable days split into one SavedSlot per slot. loadFacts runs these loaders in a fixed
 * sequence on the same snapshot, so all the facts come from one read, and the Tdm overloads only
 * open a snapshot and forward to it. The saved slots' columns are chosen from kSlotColumns, and
 * the reader of saved days depends on the select listing them in exactly the order it later
 * indexes them. loadDistributions reads one course's distributions together with their module,
 * subject, unit and trainer.
 */
#include "FactsLoading.h"

#include "DateText.h"
#include "ReadSnapshot.h"
#include "SlotColumns.h"
#include "Tdm.h"

#include <QStringList>

namespace timetable::rules {

namespace {

// Firebird's "=" ignores trailing blanks; the facts compare weekdays
// exactly, so they are stored without them.
QString withoutTrailingBlanks(const QVariant &value)
{
    QString text = value.toString();
    // Only spaces at the end are dropped; leading blanks stay. For example "abc  " becomes "abc",
    // and an all-blank value becomes empty.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

// " h1, h2, … h12" (the slot columns of a calendar or limit table).
QString slotFlagColumns()
{
    QStringList columns;
    for (int n = 1; n <= kSlotCount; ++n)
        columns << slotName(n);
    return columns.join(QStringLiteral(", "));
}

// The mask of the twelve slot flags that begin at column first of the row.
SlotMask closedSlots(const QVariantList &row, int first)
{
    // Slot n sets bit n, so bit 0 is unused. Only the exact text "N" closes a slot; a null or any
    // other value leaves it open. With first = 4, slot 1 is row[4] and slot n is row[3 + n].
    SlotMask closed;
    for (int n = 1; n <= kSlotCount; ++n)
        if (row.at(first + n - 1).toString() == QLatin1String("N"))
            closed.set(std::size_t(n));
    return closed;
}

void loadHolidays(ReadSnapshot &snapshot, PlanningFacts &facts)
{
    // Rows whose day and month give no date (holidayDate returns nothing) are skipped. The
    // description is trimmed before it is stored.
    snapshot.forEachRow(QStringLiteral("select ggfest, mmfest, descr_fest from f10festivi order by id"), {},
                   [&](const QVariantList &row) {
                       if (const auto date = holidayDate(row.at(0), row.at(1)))
                           facts.addHoliday(date->day, date->month, row.at(2).toString().trimmed());
                   });
}

// Rows of f09stato_doc / f03occ_stru: id, owner, date, weekday, h1…h12.
// Rows without an owner, or with neither a date nor a weekday, close nothing.
template <typename Add>
void loadCalendar(ReadSnapshot &snapshot, const QString &table, const QString &ownerColumn, const QString &dateColumn,
                  Add add)
{
    // %1 appears twice, in the column list and in the where clause, so rows without an owner are
    // dropped by the query itself. The columns arrive as id, owner, date, weekday and then the
    // slot flags, which is why closedSlots starts at index 4.
    snapshot.forEachRow(QStringLiteral("select id, %1, %2, giorno, %3 from %4 where %1 is not null")
                       .arg(ownerColumn, dateColumn, slotFlagColumns(), table),
                   {}, [&](const QVariantList &row) {
                       CalendarRow calendar;
                       calendar.rowId = row.at(0).toLongLong();
                       calendar.ownerId = row.at(1).toLongLong();
                       calendar.date = row.at(2).toDate();
                       // The weekday is read only for undated rows: a row with a valid date is
                       // kept by its date, and its weekday column is ignored.
                       if (!calendar.date.isValid())
                           calendar.weekday = withoutTrailingBlanks(row.at(3));
                       if (!calendar.date.isValid() && calendar.weekday.isEmpty())
                           return;
                       calendar.closed = closedSlots(row, 4);
                       add(calendar);
                   });
}

void loadLimits(ReadSnapshot &snapshot, PlanningFacts &facts)
{
    // The query drops rows that lack a course, a subject or a weekday, so each limit has all
    // three. The weekday is stripped so that it matches exactly.
    snapshot.forEachRow(QStringLiteral("select id, id_cor, id_mat, giorno, %1 from f18limiti_mat "
                                  "where id_cor is not null and id_mat is not null and giorno is not null")
                       .arg(slotFlagColumns()),
                   {}, [&](const QVariantList &row) {
                       LimitRow limit;
                       limit.rowId = row.at(0).toLongLong();
                       limit.courseId = row.at(1).toLongLong();
                       limit.subjectId = row.at(2).toLongLong();
                       limit.weekday = withoutTrailingBlanks(row.at(3));
                       limit.closed = closedSlots(row, 4);
                       facts.addLimit(limit);
                   });
}

void loadDailyMaxima(ReadSnapshot &snapshot, PlanningFacts &facts)
{
    // Only subjects with a positive maxh are read. The value is passed on as the QVariant that was
    // read.
    snapshot.forEachRow(QStringLiteral("select id, maxh from f04materie where maxh>0"), {},
                        [&](const QVariantList &row) { facts.addDailyMaximum(row.at(0).toLongLong(), row.at(1)); });
}

// What the facts keep of a slot's column: the saved slot's member for it.
struct FactColumn {
    // savedSlotColumns sets exactly one of id and text, and loadSavedSlots chooses the member to
    // write by which one is non-null.
    SlotColumnSpec column;
    Id SavedSlot::*id = nullptr;
    QString SavedSlot::*text = nullptr;
};

// A null result serves two purposes: it filters out the contents the facts do not keep, and it
// leaves nothing to write for them.
Id SavedSlot::*savedId(SlotContent content)
{
    switch (content) {
    case SlotContent::Unit:
        return &SavedSlot::distributionId;
    case SlotContent::Subject:
        return &SavedSlot::subjectId;
    case SlotContent::Teacher:
        return &SavedSlot::teacherId;
    case SlotContent::Room:
        return &SavedSlot::roomId;
    case SlotContent::Tutor:
        return &SavedSlot::tutorId;
    case SlotContent::CoTeacher:
        return &SavedSlot::coTeacherId;
    default:
        return nullptr; // the module and the time: no fact
    }
}

QString SavedSlot::*savedText(SlotContent content)
{
    switch (content) {
    case SlotContent::Unit:
        return &SavedSlot::unitText;
    case SlotContent::Subject:
        return &SavedSlot::subjectCode;
    case SlotContent::Teacher:
        return &SavedSlot::teacherName;
    case SlotContent::Room:
        return &SavedSlot::roomCode;
    case SlotContent::Tutor:
        return &SavedSlot::tutorName;
    case SlotContent::CoTeacher:
        return &SavedSlot::coTeacherName;
    default:
        return nullptr;
    }
}

// The columns read of each slot, in the declared order: the ids, then
// (when asked) the texts, each of a content the facts keep.
QList<FactColumn> savedSlotColumns(bool texts)
{
    // Id columns come first and text columns after them. loadSavedSlots reads each slot's group of
    // columns in this same order.
    QList<FactColumn> columns;
    for (const SlotColumnSpec &column : kSlotColumns)
        if (column.kind == SlotColumnKind::Id && savedId(column.content))
            columns << FactColumn{column, savedId(column.content), nullptr};
    if (texts)
        for (const SlotColumnSpec &column : kSlotColumns)
            if (column.kind == SlotColumnKind::Text && savedText(column.content))
                columns << FactColumn{column, nullptr, savedText(column.content)};
    return columns;
}

// The first six select columns describe the day; each slot's columns follow them.
constexpr int kDayColumns = 6; // id, data, giorno, id_cor, sigla_cso, attivo

void loadSavedSlots(ReadSnapshot &snapshot, const FactsScope &scope, PlanningFacts &facts)
{
    const QList<FactColumn> perSlot = savedSlotColumns(scope.texts);
    QStringList columns{QStringLiteral("o.id"), QStringLiteral("o.data"), QStringLiteral("o.giorno"),
                        QStringLiteral("o.id_cor"), QStringLiteral("c.sigla_cso"), QStringLiteral("c.attivo")};
    // The layout is slot-major: for each slot, all of perSlot in order. This is the layout the
    // index arithmetic in the row callback assumes.
    for (int n = 1; n <= kSlotCount; ++n)
        for (const FactColumn &fact : perSlot)
            columns << QStringLiteral("o.") + slotColumnName(n, fact.column);
    // The LEFT JOIN keeps days whose course no longer exists; their c columns come back null and
    // are handled below.
    QString sql = QStringLiteral("select ") + columns.join(QStringLiteral(", "))
        + QStringLiteral(" from f20orario o LEFT JOIN f12corsi c ON o.id_cor=c.id where o.data is not null");
    QVariantList params;
    // An invalid date adds no condition, which leaves that end of the range open. The parameters
    // are appended in the same order as their placeholders.
    if (scope.from.isValid()) {
        sql += QStringLiteral(" and o.data>=?");
        params << scope.from;
    }
    if (scope.to.isValid()) {
        sql += QStringLiteral(" and o.data<=?");
        params << scope.to;
    }

    snapshot.forEachRow(sql, params, [&](const QVariantList &row) {
        SavedSlot day;
        day.dayId = row.at(0).toLongLong();
        day.date = row.at(1).toDate();
        day.weekday = withoutTrailingBlanks(row.at(2));
        if (day.weekday.isEmpty())
            day.weekday = giorno_settimana(day.date);
        day.courseId = row.at(3).toLongLong();
        day.courseCode = row.at(4).toString().trimmed();
        // A course without a code (or removed) is named by its id.
        if (day.courseCode.isEmpty())
            day.courseCode = QString::number(day.courseId);
        // A course counts as active only for exactly "S"; a missing course gives false.
        day.courseActive = row.at(5).toString() == QLatin1String("S");

        for (int n = 1; n <= kSlotCount; ++n) {
            // With P columns per slot, slot n's group starts at 6 + (n − 1)·P. For example, with P
            // = 6, slot 3 starts at column 18.
            const int first = kDayColumns + (n - 1) * int(perSlot.size());
            // Each slot starts as a copy of the day's fields, so each SavedSlot carries its date,
            // course and weekday.
            SavedSlot slot = day;
            slot.slot = n;
            bool holdsAnything = false;
            for (int i = 0; i < perSlot.size(); ++i) {
                const FactColumn &fact = perSlot.at(i);
                const QVariant &value = row.at(first + i);
                // Only id columns can mark a slot as holding something. A slot that has texts but
                // no id is therefore not added.
                if (fact.id) {
                    slot.*fact.id = idOf(value);
                    holdsAnything = holdsAnything || (slot.*fact.id).has_value();
                } else {
                    slot.*fact.text = value.toString();
                }
            }
            if (holdsAnything)
                facts.addSavedSlot(slot);
        }
    });
}

} // namespace

PlanningFacts loadFacts(Tdm &dm, const FactsScope &scope)
{
    // The snapshot lives only for this call, so all the facts are read inside it.
    ReadSnapshot snapshot(dm);
    return loadFacts(snapshot, scope);
}

PlanningFacts loadFacts(ReadSnapshot &snapshot, const FactsScope &scope)
{
    PlanningFacts facts;
    // Every loader reads from the same snapshot. Only the saved slots are narrowed by the scope.
    loadHolidays(snapshot, facts);
    loadCalendar(snapshot, QStringLiteral("f09stato_doc"), QStringLiteral("id_doc"), QStringLiteral("data_doc"),
                 [&](const CalendarRow &row) { facts.addTrainerCalendar(row); });
    loadCalendar(snapshot, QStringLiteral("f03occ_stru"), QStringLiteral("id_lab"), QStringLiteral("data"),
                 [&](const CalendarRow &row) { facts.addRoomCalendar(row); });
    loadLimits(snapshot, facts);
    loadDailyMaxima(snapshot, facts);
    loadSavedSlots(snapshot, scope, facts);
    return facts;
}

QList<DistributionFacts> loadDistributions(Tdm &dm, qint64 courseId)
{
    ReadSnapshot snapshot(dm);
    return loadDistributions(snapshot, courseId);
}

QList<DistributionFacts> loadDistributions(ReadSnapshot &snapshot, qint64 courseId)
{
    QList<DistributionFacts> result;
    // The INNER JOINs leave out any distribution that lacks its subject, its unit or its trainer.
    // The rows come ordered by module code, unit number and then id.
    snapshot.forEachRow(
        QStringLiteral("select r.id, m.id_cor, m.id, m.id_mat, r.id_doc, u.n_ud, m.sigla_mod, s.sigla_mat, "
                       "d.cogn_doc||' '||d.nome_doc, r.dal, r.al, r.hprev, r.hassegn "
                       "from f16moduli m "
                       "INNER JOIN f04materie s ON m.id_mat=s.id "
                       "INNER JOIN f17unita u ON u.id_mod=m.id "
                       "INNER JOIN f13rip_ud r ON r.id_uni=u.id "
                       "INNER JOIN f07docenti d ON r.id_doc=d.id "
                       "where m.id_cor=? order by m.sigla_mod, u.n_ud, r.id"),
        {courseId}, [&](const QVariantList &row) {
            DistributionFacts d;
            d.id = row.at(0).toLongLong();
            d.courseId = row.at(1).toLongLong();
            d.moduleId = row.at(2).toLongLong();
            d.subjectId = row.at(3).toLongLong();
            d.trainerId = row.at(4).toLongLong();
            d.nud = row.at(5).toString();
            d.moduleCode = row.at(6).toString();
            d.subjectCode = row.at(7).toString();
            d.trainerName = row.at(8).toString();
            d.dal = row.at(9).toDate();
            d.al = row.at(10).toDate();
            // A null hprev or hassegn stays unset, and hoursMargins counts it as 0.
            d.hprev = idOf(row.at(11));
            d.hassegn = idOf(row.at(12));
            result.append(d);
        });
    return result;
}

} // namespace timetable::rules
