#pragma once
// One change written in a transaction of its own: stored whole, or not at
// all with "Operazione non effettuabile!" and the server's reason shown.

#include <QString>
#include <QVariantList>

// True when written.
bool scriviOppureAvvisa(const QString &sql, const QVariantList &params = {});
