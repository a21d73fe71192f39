// The page "Stampe" from the keyboard: Tab goes through the filters and
// the options in the order they are read, never into the pick sheets. A
// filter's list is opened from its field (Down, F4 or Enter): Enter there
// picks the row and brings the focus back to the field, Esc comes back
// without picking, Tab and Shift+Tab go on from the field as if the list
// had not been opened. Delete in a filter field empties that filter.

#include "StampePage.h"

#include "DatasetGrid.h"
#include "HeadingSheet.h"
#include "LogoSheet.h"
#include "MaskedDateEdit.h"
#include "TabOrder.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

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

void StampePage::impostaTastiera()
{
    // The order the page is read in; the clear buttons and the sheets are
    // for the mouse (Delete empties a filter from its field).
    chainTabOrder({mke_data_dal, mke_data_al, edt_cor_sta, edt_doc_sta, edt_str_sta, cmb_ordine_sta, btn_pul_filtri,
                   rdb_doc_si, rdb_doc_no, rdb_ente, rdb_age, btn_loghi, rdb_week_si, rdb_week_no, memo_note,
                   SpeedButton4, SpeedButton5, btn_stampa_a4, btn_stampa_a3, btn_stampa_docenti, btn_chiudi,
                   btn_riep_strutture, btn_riep_strutture_det, btn_calendari});
    for (QToolButton *clear : {SpeedButton3, SpeedButton1, SpeedButton2})
        clear->setFocusPolicy(Qt::NoFocus);
    memo_note->setTabChangesFocus(true); // a note holds no tab characters

    const struct {
        QLineEdit *field;
        QWidget *sheet;
        DatasetGrid *list;
        void (StampePage::*clear)();
        QWidget *next;
    } filters[] = {
        {edt_cor_sta, p_cor_sta, SMDBGrid5, &StampePage::SpeedButton3Click, edt_doc_sta},
        {edt_doc_sta, p_doc_sta, SMDBGrid2, &StampePage::SpeedButton1Click, edt_str_sta},
        {edt_str_sta, p_str_sta, SMDBGrid3, &StampePage::SpeedButton2Click, cmb_ordine_sta},
    };
    for (const auto &filter : filters) {
        QLineEdit *field = filter.field;
        DatasetGrid *list = filter.list;
        // Out of the Tab chain; reached from its field only.
        list->setFocusPolicy(Qt::ClickFocus);
        list->setTabKeyNavigation(false);
        new KeyHandler(field, [this, filter](const QKeyEvent &key) {
            if (opensList(key)) {
                showSheet(filter.sheet);
                filter.list->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) {
                (this->*filter.clear)();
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
        connect(list, &DatasetGrid::rowChosenWithEnter, field, [field] { field->setFocus(Qt::OtherFocusReason); });
    }
}
