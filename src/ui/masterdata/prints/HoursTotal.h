#pragma once
// A group of a planning list closed by a grey line: the planned hours of
// the group's rows against the hours of the record they belong to (the
// course of a set of modules, the module of a set of units...), the same
// budget the pages enforce, shown as "90 / 100".

#include "Report.h"

#include <functional>

struct TotaleOre {
    QString groupField; // the parent's id in each row, e.g. "id_cor"
    QString bandName;   // the grey band, e.g. "tot_mod"
    QString caption;    // e.g. "Tot. ore previste Moduli"
    QString valueItem;  // the bold red total, e.g. "q_tot_ore_mod"
    QString hoursField; // the rows' hours, e.g. "ore_previste"
    std::function<int(qint64)> parentHours; // by the parent's id
    // Optional: names the parent after the total (item "q_gruppo"), for
    // lists whose rows do not show it.
    std::function<QString(const reports::RowRef &)> parentName;
};

// The group of rows sharing groupField, with the total line as its footer.
reports::Group gruppoConTotaleOre(const TotaleOre &totale, qreal width);
