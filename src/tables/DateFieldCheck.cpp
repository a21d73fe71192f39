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
    if (data != kEmptyDate)
        return true;
    field->clear();
    return false;
}
