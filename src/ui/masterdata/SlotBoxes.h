#pragma once
// The twelve hour-slot boxes of the calendar and limit pages: ticked means
// "N" (the slot is not available), unticked the empty text; "Tutte le ore"
// ticks or unticks all twelve with itself and is not stored; above each
// box a label shows the organisation's time of that slot.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class Dataset;
class QCheckBox;
class QLabel;

class SlotBoxes : public QWidget {
    Q_OBJECT
public:
    // boxName and labelName hold %1 for the slot number (e.g. "ckb_h%1occ",
    // "lbl_h%1_occ"); allName is the "Tutte le ore" box.
    SlotBoxes(const QString &boxName, const QString &allName, const QString &labelName, QWidget *parent);

    static constexpr int kSlots = 12;

    // "N" for each ticked slot, the empty text for the others.
    QStringList flags() const;
    bool anyTicked() const;
    // Ticks each slot whose column H1 … H12 of the current row is "N".
    void loadFrom(const Dataset &row);
    void clear();
    QCheckBox *box(int slot) const { return m_boxes.at(slot - 1); }
    QCheckBox *all() const { return m_all; }
    // The organisation's slot times (ora1 … ora12 of f01ente) into the labels.
    void orari_in_etichette();

private:
    QList<QCheckBox *> m_boxes;
    QList<QLabel *> m_labels;
    QCheckBox *m_all;
};
