#include "DayRead.h"

#include "DateText.h"
#include "SlotColumns.h"
#include "Tdm.h"

#include <QStringList>

namespace timetable {

namespace {

struct TextColumn {
    const char *suffix;
    QString Slot::*member;
};
const TextColumn kTexts[] = {
    {"ora", &Slot::ora},     {"de_rud", &Slot::rud}, {"de_mat", &Slot::mat},       {"de_doc", &Slot::doc},
    {"de_str", &Slot::str},  {"de_tut", &Slot::tut}, {"de_codoc", &Slot::codoc},
};

struct IdColumn {
    const char *suffix;
    Id Slot::*member;
};
const IdColumn kIds[] = {
    {"id_mod", &Slot::id_mod}, {"id_rud", &Slot::id_rud}, {"id_mat", &Slot::id_mat}, {"id_doc", &Slot::id_doc},
    {"id_str", &Slot::id_str}, {"id_tut", &Slot::id_tut}, {"id_codoc", &Slot::id_codoc},
};

const QString &selectDay()
{
    static const QString sql = [] {
        QStringList columns{QStringLiteral("f20orario.id"), QStringLiteral("f20orario.data"),
                            QStringLiteral("f20orario.id_cor"), QStringLiteral("f12corsi.sigla_cso")};
        for (int n = 1; n <= kSlotCount; ++n) {
            for (const TextColumn &t : kTexts)
                columns << QStringLiteral("f20orario.") + slotColumn(n, QLatin1String(t.suffix));
            for (const IdColumn &i : kIds)
                columns << QStringLiteral("f20orario.") + slotColumn(n, QLatin1String(i.suffix));
        }
        return QStringLiteral("select ") + columns.join(QStringLiteral(", "))
            + QStringLiteral(" from f20orario LEFT JOIN f12corsi ON f20orario.id_cor=f12corsi.id "
                             "WHERE f20orario.id=?");
    }();
    return sql;
}

} // namespace

std::optional<Day> readDay(Tdm &dm, qint64 dayId)
{
    dm.query.run(selectDay(), {dayId});
    const fb::Rows rows = dm.query.rows();
    dm.query.close();
    if (rows.isEmpty())
        return std::nullopt;
    Day day;
    day.dayId = dayId;
    day.courseId = idOf(rows.value(0, QStringLiteral("id_cor")));
    day.courseCode = rows.value(0, QStringLiteral("sigla_cso")).toString();
    day.date = rows.value(0, QStringLiteral("data")).toDate();
    day.weekday = day.date.isValid() ? giorno_settimana(day.date) : QString();
    readSlots(rows, 0, day);
    return day;
}

void readSlots(const fb::Rows &rows, int row, Day &day)
{
    for (int n = 1; n <= kSlotCount; ++n) {
        Slot &slot = day.slot(n);
        for (const TextColumn &t : kTexts)
            slot.*t.member = rows.value(row, slotColumn(n, QLatin1String(t.suffix))).toString();
        for (const IdColumn &i : kIds)
            slot.*i.member = idOf(rows.value(row, slotColumn(n, QLatin1String(i.suffix))));
        slot.id_rud_caricato = slot.id_rud;
    }
}

QList<qint64> daysOfCourse(Tdm &dm, qint64 courseId, const QDate &from, const QDate &to)
{
    dm.query.run(QStringLiteral("select id from f20orario WHERE id_cor=? AND data>=? AND data<=? ORDER BY data"),
                 {courseId, from, to});
    QList<qint64> ids;
    for (int r = 0; r < dm.query.rows().rowCount(); ++r)
        ids << dm.query.rows().value(r, 0).toLongLong();
    dm.query.close();
    return ids;
}

} // namespace timetable
