/*
 * Lays out twelve slot check boxes, each with a time label above it, in two bands of six, plus a
 * box that sets every slot box to its own state. flags, anyTicked, loadFrom and clear read or set
 * the boxes in slot order. orari_in_etichette fills the labels from the organisation's times.
 */
#include "SlotBoxes.h"

#include "Dataset.h"
#include "OrganisationRow.h"
#include "Tdm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

SlotBoxes::SlotBoxes(const QString &boxName, const QString &allName, const QString &labelName, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int n = 1; n <= kSlots; ++n) {
        auto *label = new QLabel(this);
        label->setObjectName(labelName.arg(n));
        label->setStyleSheet(QStringLiteral("color: #000080; font-size: 8pt;"));
        auto *box = new QCheckBox(QStringLiteral("%1ª Ora").arg(n), this);
        box->setObjectName(boxName.arg(n));
        // Slots 1-6 take grid rows 0-1 and slots 7-12 take rows 2-3, label above box; for example,
        // slot 8 gives row 2, column 1. Row 4 holds the all box and the note.
        const int row = (n - 1) / 6 * 2;
        const int column = (n - 1) % 6;
        layout->addWidget(label, row, column);
        layout->addWidget(box, row + 1, column);
        m_labels << label;
        m_boxes << box;
    }
    m_all = new QCheckBox(QStringLiteral("Tutte le ore"), this);
    m_all->setObjectName(allName);
    layout->addWidget(m_all, 4, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("P.S. Spuntare quando NON disponibile"), this), 4, 2, 1, 4);
    // clicked fires only on a user click, so setting m_all in code, as clear does, leaves the slot
    // boxes alone; unticking a single slot box does not untick m_all.
    connect(m_all, &QCheckBox::clicked, this, [this](bool ticked) {
        for (QCheckBox *b : m_boxes)
            b->setChecked(ticked);
    });
}

QStringList SlotBoxes::flags() const
{
    QStringList f;
    for (const QCheckBox *b : m_boxes)
        f << (b->isChecked() ? QStringLiteral("N") : QString());
    return f;
}

bool SlotBoxes::anyTicked() const
{
    for (const QCheckBox *b : m_boxes)
        if (b->isChecked())
            return true;
    return false;
}

void SlotBoxes::loadFrom(const Dataset &row)
{
    // The columns are named by slot number; any text other than "N", including an empty one,
    // unticks the box.
    for (int n = 1; n <= kSlots; ++n)
        m_boxes[n - 1]->setChecked(row.text(QStringLiteral("H%1").arg(n)) == QLatin1String("N"));
}

void SlotBoxes::clear()
{
    m_all->setChecked(false);
    for (QCheckBox *b : m_boxes)
        b->setChecked(false);
}

void SlotBoxes::orari_in_etichette()
{
    // Fills only as many labels as there are times, so a shorter list leaves the remaining labels
    // with their previous text.
    const QStringList times = organisationSlotTimes(*dm);
    for (int n = 0; n < times.size() && n < m_labels.size(); ++n)
        m_labels[n]->setText(times[n]);
}
