/*
 * Builds the grid of the day editor: a bold header per slot on row 0, captions in column 0, and
 * under each header seven line edits stored in m_fields in SlotField order. Only the time field is
 * editable; the rest are read-only. Entering one of the four pick fields emits pickFieldEntered,
 * and Down, Enter or Return in one emits listWanted. The current field is kept in m_current and
 * shown by repainting: setCurrent clears the previous one first, so at most one field is yellow,
 * and focusNextPickField moves on from it.
 */
#include "SlotTable.h"

#include "ClickableLabel.h"
#include "FieldEvents.h"
#include "SlotColumns.h"
#include "SlotTime.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Background of every read-only field that is not current; kCurrentColour marks the single current
// field.
const QColor kBaseColour(0xD5, 0xEA, 0xFF);
const QColor kCurrentColour(0xFF, 0xFF, 0x00);

// The entry at index i must describe SlotField value i: the constructor stores each edit at
// m_fields[slot-1][i], and field() reads it back by casting the kind to int.
struct FieldKind {
    SlotField kind;
    const char *prefix;
    const char *caption;
    // Passed to setMaxLength, so it caps what the field can hold.
    int maxLength;
};

constexpr FieldKind kFieldKinds[] = {
    {SlotField::Ora, "edt_ora", "", 11},
    {SlotField::Rud, "edt_rud", "R.U.D.", 15},
    {SlotField::Mat, "edt_mat", "Materia", 15},
    {SlotField::Doc, "edt_doc", "Docente", 50},
    {SlotField::Str, "edt_str", "Struttura", 15},
    {SlotField::Tut, "edt_tut", "Tutor", 50},
    {SlotField::Codoc, "edt_codoc", "Co-Doc.", 15},
};

// The names of the slots' header labels, slot 1 first.
QString headerName(int slot)
{
    // Slot 1 gets "Label10", slots 2 to 10 get "Label1" to "Label9" (slot 5 gives "Label4"), slot
    // 11 gets "Label42" and any later slot gets "Label43".
    if (slot == 1)
        return QStringLiteral("Label10");
    if (slot <= 10)
        return QStringLiteral("Label") + QString::number(slot - 1);
    return slot == 11 ? QStringLiteral("Label42") : QStringLiteral("Label43");
}

// Down, Enter or Return in a pick field asks for its list.
class ListKeys final : public QObject {
public:
    // A single instance, owned by the table, is installed on the pick fields of every slot.
    ListKeys(SlotTable *table) : QObject(table), m_table(table) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit m_table->listWanted();
            // Consuming the key keeps the line edit from handling it as well.
            return true;
        }
        return false;
    }

private:
    SlotTable *m_table;
};

} // namespace

bool isPickField(SlotField kind)
{
    return kind == SlotField::Rud || kind == SlotField::Str || kind == SlotField::Tut || kind == SlotField::Codoc;
}

SlotTable::SlotTable(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    auto *listKeys = new ListKeys(this);

    // Starts at 1 so the time row gets no caption; the grid row is row + 1 because row 0 holds the
    // slot headers.
    for (int row = 1; row < 7; ++row) {
        const FieldKind &fk = kFieldKinds[row];
        QLabel *caption;
        if (fk.kind == SlotField::Tut) {
            auto *label = new ClickableLabel(QStringLiteral("Label40"), QString::fromUtf8(fk.caption), this);
            label->setToolTip(QStringLiteral("Toglie il tutor dall'ora selezionata"));
            connect(label, &ClickableLabel::clicked, this, &SlotTable::tutorHeaderClicked);
            caption = label;
        } else if (fk.kind == SlotField::Codoc) {
            auto *label = new ClickableLabel(QStringLiteral("Label41"), QString::fromUtf8(fk.caption), this);
            label->setToolTip(QStringLiteral("Toglie il co-docente dall'ora selezionata"));
            connect(label, &ClickableLabel::clicked, this, &SlotTable::codocHeaderClicked);
            caption = label;
        } else {
            caption = new QLabel(QString::fromUtf8(fk.caption), this);
        }
        grid->addWidget(caption, row + 1, 0);
    }

    // Slot numbers run from 1, and the header goes in grid column slot, which leaves column 0 to
    // the captions.
    for (int slot = 1; slot <= timetable::kSlotCount; ++slot) {
        auto *header = new ClickableLabel(headerName(slot), timetable::slotCaption(slot), this);
        header->setAlignment(Qt::AlignCenter);
        header->setToolTip(QStringLiteral("Svuota l'ora"));
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        // The slot is captured by value, so each header reports its own number.
        connect(header, &ClickableLabel::clicked, this, [this, slot] { emit slotHeaderClicked(slot); });
        grid->addWidget(header, 0, slot);

        for (int row = 0; row < 7; ++row) {
            const FieldKind &fk = kFieldKinds[row];
            auto *edit = new QLineEdit(this);
            edit->setObjectName(QLatin1String(fk.prefix) + QString::number(slot));
            edit->setMaxLength(fk.maxLength);
            edit->setMinimumWidth(60);
            m_fields[slot - 1][row] = edit;
            // Every field but the time is read-only and starts in the base colour; the time field
            // keeps the default palette.
            if (fk.kind != SlotField::Ora) {
                edit->setReadOnly(true);
                paintField(slot, fk.kind, false);
            } else {
                // A time typed loosely ("8.30-9.30") is shown as it will be stored.
                edit->setToolTip(QStringLiteral("Orario dell'ora: hh:mm/hh:mm, per esempio 08:00/09:00"));
                // The edit is the context object, so the connection ends with the field. The text
                // is rewritten only when normalising changes it.
                connect(edit, &QLineEdit::editingFinished, edit, [edit] {
                    const QString stored = normalisedSlotTime(edit->text());
                    if (stored != edit->text())
                        edit->setText(stored);
                });
            }
            // Subject and teacher fields take no focus, which is also why the tab chain below
            // leaves them out.
            if (fk.kind == SlotField::Mat || fk.kind == SlotField::Doc)
                edit->setFocusPolicy(Qt::NoFocus);
            if (isPickField(fk.kind)) {
                edit->setCursor(Qt::PointingHandCursor);
                edit->installEventFilter(listKeys);
                // Captures the slot and kind so that the signal names the field that was entered.
                whenEntered(edit, [this, slot, kind = fk.kind] { emit pickFieldEntered(slot, kind); });
            }
            grid->addWidget(edit, row + 1, slot);
        }
    }
    // Tab goes through a slot's fields, then to the next slot.
    QWidget *previous = nullptr;
    // Chains Ora, Rud, Str, Tut and Codoc of slot 1, then those of slot 2, and so on: Codoc of
    // slot n is followed by Ora of slot n + 1.
    for (int slot = 1; slot <= timetable::kSlotCount; ++slot)
        for (SlotField kind : {SlotField::Ora, SlotField::Rud, SlotField::Str, SlotField::Tut, SlotField::Codoc}) {
            QWidget *next = field(slot, kind);
            if (previous)
                setTabOrder(previous, next);
            previous = next;
        }
}

