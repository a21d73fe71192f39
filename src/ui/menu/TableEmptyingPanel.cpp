/*
 * A framed panel, hidden until apri is called, where the chosen tables are emptied. A password
 * cover lies over the body of check boxes and buttons. apri clears the field and covers the body;
 * a word accepted by AppSettings::checkEmptyingPassword uncovers it. Only then can "Svuota tabelle
 * selezionate" reach emptyTables, after two confirmations. The boxes are created in
 * emptyingTables() order and matched to it by index in emptyChecked, so m_boxes and that list must
 * stay in step.
 */
#include "TableEmptyingPanel.h"

#include "AppSettings.h"
#include "DialogService.h"
#include "EmptyingTables.h"
#include "FbError.h"
#include "TableEmptying.h"
#include "Tdm.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Typed characters of the password field are shown as "*".
class StarPasswordStyle : public QProxyStyle {
public:
    // Only the password character hint is changed; every other hint goes to the base style. The
    // '*' is returned as its character code.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

TableEmptyingPanel::TableEmptyingPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnl_svuota_tab"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#pnl_svuota_tab { background: #f4f4f4; border: 2px solid #7f9cc8; }"));

    auto *title = new QLabel(QStringLiteral("SVUOTA  TABELLE  DATABASE"), this);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt;"));
    auto *close = button(QStringLiteral("AdvGlowButton27"), QStringLiteral("X"), this);
    close->setStyleSheet(QStringLiteral("background: #c00000; color: white; font-weight: bold;"));
    close->setFixedWidth(28);
    connect(close, &QPushButton::clicked, this, &TableEmptyingPanel::AdvGlowButton27Click);

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(title, 1);
    titleRow->addWidget(close);

    m_body = buildBody();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addWidget(m_body, 1);

    // The cover is built after m_body because setCovered and the filter read m_body's geometry.
    // The filter is installed only once the cover exists, since eventFilter moves it. The cover is
    // in no layout and is placed by hand.
    pnl_psw_svuota = buildCover();
    m_body->installEventFilter(this);
    // The panel starts hidden; apri is what shows it, already covered.
    hide();
}

QWidget *TableEmptyingPanel::buildBody()
{
    auto *body = new QWidget(this);
    auto *grid = new QGridLayout;
    for (const EmptyingTable &t : emptyingTables()) {
        auto *box = new QCheckBox(t.caption, body);
        box->setObjectName(t.checkBox);
        // Each box takes the row and column from its entry, and m_boxes keeps the list order, not
        // the grid order.
        grid->addWidget(box, t.row, t.column);
        m_boxes.append(box);
    }

    auto *all = button(QStringLiteral("sbt_pul_gg_sta"), QStringLiteral("Seleziona tutto"), body);
    auto *none = button(QStringLiteral("btn_nosel_tab"), QStringLiteral("Deseleziona tutto"), body);
    auto *empty = button(QStringLiteral("AdvGlowButton26"), QStringLiteral("Svuota tabelle selezionate"), body);
    connect(all, &QPushButton::clicked, this, &TableEmptyingPanel::sbt_pul_gg_staClick);
    connect(none, &QPushButton::clicked, this, &TableEmptyingPanel::btn_nosel_tabClick);
    connect(empty, &QPushButton::clicked, this, &TableEmptyingPanel::AdvGlowButton26Click);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(all);
    buttons->addWidget(none);

    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(empty);
    return body;
}

QWidget *TableEmptyingPanel::buildCover()
{
    auto *cover = new QFrame(this);
    cover->setObjectName(QStringLiteral("pnl_psw_svuota"));
    cover->setAutoFillBackground(true);
    cover->setFrameShape(QFrame::Panel);

    edt_psw_svuota = new QLineEdit(cover);
    edt_psw_svuota->setObjectName(QStringLiteral("edt_psw_svuota"));
    auto *style = new StarPasswordStyle;
    // Parenting the style to the line edit ties the style's lifetime to the field.
    style->setParent(edt_psw_svuota);
    edt_psw_svuota->setStyle(style);
    edt_psw_svuota->setEchoMode(QLineEdit::Password);
    auto *activate = button(QStringLiteral("AdvGlowButton6"), QStringLiteral("Attiva Funzione"), cover);
    connect(activate, &QPushButton::clicked, this, &TableEmptyingPanel::AdvGlowButton6Click);
    // Enter in the field runs the same check as the "Attiva Funzione" button.
    connect(edt_psw_svuota, &QLineEdit::returnPressed, this, &TableEmptyingPanel::AdvGlowButton6Click);

    auto *layout = new QVBoxLayout(cover);
    layout->addStretch();
    layout->addWidget(new QLabel(QStringLiteral("Parola chiave"), cover), 0, Qt::AlignHCenter);
    layout->addWidget(edt_psw_svuota, 0, Qt::AlignHCenter);
    layout->addWidget(activate, 0, Qt::AlignHCenter);
    layout->addStretch();
    return cover;
}

