#include "SlotLists.h"

#include "RuleTable.h"
#include "SlotColumns.h"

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

// The columns the rules' filters compare with, in each list.
rules::ListColumns distributionColumns()
{
    return {QStringLiteral("f13rip_ud"), QStringLiteral("f16moduli.id_cor"), QStringLiteral("f16moduli.id_mat"),
            QStringLiteral("f04materie"), QStringLiteral("f13rip_ud.id_doc")};
}

rules::ListColumns holderColumn(const QString &id)
{
    rules::ListColumns columns;
    columns.holder = id;
    return columns;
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
    Statement s;
    s.sql = courseFirst(sql.sql_rud) + QStringLiteral("AND f16moduli.id_cor=?");
    s.params << c.courseId;
    s.sql += rules::listFilters(rules::Target::Distributions, distributionColumns(), c, s.params);
    searchedAndOrdered(s, cercaMat, cercaDoc);
    return s;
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
        + rules::listFilters(rules::Target::Rooms, holderColumn(QStringLiteral("f02strutture.id")), c, s.params)
        + QStringLiteral(" ORDER BY Sigla");
    return s;
}

Statement roomCandidates(const SharedQueries &sql)
{
    return {sql.sql_str + QStringLiteral("WHERE 1=1 ORDER BY Sigla"), {}};
}

namespace {

const QString kTutor = QStringLiteral("tutor");
const QString kCoTeacher = QStringLiteral("co-docente");

// The trainers of a figure; only those the list's rules leave in the slot
// when c is given.
Statement trainersOfFigure(const SharedQueries &sql, const SlotContext *c, const QString &figura,
                           rules::Target target)
{
    Statement s;
    s.sql = sql.sql_doc + QStringLiteral("WHERE lower(figura)=?");
    s.params << figura;
    if (c)
        s.sql += rules::listFilters(target, holderColumn(QStringLiteral("f07docenti.id")), *c, s.params);
    s.sql += QStringLiteral(" ORDER BY Cognome, Nome");
    return s;
}

} // namespace

Statement tutorList(const SharedQueries &sql, const SlotContext &c)
{
    return trainersOfFigure(sql, &c, kTutor, rules::Target::Tutors);
}

Statement coTeacherList(const SharedQueries &sql, const SlotContext &c)
{
    return trainersOfFigure(sql, &c, kCoTeacher, rules::Target::CoTeachers);
}

Statement tutorCandidates(const SharedQueries &sql)
{
    return trainersOfFigure(sql, nullptr, kTutor, rules::Target::Tutors);
}

Statement coTeacherCandidates(const SharedQueries &sql)
{
    return trainersOfFigure(sql, nullptr, kCoTeacher, rules::Target::CoTeachers);
}

Statement trainerLessons(const SharedQueries &sql, qint64 trainerId, const QDate &date)
{
    Statement s;
    QStringList anySlot;
    for (int n = 1; n <= kSlotCount; ++n) {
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
