#include "SlotLists.h"

#include "SlotColumns.h"
#include "Unavailability.h"

#include <QStringList>

namespace timetable {

QString containsPattern(const QString &text)
{
    QString escaped;
    for (const QChar ch : text.toLower()) {
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += ch;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

namespace {

constexpr int kSlotsOfADay = 12;

// A shared list text whose FROM … WHERE ending is replaced by another one
// that reads the same rows in a set order. A text of another shape than
// expected is kept as it is: same rows, the optimizer's order.
QString withEnding(const QString &shared, const QString &ending, const QString &replacement)
{
    if (!shared.endsWith(ending))
        return shared;
    return shared.left(shared.size() - ending.size()) + replacement;
}

// The shared text of the distributions reads them from f13rip_ud; for one
// course the optimizer must start from the course's modules
// (IDX_F16MODULI_COR) instead, whatever its statistics say. Firebird keeps
// outer joins in the order written, so the same columns are read through
// a chain of outer joins from f16moduli, and the conditions that follow
// (active course, subject and teacher found, hours left) keep only the
// rows the inner joins give.
QString courseFirst(const QString &sqlRud)
{
    return withEnding(
        sqlRud,
        QStringLiteral(" from f13rip_ud INNER JOIN f17unita ON id_uni=f17unita.id INNER JOIN f07docenti ON "
                       "id_doc=f07docenti.id INNER JOIN f16moduli ON f17unita.id_mod=f16moduli.id INNER JOIN "
                       "f04materie ON f16moduli.id_mat=f04materie.id INNER JOIN f12corsi ON "
                       "f16moduli.id_cor=f12corsi.id LEFT JOIN f15obiettivi ON f13rip_ud.id_obi=f15obiettivi.id "
                       "WHERE f12corsi.attivo='S' "),
        QStringLiteral(" from f16moduli LEFT JOIN f12corsi ON f16moduli.id_cor=f12corsi.id "
                       "LEFT JOIN f04materie ON f16moduli.id_mat=f04materie.id "
                       "LEFT JOIN f17unita ON f17unita.id_mod=f16moduli.id "
                       "LEFT JOIN f13rip_ud ON f13rip_ud.id_uni=f17unita.id "
                       "LEFT JOIN f07docenti ON f13rip_ud.id_doc=f07docenti.id "
                       "LEFT JOIN f15obiettivi ON f13rip_ud.id_obi=f15obiettivi.id "
                       "WHERE f12corsi.attivo='S' AND f04materie.id IS NOT NULL AND f07docenti.id IS NOT NULL "));
}

// The days of a trainer are found by the twelve teacher indexes, then
// their course by its key: "+0" keeps the optimizer from starting at the
// (few) active courses and reading every day of each.
QString daysFirst(const QString &sqlOra)
{
    return withEnding(sqlOra,
                      QStringLiteral(" from f20orario INNER JOIN f12corsi ON id_cor=f12corsi.id WHERE "
                                     "f12corsi.attivo='S' "),
                      QStringLiteral(" from f20orario INNER JOIN f12corsi ON f20orario.id_cor+0=f12corsi.id WHERE "
                                     "f12corsi.attivo='S' "));
}

// "+CASE column WHEN ? THEN ? … ELSE 0 END": the number each id maps to,
// 0 for any other; nothing when the map is empty.
QString byIdOf(const QString &column, const QMap<qint64, int> &numbers, QVariantList &params)
{
    if (numbers.isEmpty())
        return {};
    QString sql = QStringLiteral("+CASE ") + column;
    for (auto it = numbers.begin(); it != numbers.end(); ++it) {
        sql += QStringLiteral(" WHEN ? THEN CAST(? AS INTEGER)");
        params << it.key() << it.value();
    }
    return sql + QStringLiteral(" ELSE 0 END");
}

// The two search texts of the distribution list, then its order.
void searchedAndOrdered(Statement &s, const QString &cercaMat, const QString &cercaDoc)
{
    if (!cercaMat.isEmpty()) {
        s.sql += QStringLiteral(" AND lower(f04materie.sigla_mat) LIKE ? ESCAPE '\\'");
        s.params << containsPattern(cercaMat);
    }
    if (!cercaDoc.isEmpty()) {
        s.sql += QStringLiteral(" AND lower(f07docenti.cogn_doc||' '||f07docenti.nome_doc) LIKE ? ESCAPE '\\'");
        s.params << containsPattern(cercaDoc);
    }
    s.sql += QStringLiteral(" order by corso, sigla_modulo, nud");
}

} // namespace

Statement distributionList(const SharedQueries &sql, const SlotContext &c, const QString &cercaMat,
                           const QString &cercaDoc)
{
    const QString hN = slotName(c.slot);
    Statement s;
    s.sql = courseFirst(sql.sql_rud) + QStringLiteral("AND f16moduli.id_cor=? AND f13rip_ud.hprev>f13rip_ud.hassegn");
    s.params << c.courseId;
    s.sql += byIdOf(QStringLiteral("f13rip_ud.id"), c.day.assignedCorrections(c.slot), s.params);
    s.sql += QStringLiteral(" AND f13rip_ud.dal<=? AND f13rip_ud.al>=?");
    s.params << c.date << c.date;
    // Only the limits of this course count: each limit row belongs to one.
    s.sql += QStringLiteral(" AND NOT EXISTS (select 1 from f18limiti_mat lim where lim.id_cor=f16moduli.id_cor "
                            "and lim.id_mat=f16moduli.id_mat and lim.giorno=? and lim.%1='N')")
                 .arg(hN);
    s.params << c.weekday;
    s.sql += belowDailyMaximum(QStringLiteral("f04materie"), QStringLiteral("f16moduli.id_cor"), c, s.params);
    s.sql += trainerFree(QStringLiteral("f13rip_ud.id_doc"), c, s.params);
    // The course's own day on that date is the day being edited.
    s.sql += QStringLiteral(" AND NOT EXISTS (select 1 from f20orario busy where busy.data=? "
                            "and busy.%1=f13rip_ud.id_doc and busy.id_cor<>f16moduli.id_cor)")
                 .arg(slotColumn(c.slot, QStringLiteral("id_doc")));
    s.params << c.date;
    searchedAndOrdered(s, cercaMat, cercaDoc);
    return s;
}

QString belowDailyMaximum(const QString &subject, const QString &courseColumn, const SlotContext &c,
                          QVariantList &params)
{
    // The sum reads the subject again under an alias of its own: an
    // aggregate of outer columns only would belong to the outer query.
    QStringList stored;
    for (int n = 1; n <= kSlotsOfADay; ++n)
        stored << QStringLiteral("IIF(o.%1=ms.id, 1, 0)").arg(slotColumn(n, QStringLiteral("id_mat")));
    QString sql = QStringLiteral(" AND (COALESCE(%1.maxh, 0)<=0 OR %1.maxh>COALESCE((select sum(%2) from f20orario o "
                                 "INNER JOIN f04materie ms ON ms.id=%1.id where o.data=? and o.id_cor=%3 and o.id<>?), 0)")
                      .arg(subject, stored.join(QLatin1Char('+')), courseColumn);
    params << c.date << c.day.dayId.value_or(0);
    sql += byIdOf(subject + QStringLiteral(".id"), c.day.subjectHoursBesides(c.slot), params);
    return sql + QLatin1Char(')');
}

Statement distributionCandidates(const SharedQueries &sql, qint64 courseId, const QString &cercaMat,
                                 const QString &cercaDoc)
{
    Statement s;
    s.sql = courseFirst(sql.sql_rud) + QStringLiteral("AND f16moduli.id_cor=?");
    s.params << courseId;
    searchedAndOrdered(s, cercaMat, cercaDoc);
    return s;
}

Statement roomList(const SharedQueries &sql, const SlotContext &c)
{
    Statement s;
    s.sql = sql.sql_str + QStringLiteral("WHERE 1=1")
        + roomFree(QStringLiteral("f02strutture.id"), c, s.params) + QStringLiteral(" ORDER BY Sigla");
    return s;
}

Statement roomCandidates(const SharedQueries &sql)
{
    return {sql.sql_str + QStringLiteral("WHERE 1=1 ORDER BY Sigla"), {}};
}

namespace {

const QString kTutor = QStringLiteral("tutor");
const QString kCoTeacher = QStringLiteral("co-docente");

// The trainers of a figure; free in the slot when c is given.
Statement trainersOfFigure(const SharedQueries &sql, const SlotContext *c, const QString &figura)
{
    Statement s;
    s.sql = sql.sql_doc + QStringLiteral("WHERE lower(figura)=?");
    s.params << figura;
    if (c)
        s.sql += trainerFree(QStringLiteral("f07docenti.id"), *c, s.params);
    s.sql += QStringLiteral(" ORDER BY Cognome, Nome");
    return s;
}

} // namespace

Statement tutorList(const SharedQueries &sql, const SlotContext &c)
{
    return trainersOfFigure(sql, &c, kTutor);
}

Statement coTeacherList(const SharedQueries &sql, const SlotContext &c)
{
    return trainersOfFigure(sql, &c, kCoTeacher);
}

Statement tutorCandidates(const SharedQueries &sql)
{
    return trainersOfFigure(sql, nullptr, kTutor);
}

Statement coTeacherCandidates(const SharedQueries &sql)
{
    return trainersOfFigure(sql, nullptr, kCoTeacher);
}

Statement trainerLessons(const SharedQueries &sql, qint64 trainerId, const QDate &date)
{
    Statement s;
    QStringList anySlot;
    for (int n = 1; n <= kSlotsOfADay; ++n) {
        anySlot << slotColumn(n, QStringLiteral("id_doc")) + QStringLiteral("=?");
        s.params << trainerId;
    }
    s.sql = daysFirst(sql.sql_ora) + QStringLiteral("AND (") + anySlot.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    if (date.isValid()) {
        s.sql += QStringLiteral(" AND data=?");
        s.params << date;
    }
    s.sql += QStringLiteral(" ORDER BY data");
    return s;
}

} // namespace timetable