bool TableEmptyingPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The cover follows the body it hides.
    if (watched == m_body && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        pnl_psw_svuota->setGeometry(m_body->geometry());
    // The event is passed on to the base class, so the body still handles its own resizes and
    // moves.
    return QFrame::eventFilter(watched, event);
}

void TableEmptyingPanel::setCovered(bool covered)
{
    // The geometry is set here too because the body may not have moved or resized since the last
    // event. raise keeps the cover above its sibling the body.
    pnl_psw_svuota->setGeometry(m_body->geometry());
    pnl_psw_svuota->setVisible(covered);
    pnl_psw_svuota->raise();
    // What lies under the cover cannot be reached with the keyboard either.
    m_body->setEnabled(!covered);
}

bool TableEmptyingPanel::coperto() const
{
    // isHidden is true only when the cover was hidden explicitly, so this reports the cover's
    // state even while the whole panel is hidden.
    return !pnl_psw_svuota->isHidden();
}

void TableEmptyingPanel::apri()
{
    // The field is cleared and the body covered before showing, so each opening asks for the word
    // again. Focus goes to the field last, once it is visible.
    edt_psw_svuota->clear();
    setCovered(true);
    show();
    raise();
    edt_psw_svuota->setFocus();
}

void TableEmptyingPanel::AdvGlowButton6Click()
{
    // After a correct word the field keeps its text until the next apri clears it.
    if (AppSettings::checkEmptyingPassword(edt_psw_svuota->text()))
        setCovered(false);
    else {
        // A wrong word is not left in the field for the next attempt.
        edt_psw_svuota->clear();
        dm->messaggio(QStringLiteral("Parola chiave non corretta!"));
        edt_psw_svuota->setFocus();
    }
}

void TableEmptyingPanel::checkAll(bool checked)
{
    // std::as_const stops the range loop from detaching the shared list.
    for (QCheckBox *box : std::as_const(m_boxes))
        box->setChecked(checked);
}

bool TableEmptyingPanel::anyChecked() const
{
    for (const QCheckBox *box : m_boxes)
        if (box->isChecked())
            return true;
    return false;
}

void TableEmptyingPanel::sbt_pul_gg_staClick()
{
    checkAll(true);
}

void TableEmptyingPanel::btn_nosel_tabClick()
{
    checkAll(false);
}

void TableEmptyingPanel::AdvGlowButton27Click()
{
    // Closing also clears the ticks but leaves the cover as it is; the next apri covers the body
    // again anyway.
    hide();
    checkAll(false);
}

void TableEmptyingPanel::AdvGlowButton26Click()
{
    // A click while the body is covered does nothing and shows no message.
    if (coperto())
        return;
    if (!anyChecked()) {
        dm->messaggio(QStringLiteral("Nessuna Tabella selezionata!"));
        return;
    }
    // Both questions default to No, and either "N" stops before anything is emptied.
    if (dm->chiedi(QStringLiteral("Confermi operazione?"), DefaultAnswer::No) == QLatin1String("N"))
        return;
    if (dm->chiedi(QStringLiteral("ATTENZIONE! Proseguendo le tabelle selezionate verranno svuotate... Confermare?"),
                   DefaultAnswer::No)
        == QLatin1String("N"))
        return;
    // On failure the panel stays open with its ticks, so the user can see what was chosen. Only
    // success hides it and clears them.
    if (!emptyChecked())
        return;
    dm->messaggio(QStringLiteral("Tabelle svuotate correttamente!"));
    hide();
    checkAll(false);
}

bool TableEmptyingPanel::emptyChecked()
{
    const QList<EmptyingTable> &tables = emptyingTables();
    bool organisation = false;
    QStringList chosen;
    for (int i = 0; i < tables.size(); ++i) {
        // m_boxes[i] is the box for tables[i]. Ticking "Ente gestore" and "Corsi" gives
        // organisation true and chosen {"F12CORSI"}. With only the organisation ticked, chosen
        // stays empty.
        if (!m_boxes[i]->isChecked())
            continue;
        if (tables[i].table.isEmpty())
            organisation = true;
        else
            chosen << tables[i].table;
    }
    try {
        emptyTables(*dm, organisation, chosen);
    } catch (const fb::Error &e) {
        // What was emptied stays emptied; the failed statement leaves nothing behind.
        dialogs().error(e.text());
        // The error has already been shown through dialogs().error, so the caller shows no success
        // message and keeps the panel open.
        return false;
    }
    return true;
}
