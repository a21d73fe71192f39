#include "PrintKeys.h"

#include "DatasetGrid.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Calls the handler with each key pressed in the watched widget; a handler
// that returns true has taken the key.
class KeyHandler final : public QObject {
public:
    KeyHandler(QWidget *watched, std::function<bool(const QKeyEvent &)> handler)
        : QObject(watched), m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Tab reaches a widget as a shortcut override first, then a key press.
        if (event->type() != QEvent::KeyPress)
            return false;
        return m_handler(*static_cast<QKeyEvent *>(event));
    }

private:
    std::function<bool(const QKeyEvent &)> m_handler;
};

bool opensList(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Down || key.key() == Qt::Key_F4 || key.key() == Qt::Key_Return
           || key.key() == Qt::Key_Enter;
}

} // namespace

void filterKeys(const FilterKeys &filter)
{
    QLineEdit *field = filter.field;
    DatasetGrid *list = filter.list;
    list->setFocusPolicy(Qt::ClickFocus);
    list->setTabKeyNavigation(false);
    new KeyHandler(field, [filter](const QKeyEvent &key) {
        if (opensList(key)) {
            filter.showList();
            filter.list->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) {
            filter.clear();
            return true;
        }
        return false;
    });
    new KeyHandler(list, [field, next = filter.next](const QKeyEvent &key) {
        if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Backtab) {
            field->setFocus(key.key() == Qt::Key_Escape ? Qt::OtherFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        if (key.key() == Qt::Key_Tab) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    });
    // A pick made with Enter: back to the field, Tab goes on from there.
    QObject::connect(list, &DatasetGrid::rowChosenWithEnter, field, [field] { field->setFocus(Qt::OtherFocusReason); });
}
