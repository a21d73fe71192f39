#pragma once
// Parent rows of the planning pages written straight into the database
// (a course, its subject and modules, units, teachers, distributions), so
// a test of one page does not go through the pages above it.

#include "Tdm.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

namespace planning_rows {

qint64 insert(Tdm &module, const QString &sql, const QVariantList &params);
qint64 materia(const QString &sigla);
qint64 corso(const QString &sigla, int ore, QDate dal, QDate al);
qint64 modulo(qint64 corso, qint64 materia, const QString &sigla, int ore, int qud, QDate dal, QDate al,
              const QString &descrizione = QStringLiteral("Modulo"));
qint64 unita(qint64 modulo, int numero, int ore, QDate dal = {}, QDate al = {});
qint64 docente(const QString &cognome);
// A trainer of another figure ("Tutor", "Co-Docente").
qint64 formatore(const QString &cognome, const QString &figura);
qint64 struttura(const QString &sigla);
qint64 ripartizione(qint64 unita, qint64 docente, int ore, QDate dal = {}, QDate al = {});
qint64 obiettivo(const QString &testo);
void abbina(qint64 docente, qint64 materia, qint64 corso);
// A saved day of the course (a Monday by its weekday text) whose named
// slot columns hold the given ids, e.g. {"h1_id_rud", 7}.
void giorno(QDate data, qint64 corso, const QList<QPair<QString, qint64>> &filled = {});

} // namespace planning_rows
