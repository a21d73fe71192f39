#pragma once
// The checks of a typed period before a save (the validity of each date
// is verificaData of FieldEvents.h).

#include "PlanningRules.h"

class MaskedDateEdit;

// The two dates of a period, as typed: each a real date, both or neither,
// the end not before the start; false (after the notice) when refused.
bool verificaPeriodo(MaskedDateEdit *dal, MaskedDateEdit *al);
planning::Period periodoDi(const MaskedDateEdit *dal, const MaskedDateEdit *al);
