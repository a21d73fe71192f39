#pragma once
// Positions a list on the first row whose columns all equal the given
// texts, in any letter case (the row just saved, by what it shows).

#include <QList>
#include <QPair>
#include <QString>

class Dataset;

// False (and no move) when no row matches.
bool locateRow(Dataset &list, const QList<QPair<QString, QString>> &columnTexts);
