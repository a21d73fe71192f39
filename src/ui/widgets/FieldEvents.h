#pragma once
// What a page does when the user moves into or out of a field (not when
// the window or a popup takes the focus away and gives it back).

#include <functional>

class MaskedDateEdit;
class QWidget;

void whenEntered(QWidget *field, std::function<void()> action);
void whenLeft(QWidget *field, std::function<void()> action);

// The plain date check of a field: a text that is not a real date is
// refused with the data module's notice and the field emptied (Sundays and
// holidays are accepted). False when refused.
bool verificaData(MaskedDateEdit *field);
// The same check each time the user leaves the field.
void verificaDataInUscita(MaskedDateEdit *field);
