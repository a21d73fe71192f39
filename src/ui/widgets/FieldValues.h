#pragma once
// Reading, writing and emptying the edit fields of the master-data pages,
// whatever their kind: line edits, multi-line edits, combo boxes, check
// boxes, masked date edits, labels.

#include <QString>
#include <QVariant>

class QWidget;

// The text a field shows ("  /  /    " for an empty date field).
QString fieldText(const QWidget *field);
// Shows a value read from a list: null leaves the field empty, a date is
// shown as dd/mm/yyyy.
void setFieldValue(QWidget *field, const QVariant &value);
void setFieldText(QWidget *field, const QString &text);
// Empties the field (a date field gets the empty mask, a combo box loses
// its selection).
void clearField(QWidget *field);
bool fieldIsEmpty(const QWidget *field);

// First character upper-cased, the rest unchanged.
QString maiuscola_iniziale(const QString &text);
