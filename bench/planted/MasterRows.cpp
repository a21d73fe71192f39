/*
 * Writes the school's master data through one WriteTransaction: the organisation row with its slot
 * times and the holidays, then subjects, trainers, rooms and courses, each insert returning its
 * new id. The ids are appended to SchoolIds in the order of the school's own lists, so index i of
 * a SchoolIds list is the database id of element i. Later rows rely on this, as a course refers to
 * its tutor through ids.trainers, so trainers must be written before courses.
 */
#include "SchoolWriting.h"

#include "WriteTransaction.h"

namespace planted {

namespace {

// Builds the per-slot column names numbered 1 to kSlots, comma separated, in the same order that
// timeValues lays out the values.
QString timeColumns()
{
    QStringList columns;
    for (int n = 1; n <= kSlots; ++n)
        columns << QStringLiteral("ora%1").arg(n);
    return columns.join(QStringLiteral(", "));
}

// Gives count placeholders joined by commas: marks(3) gives "?, ?, ?".
QString marks(int count)
{
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

// Turns the per-slot times into query parameters in slot order.
QVariantList timeValues(const std::array<QString, kSlots> &times)
{
    QVariantList values;
    for (const QString &t : times)
        values << t;
    return values;
}

// The organisation table is updated, not inserted into, so it needs an existing row. The UPDATE
// has no WHERE, so it changes every row of the table. Its parameters are three fixed texts
// followed by the kSlots times.
void writeOrganisation(WriteTransaction &write, const School &school)
{
    QStringList sets;
    for (int n = 1; n <= kSlots; ++n)
        sets << QStringLiteral("ora%1=?").arg(n);
    write.execute(QStringLiteral("UPDATE f01ente SET denom=?, sigla=?, local=?, ") + sets.join(QStringLiteral(", ")),
                  QVariantList{QStringLiteral("Centro di formazione professionale San Giorgio"),
                               QStringLiteral("CFP San Giorgio"), QStringLiteral("Ferrara")}
                      + timeValues(school.organisationTimes));
    // Day and month are written zero-padded to two digits, so day 5 becomes "05".
    for (const Holiday &h : school.holidays)
        write.execute(QStringLiteral("INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES (?, ?, ?)"),
                      {QStringLiteral("%1").arg(h.day, 2, 10, QLatin1Char('0')),
                       QStringLiteral("%1").arg(h.month, 2, 10, QLatin1Char('0')), h.description});
}

// A trainer's short code: the first letters of the surname and the name.
QString shortCode(const Trainer &t)
{
    // Only letters of the surname count, upper-cased, so spaces and apostrophes drop out. The name
    // is taken as it is.
    QString letters;
    for (const QChar c : t.surname)
        if (c.isLetter())
            letters += c.toUpper();
    // Example: surname "O'Neil" and name "Bea" give "ONE" + "BE" = "ONEBE".
    return letters.left(3) + t.name.left(2).toUpper();
}

} // namespace

// Appends RETURNING id to the insert and takes the first column of the first result row as the new
// id.
qint64 insertRow(WriteTransaction &write, const QString &sql, const QVariantList &params)
{
    return write.select(sql + QStringLiteral(" RETURNING id"), params).value(0, 0).toLongLong();
}

void writeMasterData(WriteTransaction &write, const School &school, const ChainHours &hours, SchoolIds &ids)
{
    writeOrganisation(write, school);
    // An unset daily maximum (0 or less) is written as NULL.
    for (const Subject &s : school.subjects)
        ids.subjects << insertRow(write, QStringLiteral("INSERT INTO f04materie (sigla_mat, descr_mat, maxh) VALUES (?, ?, ?)"),
                                  {s.code, s.name, s.dailyMax > 0 ? QVariant(s.dailyMax) : QVariant()});
    // The role column gets one of two fixed labels depending on t.tutor. The last two columns are
    // fixed in the SQL itself.
    for (const Trainer &t : school.trainers)
        ids.trainers << insertRow(write,
                                  QStringLiteral("INSERT INTO f07docenti (cogn_doc, nome_doc, figura, nominativo, sigla, "
                                                 "note, ore) VALUES (?, ?, ?, ?, ?, '', 'N')"),
                                  {t.surname, t.name, t.tutor ? QStringLiteral("Tutor") : QStringLiteral("Docente"),
                                   t.shown, shortCode(t)});
    for (const Room &r : school.rooms)
        ids.rooms << insertRow(write,
                               QStringLiteral("INSERT INTO f02strutture (sigla_lab, descr_lab_a, descr_lab_b, ente_lab, "
                                              "luogo_lab) VALUES (?, ?, ?, ?, ?)"),
                               {r.code, r.description, r.code, QStringLiteral("CFP San Giorgio"),
                                QStringLiteral("Ferrara")});
    for (int c = 0; c < school.courses.size(); ++c) {
        const Course &course = school.courses.at(c);
        // The values follow the placeholders in order: code, description, short description, tutor
        // id or NULL, planned hours, then a number from 15 to 24 taken from the index (course 12
        // gives 17). The per-slot times and the two dates come after, which is kSlots + 2 more
        // placeholders.
        QVariantList values{course.code,
                            course.description,
                            course.shortDescription,
                            course.tutor >= 0 ? QVariant(ids.trainers.at(course.tutor)) : QVariant(),
                            hours.courses.at(c),
                            15 + c % 10};
        values << timeValues(course.times) << course.from << course.to;
        ids.courses << insertRow(write,
                                 QStringLiteral("INSERT INTO f12corsi (sigla_cso, attivo, descr, descr2, id_tut, "
                                                "annualita, hprev, nalunni, note, ")
                                     + timeColumns()
                                     + QStringLiteral(", data_dal, data_al) VALUES (?, 'S', ?, ?, ?, '', ?, ?, '', ")
                                     + marks(kSlots + 2) + QStringLiteral(")"),
                                 values);
    }
}

} // namespace planted
