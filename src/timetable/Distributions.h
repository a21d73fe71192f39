#pragma once
// What the save of a day needs to know of the distributions it touches:
// their hours as committed now and the label that names them in notices.

#include <QHash>
#include <QList>
#include <QString>

class WriteTransaction;

namespace timetable {

struct Distribution {
    qint64 hprev = 0;   // planned hours
    qint64 hassegn = 0; // assigned hours
    QString nud;        // number of the teaching unit
    QString siglaModulo;

    // "[3 - M1]", as the planned-hours report names a distribution.
    QString label() const;
};

using Distributions = QHash<qint64, Distribution>;

// Reads the given distributions inside the transaction; an id that is not
// in the table is missing from the result.
Distributions readDistributions(WriteTransaction &write, const QList<qint64> &ids);

} // namespace timetable