QLineEdit *SlotTable::field(int slot, SlotField kind) const
{
    // std::array::at throws std::out_of_range for a slot outside 1 to kSlotCount.
    return m_fields.at(slot - 1).at(static_cast<int>(kind));
}

void SlotTable::showSlot(int slot, const timetable::Slot &content)
{
    field(slot, SlotField::Rud)->setText(content.rud);
    field(slot, SlotField::Mat)->setText(content.mat);
    field(slot, SlotField::Doc)->setText(content.doc);
    field(slot, SlotField::Str)->setText(content.str);
    field(slot, SlotField::Tut)->setText(content.tut);
    field(slot, SlotField::Codoc)->setText(content.codoc);
    // Puts the cursor at 0 so a text longer than the field shows its start.
    for (SlotField kind : {SlotField::Rud, SlotField::Mat, SlotField::Doc, SlotField::Str, SlotField::Tut,
                           SlotField::Codoc})
        field(slot, kind)->setCursorPosition(0);
}

QString SlotTable::time(int slot) const
{
    return field(slot, SlotField::Ora)->text();
}

void SlotTable::setTime(int slot, const QString &time)
{
    field(slot, SlotField::Ora)->setText(time);
}

void SlotTable::setCurrent(int slot, SlotField kind)
{
    // Repaints the previous current field in the base colour first, which keeps at most one field
    // yellow.
    clearCurrent();
    m_current = {slot, kind};
    paintField(slot, kind, true);
}

void SlotTable::clearCurrent()
{
    if (m_current)
        paintField(m_current->first, m_current->second, false);
    m_current.reset();
}

void SlotTable::focusNextPickField()
{
    if (!m_current)
        return;
    // An empty current field (a refused pick) gets focus again. Rud goes on to Str of the same
    // slot, and Str goes on to Rud of the next slot, so (3, Str) leads to (4, Rud). Tut, Codoc and
    // the last slot's Str stay where they are.
    const auto [slot, kind] = *m_current;
    QLineEdit *next = nullptr;
    if (field(slot, kind)->text().isEmpty()) // the pick was refused: try again
        next = field(slot, kind);
    else if (kind == SlotField::Rud)
        next = field(slot, SlotField::Str);
    else if (kind == SlotField::Str && slot < timetable::kSlotCount)
        next = field(slot + 1, SlotField::Rud);
    else
        next = field(slot, kind);
    // Focus comes with the tab reason, as if the user had tabbed into the field.
    next->setFocus(Qt::TabFocusReason);
}

std::optional<int> SlotTable::currentSlot(SlotField kind) const
{
    // Empty when nothing is current or when the current field is of another kind.
    if (m_current && m_current->second == kind)
        return m_current->first;
    return std::nullopt;
}

void SlotTable::paintField(int slot, SlotField kind, bool current)
{
    QLineEdit *edit = m_fields.at(slot - 1).at(static_cast<int>(kind));
    // Returns without painting if the entry is still null.
    if (!edit)
        return;
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, current ? kCurrentColour : kBaseColour);
    // The text is forced to black so it stays readable on both backgrounds.
    palette.setColor(QPalette::Text, Qt::black);
    edit->setPalette(palette);
}
