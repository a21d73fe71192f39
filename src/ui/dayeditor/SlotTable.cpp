/*
 * Builds the grid of slot columns and keeps track of the current pick field, its block and the
 * block offered to the next field. The constructor lays out the header labels, the row captions,
 * one QLineEdit per slot and field (stored as m_fields[slot-1][SlotField]), and spn_fino_ora,
 * which mirrors m_blockLast. SlotKeys and the spin box resize the block through setBlockLast.
 * setCurrent starts a new block and uses up any pending offer. focusNextPickField chooses the next
 * field after a pick and may leave a new offer. Pick handlers read currentSlot or currentBlock to
 * learn where a pick goes, and call offerBlock after filling a block.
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
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

namespace {

// The current field and its block are yellow; every other field has the light base colour.
const QColor kBaseColour(0xD5, 0xEA, 0xFF);
const QColor kCurrentColour(0xFF, 0xFF, 0x00);

struct FieldKind {
    SlotField kind;
    const char *prefix;
    const char *caption;
    int maxLength;
};

// The rows must stay in SlotField's order: the constructor stores row i at m_fields[..][i], and
// field() indexes by static_cast<int>(kind). maxLength caps what each field shows.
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
    // Example: slot 1 gives Label10, slots 2..10 give Label1..Label9, slot 11 gives Label42, and
    // any later slot gives Label43.
    if (slot == 1)
        return QStringLiteral("Label10");
    if (slot <= 10)
        return QStringLiteral("Label") + QString::number(slot - 1);
    return slot == 11 ? QStringLiteral("Label42") : QStringLiteral("Label43");
}

} // namespace

// Down, Enter or Return in a pick field asks for its list; Shift+→ and
// Shift+← stretch and shrink the block of the current field, and a
// Shift+click on a later field of the same column stretches it there.
class SlotKeys final : public QObject {
public:
    // Parented to the table, so the filter is deleted with it.
    explicit SlotKeys(SlotTable *table) : QObject(table), m_table(table) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Down, Return and Enter are consumed here; listWanted does not say which field sent
            // it, so receivers rely on current().
            if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                emit m_table->listWanted();
                return true;
            }
            const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
            // Example: with block 3..5, Shift+→ asks for 6 and Shift+← asks for 4; setBlockLast
            // clamps the value to first..kSlotCount. The block changes whichever pick field has
            // focus, and without a current field the key passes on.
            if (shift && m_table->m_current && (key->key() == Qt::Key_Right || key->key() == Qt::Key_Left)) {
                m_table->setBlockLast(m_table->m_blockLast + (key->key() == Qt::Key_Right ? 1 : -1));
                return true;
            }
            return false;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            // Pick fields take the focus from a click here, not from Qt,
            // so that a Shift+click can stretch the block instead.
            auto *clicked = static_cast<QWidget *>(watched);
            if (static_cast<QMouseEvent *>(event)->modifiers().testFlag(Qt::ShiftModifier) && m_table->m_current) {
                const auto [first, kind] = *m_table->m_current;
                // Only later slots in the current field's column count; a Shift+click anywhere
                // else falls through and is treated as a plain click.
                for (int slot = first + 1; slot <= timetable::kSlotCount; ++slot)
                    if (m_table->field(slot, kind) == clicked) {
                        m_table->setBlockLast(slot);
                        return true;
                    }
            }
            // The press is not consumed, so the line edit still handles it after taking focus.
            clicked->setFocus(Qt::MouseFocusReason);
        }
        return false;
    }

private:
    SlotTable *m_table;
};

bool isPickField(SlotField kind)
{
    // Ora is typed and Mat and Doc only show values, so these four are the only fields that
    // receive picks.
    return kind == SlotField::Rud || kind == SlotField::Str || kind == SlotField::Tut || kind == SlotField::Codoc;
}

SlotTable::SlotTable(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    auto *slotKeys = new SlotKeys(this);
    // ClickFocus keeps the spin box out of the Tab chain; it stays disabled until a field is
    // current.
    spn_fino_ora = new QSpinBox(this);
    spn_fino_ora->setObjectName(QStringLiteral("spn_fino_ora"));
    spn_fino_ora->setRange(1, timetable::kSlotCount);
    spn_fino_ora->setPrefix(QStringLiteral("fino alla "));
    spn_fino_ora->setSuffix(QStringLiteral("ª ora"));
    spn_fino_ora->setToolTip(QStringLiteral("La prossima scelta riempie le ore dalla casella gialla fino a questa"));
    spn_fino_ora->setFocusPolicy(Qt::ClickFocus);
    spn_fino_ora->setEnabled(false);
    grid->addWidget(spn_fino_ora, 0, 0);
    // Does nothing without a current field or when the value already equals the block end;
    // setBlockLast sets the value under a QSignalBlocker, so this does not loop.
    connect(spn_fino_ora, &QSpinBox::valueChanged, this, [this](int last) {
        if (m_current && last != m_blockLast)
            setBlockLast(last);
    });

    // Rows 1..6 get captions at grid rows 2..7; the Ora row (grid row 1) has no caption, and the
    // spin box sits at (0, 0).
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

    for (int slot = 1; slot <= timetable::kSlotCount; ++slot) {
        auto *header = new ClickableLabel(headerName(slot), timetable::slotCaption(slot), this);
        header->setAlignment(Qt::AlignCenter);
        header->setToolTip(QStringLiteral("Svuota l'ora"));
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        // The slot number is captured by value, so each header reports its own slot.
        connect(header, &ClickableLabel::clicked, this, [this, slot] { emit slotHeaderClicked(slot); });
        grid->addWidget(header, 0, slot);

        for (int row = 0; row < 7; ++row) {
            const FieldKind &fk = kFieldKinds[row];
            auto *edit = new QLineEdit(this);
            edit->setObjectName(QLatin1String(fk.prefix) + QString::number(slot));
            edit->setMaxLength(fk.maxLength);
            edit->setMinimumWidth(60);
            m_fields[slot - 1][row] = edit;
            if (fk.kind != SlotField::Ora) {
                edit->setReadOnly(true);
                // Every field except Ora starts read-only in the base colour, including Mat and
                // Doc.
                paintField(slot, fk.kind, false);
            } else {
                // A time typed loosely ("8.30-9.30") is shown as it will be stored.
                edit->setToolTip(QStringLiteral("Orario dell'ora: hh:mm/hh:mm, per esempio 08:00/09:00"));
                // Text is replaced only when normalising changes it; that setText fires
                // textChanged again, so timeChanged also reports the stored form.
                connect(edit, &QLineEdit::editingFinished, edit, [edit] {
                    const QString stored = normalisedSlotTime(edit->text());
                    if (stored != edit->text())
                        edit->setText(stored);
                });
                connect(edit, &QLineEdit::textChanged, this,
                        [this, slot](const QString &time) { emit timeChanged(slot, time); });
            }
            // NoFocus keeps Tab and clicks from ever landing on Mat or Doc.
            if (fk.kind == SlotField::Mat || fk.kind == SlotField::Doc)
                edit->setFocusPolicy(Qt::NoFocus);
            if (isPickField(fk.kind)) {
                edit->setCursor(Qt::PointingHandCursor);
                // TabFocus means Qt does not focus these fields on a click; SlotKeys does that on
                // the mouse press, which leaves room for the Shift+click case.
                edit->setFocusPolicy(Qt::TabFocus);
                edit->setToolTip(QStringLiteral("Maiusc+clic su un'ora successiva, o Maiusc+→, per riempire "
                                                "più ore con una sola scelta"));
                edit->installEventFilter(slotKeys);
                whenEntered(edit, [this, slot, kind = fk.kind] { emit pickFieldEntered(slot, kind); });
            }
            grid->addWidget(edit, row + 1, slot);
        }
    }
    // Tab goes through a slot's fields, then to the next slot.
    QWidget *previous = nullptr;
    // Tab visits Ora, R.U.D., Struttura, Tutor and Co-Doc. of a slot, then moves to the next
    // slot's Ora; Mat and Doc are skipped.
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
    // slot is 1-based; any slot outside 1..kSlotCount makes std::array::at throw
    // std::out_of_range.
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
    // The cursor goes back to 0 so that long text shows its beginning.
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
    clearCurrent();
    m_current = {slot, kind};
    m_blockLast = slot;
    // The block a pick just filled goes on to the slot's other fields.
    if (m_offer && m_offer->first == slot && (m_offer->again ? m_offer->picked == kind : m_offer->picked != kind)) {
        m_blockLast = m_offer->last;
        // Only while the pick is still there.
        if (!m_offer->again && !blockFilled(m_offer->picked, false))
            m_blockLast = slot;
    }
    // An offer serves one setCurrent, whether or not it matched.
    m_offer.reset();
    paintBlock(true);
    // The blocker keeps setValue from reaching the valueChanged handler.
    const QSignalBlocker quiet(spn_fino_ora);
    spn_fino_ora->setEnabled(true);
    spn_fino_ora->setValue(m_blockLast);
}

void SlotTable::clearCurrent()
{
    // paintBlock reads m_current, so it runs only while a field is current.
    if (m_current)
        paintBlock(false);
    m_current.reset();
    const QSignalBlocker quiet(spn_fino_ora);
    spn_fino_ora->setEnabled(false);
}

void SlotTable::setBlockLast(int last)
{
    if (!m_current)
        return;
    // The old block is repainted in the base colour before its end moves. Example: with the block
    // starting at 4, setBlockLast(2) gives 4, and any value above kSlotCount gives kSlotCount.
    paintBlock(false);
    m_blockLast = std::clamp(last, m_current->first, timetable::kSlotCount);
    paintBlock(true);
    const QSignalBlocker quiet(spn_fino_ora);
    spn_fino_ora->setValue(m_blockLast);
}

void SlotTable::offerBlock(int first, int last, SlotField picked)
{
    // A one-slot range is never offered, and it leaves any existing offer in place.
    if (last > first)
        m_offer = Offer{first, last, picked, false};
}

std::optional<std::pair<int, int>> SlotTable::currentBlock(SlotField kind) const
{
    // Only the matching kind gets a block, so a handler for another list receives nullopt and
    // fills nothing.
    if (m_current && m_current->second == kind)
        return std::pair{m_current->first, m_blockLast};
    return std::nullopt;
}

void SlotTable::paintBlock(bool current)
{
    // Callers must make sure m_current is set.
    for (int slot = m_current->first; slot <= m_blockLast; ++slot)
        paintField(slot, m_current->second, current);
}

// Whether the block's fields of that kind hold something: at least one
// of them, or (all) every one beside a distribution (a room or a tutor
// goes with a distribution).
bool SlotTable::blockFilled(SlotField kind, bool all) const
{
    // With all false, the loop returns true at the first non-empty field, otherwise false. With
    // all true, it returns false at the first empty field, skipping slots without a distribution
    // unless kind is Rud, otherwise true. Example: Str over 3..5 where slot 4 has no R.U.D. and
    // slots 3 and 5 have rooms gives true.
    for (int slot = m_current->first; slot <= m_blockLast; ++slot) {
        if (all && kind != SlotField::Rud && field(slot, SlotField::Rud)->text().isEmpty())
            continue;
        if (field(slot, kind)->text().isEmpty() == all)
            return !all;
    }
    return all;
}

void SlotTable::focusNextPickField()
{
    if (!m_current)
        return;
    const auto [slot, kind] = *m_current;
    const int last = m_blockLast;
    QLineEdit *next = field(slot, kind);
    SlotField nextKind = kind;
    // After a refusal the block is empty, so focus stays on the same field and an offer with again
    // set keeps the block for that field.
    if (!blockFilled(kind, false)) { // the pick was refused: the same block again
        if (last > slot)
            m_offer = Offer{slot, last, kind, true};
    } else {
        // Example: R.U.D. 3..5 is filled and every slot has a room, the tutor is in the chain, and
        // slot 4 lacks a tutor: focus moves to Tutor of slot 3 with 3..5 offered. When nothing is
        // missing, focus moves to R.U.D. of the slot after the block; at the last slot it stays
        // where it is.
        if (kind == SlotField::Rud && !blockFilled(SlotField::Str, true))
            nextKind = SlotField::Str;
        else if ((kind == SlotField::Rud || kind == SlotField::Str) && m_tutorInChain
                 && !blockFilled(SlotField::Tut, true))
            nextKind = SlotField::Tut;
        else if (last < timetable::kSlotCount)
            next = field(last + 1, SlotField::Rud);
        if (nextKind != kind) {
            next = field(slot, nextKind);
            // The offer is stored before the focus moves, so the next field to be made current can
            // take the same block.
            offerBlock(slot, last, kind);
        }
    }
    next->setFocus(Qt::TabFocusReason);
}

std::optional<int> SlotTable::currentSlot(SlotField kind) const
{
    if (m_current && m_current->second == kind)
        return m_current->first;
    return std::nullopt;
}

void SlotTable::paintField(int slot, SlotField kind, bool current)
{
    QLineEdit *edit = m_fields.at(slot - 1).at(static_cast<int>(kind));
    // Entries are null until the constructor stores them; each field is painted right after it is
    // stored.
    if (!edit)
        return;
    QPalette palette = edit->palette();
    // Only the background shows whether a field is current; the text stays black in both cases.
    palette.setColor(QPalette::Base, current ? kCurrentColour : kBaseColour);
    palette.setColor(QPalette::Text, Qt::black);
    edit->setPalette(palette);
}
