/*
 * Runs a page's callbacks when the focus enters or leaves a field, and checks date fields on
 * leaving. Each hook is a FocusAction event filter parented to the watched widget, so it is
 * deleted with it. For a MaskedDateEdit the hook goes on its inner line edit, the focus proxy that
 * receives the focus events.
 */
#include "FieldEvents.h"

#include "DateText.h"
#include "MaskedDateEdit.h"
#include "Tdm.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

class FocusAction final : public QObject {
public:
    FocusAction(QWidget *field, QEvent::Type type, std::function<void()> action)
        : QObject(field), m_type(type), m_action(std::move(action))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Focus that comes back after the window was activated or a popup closed is not the
            // user moving between fields, so no callback runs.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_action();
        }
        // Never consumes the event, so the field still handles its own focus.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};

QWidget *focusTarget(QWidget *field)
{
    if (auto *date = qobject_cast<MaskedDateEdit *>(field))
        return date->lineEdit();
    return field;
}

} // namespace

void whenEntered(QWidget *field, std::function<void()> action)
{
    new FocusAction(focusTarget(field), QEvent::FocusIn, std::move(action));
}

void whenLeft(QWidget *field, std::function<void()> action)
{
    new FocusAction(focusTarget(field), QEvent::FocusOut, std::move(action));
}

bool verificaData(MaskedDateEdit *field)
{
    QString data = field->text();
    QString risultato;
    dm->controlla_data(data, Tdm::Verifica, risultato);
    // The field is accepted when, after the data module's check, data differs from kEmptyDate.
    // Otherwise the field is emptied, and the result only says whether it was already empty.
    if (data != kEmptyDate)
        return true;
    const bool wasEmpty = isEmptyDate(field->text());
    field->clear();
    return wasEmpty;
}

void verificaDataInUscita(MaskedDateEdit *field)
{
    whenLeft(field, [field] { verificaData(field); });
}
