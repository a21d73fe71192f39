/*
 * Checks typed dates through the data module's controlla_data. It checks a pair of date fields as
 * a period: each a real date, both present or both empty, and the start not after the end.
 */
#include "DateFieldCheck.h"

#include "DateText.h"
#include "MaskedDateEdit.h"
#include "Tdm.h"

bool verificaData(MaskedDateEdit *field)
{
    QString data = field->text();
    if (isEmptyDate(data))
        return true;
    QString risultato;
    dm->controlla_data(data, Tdm::Verifica, risultato);
    // Relies on controlla_data having set data to kEmptyDate when the text is not a real date.
    if (data != kEmptyDate)
        return true;
    field->clear();
    return false;
}

planning::Period periodoDi(const MaskedDateEdit *dal, const MaskedDateEdit *al)
{
    return {parseDate(dal->text()), parseDate(al->text())};
}

bool verificaPeriodo(MaskedDateEdit *dal, MaskedDateEdit *al)
{
    // Each field is checked first, so a date that is not real is emptied before the pairing and
    // order checks.
    if (!verificaData(dal) || !verificaData(al))
        return false;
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
