#pragma once
// A filter of the page "Stampe" from the keyboard: its list is opened from
// its field (Down, F4 or Enter); Enter there picks the row and brings the
// focus back to the field, Esc comes back without picking, Tab and
// Shift+Tab go on from the field as if the list had not been opened.
// Delete (or Backspace) in the field empties the filter. The list is out
// of the Tab chain: it is reached from its field only.

#include <functional>

class DatasetGrid;
class QLineEdit;
class QWidget;

struct FilterKeys {
    QLineEdit *field;
    DatasetGrid *list;
    std::function<void()> showList; // brings the list's sheet forward
    std::function<void()> clear;
    QWidget *next; // the widget after the field: where Tab goes from the list
};

void filterKeys(const FilterKeys &filter);
