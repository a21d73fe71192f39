/*
 * Runs the given write; an fb::Error becomes a shown notice and false.
 */
#include "OneWrite.h"

#include "FbError.h"
#include "Tdm.h"

bool scriviOppureAvvisa(const std::function<void()> &write)
{
    try {
        write();
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return false;
    }
    return true;
}
