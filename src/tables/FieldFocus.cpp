/*
 * Attaches an action to a widget's focus-in or focus-out through an event filter object. The
 * filter is a child of the widget, so it lives exactly as long as the widget and needs no explicit
 * deletion.
 */
#include "FieldFocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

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
            // Window activation and pop-up openings are ignored, so only focus moves between
            // fields run the action.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_action();
        }
        // The event always goes on to the widget.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};

} // namespace

void whenEntered(QWidget *field, std::function<void()> action)
{
    new FocusAction(field, QEvent::FocusIn, std::move(action));
}

void whenLeft(QWidget *field, std::function<void()> action)
{
    new FocusAction(field, QEvent::FocusOut, std::move(action));
}
