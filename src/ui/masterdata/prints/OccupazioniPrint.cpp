// The availability calendars' prints: one layout, the room or the trainer
// in the third column; slots 11 and 12 are left out.

#include "PlanningPrints.h"

#include "ListPrint.h"

namespace {

// The parts that differ between the two availability calendars: the report's name and title, the
// third column's title and field, and the item the list uses as its heading.
struct Calendario {
    QString name;
    QString title;
    QString subjectTitle;
    QString subjectField;
    QString headingItem;
};

// The columns get sizes 2, 2 and 6, then ten of 1, which makes 20 in all. The legend and the
// heading item are set on the same list, so both calendars share one layout and differ only in
// their Calendario.
ElencoDaStampare elencoOccupazioni(const Calendario &calendario)
{
    ElencoDaStampare elenco;
    elenco.definition.name = calendario.name;
    elenco.definition.title = calendario.title;
    elenco.definition.columns = {
        {QStringLiteral("GIORNO"), QStringLiteral("giorno"), 2},
        {QStringLiteral("DATA"), QStringLiteral("data"), 2},
        {calendario.subjectTitle, calendario.subjectField, 6},
    };
    // The loop stops at 10, and this is what leaves slots 11 and 12 out. For example, slot 3 gives
    // the title "ORA 3" over the field "H3".
    for (int slot = 1; slot <= 10; ++slot)
        elenco.definition.columns.push_back(
            {QStringLiteral("ORA %1").arg(slot), QStringLiteral("H%1").arg(slot), 1, Qt::AlignHCenter});
    elenco.definition.legend = QStringLiteral("[N]  =  NON DISPONIBILE");
    elenco.headingItem = calendario.headingItem;
    return elenco;
}

} // namespace

reports::Report stampaOccupazioniStrutture(const Dataset &list, const QString &heading)
{
    // The braced values follow Calendario's field order: name, title, subject title, subject
    // field, heading item. Swapping two of them still compiles but mislabels the print.
    const Calendario strutture{QStringLiteral("Occupazione Strutture/Aule"),
                               QStringLiteral("OCCUPAZIONE STRUTTURE / AULE"), QStringLiteral("STRUTTURA / AULA"),
                               QStringLiteral("struttura"), QStringLiteral("q_ente2")};
    return elencoReport(list, elencoOccupazioni(strutture), heading);
}

reports::Report stampaOccupazioniDocenti(const Dataset &list, const QString &heading)
{
    const Calendario docenti{QStringLiteral("Occupazione Docenti"), QStringLiteral("OCCUPAZIONE DOCENTI"),
                             QStringLiteral("DOCENTE"), QStringLiteral("docente"), QStringLiteral("q_ente")};
    return elencoReport(list, elencoOccupazioni(docenti), heading);
}
