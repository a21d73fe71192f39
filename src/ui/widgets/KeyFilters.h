#pragma once
// Key-press filters of the master-data fields.

class QWidget;

enum class KeyFilter {
    Digits, // backspace and '0' to '9'
    Time,   // backspace, '/', the digits and ':'
};

// Installs the filter on a line edit (typing and pasting are both held to it).
void installKeyFilter(QWidget *field, KeyFilter filter);
