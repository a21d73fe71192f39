#pragma once
// The typed times of the twelve slots on the organisation and course pages,
// checked before their save.

#include <QList>

#include <functional>

class QLineEdit;

// fields[0] is slot 1. Blank times are left to the page's own check. The
// first time that cannot be read gets the notice naming its slot and the
// focus, after `reveal` (when given) has brought its fields into view;
// false then. Otherwise every field shows its time as it will be stored
// (hh:mm/hh:mm), and true.
bool checkSlotTimeFields(const QList<QLineEdit *> &fields, const std::function<void()> &reveal = {});
