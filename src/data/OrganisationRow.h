#pragma once
// The organisation's one row (f01ente) as the forms read it: the list
// t_ente opened on it, and the twelve hour-slot times every new course
// and the slot boxes start from.

#include <QStringList>

class Tdm;

// t_ente reopened on the organisation's row.
void openOrganisationRow(Tdm &dm);
// The times of the twelve slots ("08:00/09:00" …; empty for a slot without
// one); no time at all when there is no organisation row. t_ente is left
// closed.
QStringList organisationSlotTimes(Tdm &dm);
