#pragma once
// The validity check of a typed date (leaving a date field, and again
// before a save): a text that is not a real date gets the notice of
// controlla_data and the field is emptied.

class MaskedDateEdit;

// False when the field held a date that is not real (now emptied).
bool verificaData(MaskedDateEdit *field);

#include "PlanningRules.h"

// The two dates of a period, as typed: each a real date, both or neither,
// the end not before the start; false (after the notice) when refused.
bool verificaPeriodo(MaskedDateEdit *dal, MaskedDateEdit *al);
planning::Period periodoDi(const MaskedDateEdit *dal, const MaskedDateEdit *al);
