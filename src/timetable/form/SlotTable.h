#pragma once
// The twelve slot columns of the day editor: under each slot's header the
// time and the six fields of what the slot holds. Four of them (R.U.D.,
// Struttura, Tutor, Co-Doc.) receive picks from the lists below; the one
// that will receive the next pick is the current field, painted yellow,
// and there is at most one.

#include "TimetableDay.h"

#include <QWidget>
#include <array>
#include <optional>

class ClickableLabel;
class QLineEdit;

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
    // base colour. None: every field in the base colour.
    void setCurrent(int slot, SlotField kind);
    void clearCurrent();
    // Moves the keyboard to the field that usually follows the current one
    // (a slot's room after its distribution, the next slot's distribution
    // after a room); the field's list opens as when the user enters it.
    void focusNextPickField();
    // The slot whose field of that kind is current.
    std::optional<int> currentSlot(SlotField kind) const;
    std::optional<std::pair<int, SlotField>> current() const { return m_current; }

signals:
    // The user moved into a pick field.
    void pickFieldEntered(int slot, SlotField kind);
    // Down or Enter in a pick field: go to its list.
    void listWanted();
    void slotHeaderClicked(int slot);
    void tutorHeaderClicked();
    void codocHeaderClicked();

private:
    void paintField(int slot, SlotField kind, bool current);

    std::array<std::array<QLineEdit *, 7>, timetable::kSlotCount> m_fields{};
    std::optional<std::pair<int, SlotField>> m_current;
};

// The pick fields, in the order of the slot's column.
bool isPickField(SlotField kind);
