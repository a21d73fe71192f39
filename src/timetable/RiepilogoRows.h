#pragma once
// What the course summary ("RIEPILOGO") reads of one course: its modules
// (by category and subject), the units of each module, the distributions
// of each unit, the lesson hours already placed in its saved days, and the
// margin of each distribution that still has hours to place.
// Every query takes the course, module or unit id as a bound parameter.

#include "MarginLoading.h"
#include "Rows.h"

#include <QDate>
#include <QString>
#include <map>

class Tdm;

namespace timetable {

// The summary's module list: with a course, that course's modules (one
// bound parameter, the course id); without, every module.
QString sqlModuliRiepilogo(bool perCorso);

struct RiepilogoCorso {
    QString sigla;
    int orePreviste = 0;
    QDate dal, al;
    int oreSvolte = 0; // filled slots of the course's saved days
    fb::Rows moduli;
    std::map<qint64, fb::Rows> unita;         // by module id
    std::map<qint64, fb::Rows> ripartizioni;  // by unit id
    rules::CourseMargins margini;             // as of the day the summary is read
};

// The lesson hours of the given days: the slots holding a distribution.
int oreSvolte(const fb::Rows &days);

// Whether the course has saved days (the summary needs at least one).
bool haGiorniSalvati(Tdm &module, qint64 idCor);

// Everything the summary prints of the course; the margins as of `oggi`.
RiepilogoCorso leggiRiepilogo(Tdm &module, qint64 idCor, const QDate &oggi);

// "RIEPILOGO: per il corso "CODE" sono state effettuate N ore sul totale
// previsto di M ore".
QString testoTotaleCorso(const RiepilogoCorso &corso);

// The course's period for the footer ("dal dd/mm/yyyy al dd/mm/yyyy"),
// whatever part of it is known.
QString testoAnnualita(const RiepilogoCorso &corso);

} // namespace timetable
