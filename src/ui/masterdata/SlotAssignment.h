#pragma once
// "Assegna Ore": the twelve hour slots of a day filled from the start of
// the morning and of the afternoon, six consecutive one-hour slots each.
// The organisation page and the courses page use it on their own fields.

#include <QList>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

// The start lists: "08:00" … "09:00" for the morning, "14:00" … "16:00"
// for the afternoon; the first entry chosen.
QComboBox *morningStartCombo(const QString &name, QWidget *parent);
QComboBox *afternoonStartCombo(const QString &name, QWidget *parent);

// Refuses an afternoon that starts less than 6 hours after the morning,
// asks "Assegnare le ore in automatico?" (it overwrites the typed times,
// so No is the default) and fills the twelve slots. False when nothing
// was filled.
bool assegnaOre(const QComboBox *morning, const QComboBox *afternoon, const QList<QLineEdit *> &slotFields);
