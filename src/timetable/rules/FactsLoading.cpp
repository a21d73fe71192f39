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
    SlotMask closed;
    for (int n = 1; n <= kSlotCount; ++n)
        if (row.at(first + n - 1).toString() == QLatin1String("N"))
            closed.set(std::size_t(n));
    return closed;
}

void loadHolidays(ReadSnapshot &snapshot, PlanningFacts &facts)
{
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
    snapshot.forEachRow(QStringLiteral("select id, %1, %2, giorno, %3 from %4 where %1 is not null")
                       .arg(ownerColumn, dateColumn, slotFlagColumns(), table),
                   {}, [&](const QVariantList &row) {
                       CalendarRow calendar;
                       calendar.rowId = row.at(0).toLongLong();
                       calendar.ownerId = row.at(1).toLongLong();
                       calendar.date = row.at(2).toDate();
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
    snapshot.forEachRow(QStringLiteral("select id, maxh from f04materie where maxh>0"), {},
                        [&](const QVariantList &row) { facts.addDailyMaximum(row.at(0).toLongLong(), row.at(1)); });
}

// The columns read of each slot: the ids, then (when asked) the texts.
QStringList savedSlotSuffixes(bool texts)
{
    QStringList suffixes{
        QStringLiteral("id_rud"), QStringLiteral("id_mat"), QStringLiteral("id_doc"),
        QStringLiteral("id_str"), QStringLiteral("id_tut"), QStringLiteral("id_codoc"),
    };
    if (texts)
        suffixes << QStringLiteral("de_rud") << QStringLiteral("de_mat") << QStringLiteral("de_doc")
                 << QStringLiteral("de_str") << QStringLiteral("de_tut") << QStringLiteral("de_codoc");
    return suffixes;
}

constexpr int kDayColumns = 6; // id, data, giorno, id_cor, sigla_cso, attivo

void loadSavedSlots(ReadSnapshot &snapshot, const FactsScope &scope, PlanningFacts &facts)
{
    const QStringList suffixes = savedSlotSuffixes(scope.texts);
    QStringList columns{QStringLiteral("o.id"), QStringLiteral("o.data"), QStringLiteral("o.giorno"),
                        QStringLiteral("o.id_cor"), QStringLiteral("c.sigla_cso"), QStringLiteral("c.attivo")};
    for (int n = 1; n <= kSlotCount; ++n)
        for (const QString &suffix : suffixes)
            columns << QStringLiteral("o.") + slotColumn(n, suffix);
    QString sql = QStringLiteral("select ") + columns.join(QStringLiteral(", "))
        + QStringLiteral(" from f20orario o LEFT JOIN f12corsi c ON o.id_cor=c.id where o.data is not null");
    QVariantList params;
    if (scope.from.isValid()) {
        sql += QStringLiteral(" and o.data>=?");
        params << scope.from;
    }
    if (scope.to.isValid()) {
        sql += QStringLiteral(" and o.data<=?");
        params << scope.to;
    }

    const int perSlot = int(suffixes.size());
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
        day.courseActive = row.at(5).toString() == QLatin1String("S");

        for (int n = 1; n <= kSlotCount; ++n) {
            const int at = kDayColumns + (n - 1) * perSlot;
            SavedSlot slot = day;
            slot.slot = n;
            slot.distributionId = idOf(row.at(at));
            slot.subjectId = idOf(row.at(at + 1));
            slot.teacherId = idOf(row.at(at + 2));
            slot.roomId = idOf(row.at(at + 3));
            slot.tutorId = idOf(row.at(at + 4));
            slot.coTeacherId = idOf(row.at(at + 5));
            if (!slot.distributionId && !slot.subjectId && !slot.teacherId && !slot.roomId && !slot.tutorId
                && !slot.coTeacherId)
                continue;
            if (scope.texts) {
                slot.unitText = row.at(at + 6).toString();
                slot.subjectCode = row.at(at + 7).toString();
                slot.teacherName = row.at(at + 8).toString();
                slot.roomCode = row.at(at + 9).toString();
                slot.tutorName = row.at(at + 10).toString();
                slot.coTeacherName = row.at(at + 11).toString();
            }
            facts.addSavedSlot(slot);
        }
    });
}

} // namespace

PlanningFacts loadFacts(Tdm &dm, const FactsScope &scope)
{
    ReadSnapshot snapshot(dm);
    PlanningFacts facts;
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
    QList<DistributionFacts> result;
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
            d.hprev = idOf(row.at(11));
            d.hassegn = idOf(row.at(12));
            result.append(d);
        });
    return result;
}

} // namespace timetable::rules
