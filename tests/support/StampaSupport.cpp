/*
 * Builds a small printable timetable through the planning_rows helpers and the global dm, and runs
 * the administration tool's print command as a child process. scriviDatiDaStampare creates the
 * courses, the entity header, an agency, a subject, a teacher, a tutor and a room, and a module
 * with one unit and its distribution. It then writes saved days whose slot columns come from
 * lezione. lezione walks kSlotColumns and names each column with slotColumnName, and
 * giornoConTesti turns the resulting pairs into one f20orario INSERT. runStampa returns the
 * child's exit code and both of its output streams.
 */
#include "StampaSupport.h"

#include "DaySlotColumns.h"
#include "PlanningRows.h"
#include "Tdm.h"

#include <QProcess>

namespace {

// A saved day whose columns hold the given values (ids and texts).
void giornoConTesti(QDate data, qint64 corso, const QList<QPair<QString, QVariant>> &columns)
{
    // Unlike planning_rows::giorno, the weekday text goes in as a parameter and the values are
    // QVariants, so text columns and typed nulls can be written next to ids.
    QString names = QStringLiteral("data, giorno, id_cor"), marks = QStringLiteral("?, ?, ?");
    QVariantList values{data, QStringLiteral("giorno"), corso};
    for (const auto &[column, value] : columns) {
        names += QStringLiteral(", ") + column;
        marks += QStringLiteral(", ?");
        values << value;
    }
    dm->query.run(QStringLiteral("INSERT INTO f20orario (%1) VALUES (%2)").arg(names, marks), values);
    dm->query.close();
}

// One taught slot: time, subject, unit, teacher, room and tutor.
QList<QPair<QString, QVariant>> lezione(int slot, const QString &ora, qint64 mat, qint64 rud, qint64 doc, qint64 aula,
                                        qint64 tut)
{
    // A zero id becomes a typed null qint64 so the column is stored as null and not as 0; an empty
    // text likewise becomes a null QString.
    const auto id = [](qint64 v) { return v ? QVariant(v) : QVariant(QMetaType::fromType<qint64>()); };
    const auto text = [](const char *t) {
        return *t ? QVariant(QString::fromUtf8(t)) : QVariant(QMetaType::fromType<QString>());
    };
    QList<QPair<QString, QVariant>> columns;
    // Each spec in kSlotColumns describes one column of a slot, either its id form or its text
    // form, so one content can yield two columns.
    for (const SlotColumnSpec &column : kSlotColumns) {
        const bool isId = column.kind == SlotColumnKind::Id;
        QVariant value;
        switch (column.content) {
        case SlotContent::Time:
            value = ora;
            break;
        case SlotContent::Subject:
            value = isId ? id(mat) : text("INF");
            break;
        case SlotContent::Unit:
            value = isId ? id(rud) : text("1");
            break;
        case SlotContent::Teacher:
            value = isId ? id(doc) : text("Rossi Anna");
            break;
        case SlotContent::Room:
            value = isId ? id(aula) : text("A1");
            break;
        case SlotContent::Tutor:
            // The tutor's text is filled only when a tutor id is given; with tut 0, both its id
            // column and its text column are null.
            value = isId ? id(tut) : text(tut ? "Verdi Anna" : "");
            break;
        case SlotContent::Module:
        case SlotContent::CoTeacher:
            // continue skips the append, so these columns are left out of the INSERT altogether.
            continue; // left to the table's default
        }
        columns.append({slotColumnName(slot, column), value});
    }
    return columns;
}

} // namespace

StampaDati scriviDatiDaStampare()
{
    using namespace planning_rows;
    StampaDati d;
    const QDate dal(2026, 1, 1), al(2026, 12, 31);
    d.c1 = corso(QStringLiteral("C1"), 100, dal, al);
    d.c2 = corso(QStringLiteral("C2"), 50, dal, al);
    d.vuoto = corso(QStringLiteral("C3"), 10, dal, al);
    d.spento = corso(QStringLiteral("C0"), 10, dal, al);
    // The fourth course is made like the others and then switched to attivo 'N', so it stays in
    // f12corsi as ceased and still gets a saved day below.
    dm->query.run(QStringLiteral("UPDATE f12corsi SET attivo='N' WHERE id=?"), {d.spento});
    // There is no WHERE clause, so every row of f01ente gets the test denomination and header; one
    // close follows both statements.
    dm->query.run(QStringLiteral("UPDATE f01ente SET denom='Ente di prova', testata2='Sede di Latina'"));
    dm->query.close();
    // insert works with an empty parameter list here because all the values are written inline.
    d.agenzia = insert(*dm,
                       QStringLiteral("INSERT INTO f06agenzie (denom, sigla, local, pr, indir, tel) "
                                      "VALUES ('Agenzia Formare', 'AF', 'Latina', 'LT', 'Via Appia 2', '0773 1')"),
                       {});
    const qint64 inf = materia(QStringLiteral("INF"));
    d.rossi = docente(QStringLiteral("Rossi"));
    d.verdi = formatore(QStringLiteral("Verdi"), QStringLiteral("Tutor"));
    d.aula = struttura(QStringLiteral("A1"));
    const qint64 m1 = modulo(d.c1, inf, QStringLiteral("M1"), 40, 1, dal, al);
    // The unit and its distribution both carry 40 hours, the same as the module.
    const qint64 rud = ripartizione(unita(m1, 1, 40), d.rossi, 40);
    giornoConTesti(QDate(2026, 3, 2), d.c1, lezione(1, "08:00/09:00", inf, rud, d.rossi, d.aula, d.verdi));
    // A rud of 0 is written as a null unit id, so this day of the second course has no
    // distribution behind it.
    giornoConTesti(QDate(2026, 3, 3), d.c2, lezione(2, "09:00/10:00", inf, 0, d.rossi, d.aula, 0));
    // Two lesson lists are concatenated into one row, slots 1 and 11 of the same day; only the
    // later slot has a tutor.
    giornoConTesti(QDate(2026, 3, 4), d.c1,
                   lezione(1, "08:00/09:00", inf, rud, d.rossi, d.aula, 0)
                       + lezione(11, "18:00/19:00", inf, rud, d.rossi, d.aula, d.verdi));
    giornoConTesti(QDate(2026, 3, 5), d.spento, lezione(1, "08:00/09:00", inf, 0, d.rossi, d.aula, 0));
    giornoConTesti(QDate(2026, 3, 10), d.c1, lezione(3, "10:00/11:00", inf, rud, d.rossi, d.aula, 0));
    return d;
}

StampaRun runStampa(const QStringList &args, const QString &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing the platform and display variables makes the child start as it would with no
    // graphical session, so the print has to work headless.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QUADRIVO_ROOT"), root);
    QProcess p;
    p.setProcessEnvironment(env);
    // QUADRIVO_ADMIN is a macro holding the tool's path; the "stampa" subcommand comes before the
    // caller's arguments.
    p.start(QStringLiteral(QUADRIVO_ADMIN), QStringList{QStringLiteral("stampa")} + args);
    // Waits up to 120000 ms, that is two minutes.
    p.waitForFinished(120000);
    // An abnormal end such as a crash is reported as code -1, not as the child's exit code.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
