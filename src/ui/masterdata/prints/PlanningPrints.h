#pragma once
// The list prints of the planning pages: modules, teaching units and
// distributions grouped with their hours totals, and the room and trainer
// availability calendars. Each builds, from the rows its dataset holds at
// that moment (a copy: reopening the list afterwards changes nothing), a
// list report under the organisation heading; the page lays it out and
// shows it.

#include "Report.h"

#include <QString>
#include <functional>

class Dataset;

// "ELENCO MODULI": a page per course; after each course's modules a grey
// line "Tot. ore previste Moduli" with their hours " / " the course's hours.
reports::Report stampaModuli(const Dataset &modules, const std::function<int(qint64 idCor)> &courseHours,
                             const QString &heading);

// "ELENCO UNITÀ DIDATTICHE": a page per course; after each module's units
// a grey line with their hours " / " the module's hours.
reports::Report stampaUnita(const Dataset &units, const std::function<int(qint64 idMod)> &moduleHours,
                            const QString &heading);

// "RIPARTIZIONI UNITÀ DIDATTICHE": after each unit's distributions a grey
// line with their planned hours " / " the unit's hours; a page per course
// only when pageBreakPerUnit ("Salto pagina a fine Uni.Did." = Si).
reports::Report stampaRipartizioni(const Dataset &distributions, const std::function<int(qint64 idUni)> &unitHours,
                                   bool pageBreakPerUnit, const QString &heading);

// The availability calendars: weekday, date, room (trainer) and slots 1 to
// 10, with the legend "[N]  =  NON DISPONIBILE" at the foot of every page.
reports::Report stampaOccupazioniStrutture(const Dataset &list, const QString &heading);
reports::Report stampaOccupazioniDocenti(const Dataset &list, const QString &heading);
