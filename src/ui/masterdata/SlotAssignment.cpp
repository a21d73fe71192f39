/*
 * Builds the editable start-time combos for morning and afternoon and fills twelve slot fields
 * from them. Slot 1 and slot 7 get the starting slot of each combo's time, and every other slot
 * follows from the slot before it.
 */
#include "SlotAssignment.h"

#include "DialogService.h"
#include "SlotTimes.h"
#include "Tdm.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Editable so a time not in the list can be typed; NoInsert keeps typed text out of the item list,
// and the five-character limit fits hh:mm.
QComboBox *startCombo(const QString &name, const QStringList &items, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->lineEdit()->setMaxLength(5);
    c->setCurrentIndex(0);
    return c;
}

// The hour (first two characters) of a start combo; false after the
// error box when it is not a number.
bool startHour(const QComboBox *combo, int &hour)
{
    // Only the first two characters count: "08:30" gives 8, while "8:30" gives "8:", which fails
    // toInt and shows the error box.
    const QString text = combo->currentText().left(2);
    bool ok = false;
    hour = text.toInt(&ok);
    if (!ok)
        dialogs().error(QStringLiteral("'%1' non è un valore intero valido").arg(text));
    return ok;
}

} // namespace

QComboBox *morningStartCombo(const QString &name, QWidget *parent)
{
    return startCombo(name, {QStringLiteral("08:00"), QStringLiteral("08:30"), QStringLiteral("09:00")}, parent);
}

QComboBox *afternoonStartCombo(const QString &name, QWidget *parent)
{
    return startCombo(name,
                      {QStringLiteral("14:00"), QStringLiteral("14:30"), QStringLiteral("15:00"),
                       QStringLiteral("15:30"), QStringLiteral("16:00")},
                      parent);
}

bool assegnaOre(const QComboBox *morning, const QComboBox *afternoon, const QList<QLineEdit *> &slotFields)
{
    int afternoonHour = 0, morningHour = 0;
    // The afternoon is read first, so when both are unreadable only the afternoon's error box
    // appears.
    if (!startHour(afternoon, afternoonHour) || !startHour(morning, morningHour))
        return false;
    // Example: a morning of 09:00 gives 9, so the afternoon hour must be at least 15; 14:30 gives
    // 14 and is refused, 15:00 passes.
    if (afternoonHour < morningHour + 6) {
        dm->messaggio(
            QStringLiteral("Le ore del pomeriggio devono cominciare almeno 6 ore dopo quelle della mattina!"));
        return false;
    }
    // It overwrites the slot times typed by hand.
    if (dm->chiedi(QStringLiteral("Assegnare le ore in automatico?"), DefaultAnswer::No) == QLatin1String("N"))
        return false;
    // Indexes 0 and 6 take the two starts, so slotFields must hold at least twelve fields. The
    // loop skips 6 so that the afternoon does not follow slot 6: field 1 follows 0 … 5 follows 4,
    // then 7 follows 6 … 11 follows 10.
    slotFields[0]->setText(slot_iniziale(morning->currentText()));
    slotFields[6]->setText(slot_iniziale(afternoon->currentText()));
    for (int i = 1; i < 12; ++i)
        if (i != 6)
            slotFields[i]->setText(ora_successiva(slotFields[i - 1]->text()));
    return true;
}
