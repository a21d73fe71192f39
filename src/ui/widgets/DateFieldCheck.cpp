/*
 * Checks a typed period: each date valid, both filled or neither, and the start not after the end,
 * refusing with a notice.
 */
#include "DateFieldCheck.h"

#include "DateText.h"
#include "FieldEvents.h"
#include "MaskedDateEdit.h"
#include "Tdm.h"

planning::Period periodoDi(const MaskedDateEdit *dal, const MaskedDateEdit *al)
{
    return {parseDate(dal->text()), parseDate(al->text())};
}

bool verificaPeriodo(MaskedDateEdit *dal, MaskedDateEdit *al)
{
    if (!verificaData(dal) || !verificaData(al))
        return false;
    // Refused when exactly one of the two dates is filled.
    if (isEmptyDate(dal->text()) != isEmptyDate(al->text())) {
        dm->messaggio(QStringLiteral("Le date, se presenti, devono esserci entrambe"));
        return false;
    }
    if (!planning::ordered(periodoDi(dal, al))) {
        dm->messaggio(QStringLiteral("Incongruenza fra le date!"));
        return false;
    }
    return true;
}
