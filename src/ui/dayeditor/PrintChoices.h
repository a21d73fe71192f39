#pragma once
// What the prints and documents of the page "Stampe" take from it: the
// filters applied to the timetable list, and the choices as values.

#include "SceltaStampa.h"

#include <QString>

class PrintChoices {
public:
    // "Avvia Filtri": the timetable list narrowed by the filters. False when
    // the dates are refused (the list then keeps its rows): a print stops.
    virtual bool avviaFiltri() = 0;
    // The filters as chosen.
    virtual timetable::SceltaStampa sceltaFiltri() const = 0;
    // The filters with the options, the headings, the note and the logos.
    // A checked logo that cannot be loaded leaves the reason in *errore
    // (the print must stop).
    virtual timetable::SceltaStampa sceltaStampa(QString *errore) const = 0;

protected:
    ~PrintChoices() = default;
};
