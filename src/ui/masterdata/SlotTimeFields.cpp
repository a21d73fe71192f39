/*
 * Checks the slot time fields before a save, stopping at the first unreadable one; otherwise it
 * rewrites each field in its stored form.
 */
#include "SlotTimeFields.h"

#include "SlotTime.h"
#include "Tdm.h"

#include <QLineEdit>
#include <QStringList>

bool checkSlotTimeFields(const QList<QLineEdit *> &fields, const std::function<void()> &reveal)
{
    QStringList times;
    for (const QLineEdit *field : fields)
        times << field->text();
    if (const std::optional<int> slot = firstUnreadableSlot(times)) {
        if (reveal)
            reveal();
        // Slots count from 1 while the lists count from 0, hence *slot - 1 for both the text and
        // the field.
        dm->messaggio(invalidSlotTimeNotice(*slot, times.at(*slot - 1)));
        fields.at(*slot - 1)->setFocus();
        return false;
    }
    for (QLineEdit *field : fields) {
        const QString stored = normalisedSlotTime(field->text());
        if (stored != field->text())
            field->setText(stored);
    }
    return true;
}
