/*
 * Runs one SQL statement in its own WriteTransaction and commits it; an fb::Error shows its text
 * through dm->messaggio and gives false.
 */
#include "OneStatement.h"

#include "FbError.h"
#include "Tdm.h"
#include "WriteTransaction.h"

bool scriviOppureAvvisa(const QString &sql, const QVariantList &params)
{
    try {
        WriteTransaction write(*dm);
        write.execute(sql, params);
        write.commit();
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return false;
    }
    return true;
}
