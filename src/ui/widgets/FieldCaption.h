#pragma once
// What the pages' grid of captioned fields says about one field: the
// caption the user reads beside it, and the control to give the focus to
// when the field must be filled.

#include <QString>

class QGridLayout;
class QWidget;

// The label just before the field in its own row of controls (e.g. "Al"
// between two dates), else the caption in the column before the field's;
// without mnemonic marks, trailing colons and asterisks. Empty when the
// field is not in the grid.
QString fieldCaption(const QGridLayout *grid, const QWidget *field);

// The field itself, or for a field filled only by picking (read-only), the
// first enabled button after it in its row (the one that opens the pick).
QWidget *focusTargetOf(const QGridLayout *grid, QWidget *field);

// A notice about a missing mandatory field ("Dati obbligatori mancanti!")
// followed, when the caption is known, by the line naming the field.
QString missingFieldNotice(const QString &notice, const QString &caption);
