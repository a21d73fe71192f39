#pragma once
// "Ore di lezione del corso": one box per slot of the courses page, ticked
// for each slot the course teaches in. It shows the course's teaching
// slots as the margin and the planning count them, and says when they are
// the default rather than the course's own. A course keeps no setting of
// its own (null) until its boxes are changed; once it has one, every save
// writes the boxes.

#include "CourseTeachingSlots.h"

#include <QGroupBox>
#include <QList>
#include <QString>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

class TeachingSlotsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TeachingSlotsBox(QWidget *parent);

    // Ticks the course's teaching slots and names where they come from.
    void showSlots(const timetable::TeachingSlots &teaching);
    timetable::rules::SlotMask ticked() const;
    // What a save writes into ore_lezione: the boxes as flags when the
    // course has a setting of its own or the boxes differ from the default
    // shown; nothing (the column stays as it is) otherwise.
    std::optional<QString> flagsToStore() const;
    // The boxes and whether they are the course's own, for the page's
    // unsaved-edits check.
    QString editState() const;
    QCheckBox *box(int slot) const { return m_boxes.at(slot - 1); }

private:
    void showSource();

    QList<QCheckBox *> m_boxes;
    QLabel *m_source;
    timetable::TeachingSlots m_shown;
};

// The slots whose time field (fields[0] is slot 1) is not blank.
timetable::rules::SlotMask timedSlots(const QList<QLineEdit *> &fields);
