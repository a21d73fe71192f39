#pragma once
// The twelve slot columns of the day editor: under each slot's header the
// time and the six fields of what the slot holds. Four of them (R.U.D.,
// Struttura, Tutor, Co-Doc.) receive picks from the lists below; the one
// that will receive the next pick is the current field, painted yellow,
// and there is at most one. The current field may head a block of the
// same field in the slots after it (Shift+click, Shift+→ / Shift+←, or
// "fino alla … ora"): one pick then goes to every slot of the block,
// painted yellow too.

#include "TimetableDay.h"

#include <QWidget>
#include <array>
#include <optional>

class ClickableLabel;
class QLineEdit;
class QSpinBox;

enum class SlotField { Ora, Rud, Mat, Doc, Str, Tut, Codoc };

class SlotTable : public QWidget {
    Q_OBJECT
public:
    explicit SlotTable(QWidget *parent = nullptr);

    QLineEdit *field(int slot, SlotField kind) const;

    // Shows what a slot holds (not its time).
    void showSlot(int slot, const timetable::Slot &content);
    QString time(int slot) const;
    void setTime(int slot, const QString &time);

    // The current field: painted yellow, every other pick field in the
    // base colour. None: every field in the base colour. A new current
    // field is a block of one slot, unless a block was offered for it.
    void setCurrent(int slot, SlotField kind);
    void clearCurrent();
    // Moves the keyboard to the field that usually follows the current one
    // (a slot's room after its distribution, then its tutor when the tutor
    // is in the chain and missing, then the distribution of the slot after
    // the block); the field's list opens as when the user enters it.
    void focusNextPickField();
    // The slot whose field of that kind is current (the first of a block).
    std::optional<int> currentSlot(SlotField kind) const;
    std::optional<std::pair<int, SlotField>> current() const { return m_current; }

    // The block of the current field of that kind: its first and last slot.
    std::optional<std::pair<int, int>> currentBlock(SlotField kind) const;
    // The last slot of the current block, from the current slot to 12.
    void setBlockLast(int last);
    // After a pick filled the block first … last of one field: entering
    // another field of slot `first` makes the same block current, so the
    // room (and tutor) go with the distribution's hours.
    void offerBlock(int first, int last, SlotField picked);
    // Whether the tutor follows the room in the chain of focusNextPickField.
    void setTutorInChain(bool inChain) { m_tutorInChain = inChain; }

signals:
    // The user moved into a pick field.
    void pickFieldEntered(int slot, SlotField kind);
    // Down or Enter in a pick field: go to its list.
    void listWanted();
    void slotHeaderClicked(int slot);
    // A slot's time changed, typed or set.
    void timeChanged(int slot, const QString &time);
    void tutorHeaderClicked();
    void codocHeaderClicked();

private:
    void paintField(int slot, SlotField kind, bool current);
    void paintBlock(bool current);
    bool blockFilled(SlotField kind, bool all) const;
    friend class SlotKeys;

    std::array<std::array<QLineEdit *, 7>, timetable::kSlotCount> m_fields{};
    std::optional<std::pair<int, SlotField>> m_current;
    int m_blockLast = 0;
    struct Offer {
        int first, last;
        SlotField picked;
        bool again; // the same field again (its pick was refused)
    };
    std::optional<Offer> m_offer;
    bool m_tutorInChain = false;
    QSpinBox *spn_fino_ora;
};

// The pick fields, in the order of the slot's column.
bool isPickField(SlotField kind);
