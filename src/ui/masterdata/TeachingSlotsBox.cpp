/*
 * Shows a course's teaching slots as twelve check boxes in two columns, with a label naming their
 * source, and turns the ticks back into the flags a save writes. showSlots records what was shown;
 * ticked, flagsToStore and the label compare the current boxes with that record. An untouched
 * default therefore stores nothing, while a course with stored slots always stores its boxes.
 * timedSlots derives a slot mask from the time fields through the timetable rules.
 */
#include "TeachingSlotsBox.h"

#include "HoursMargin.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using timetable::TeachingSlots;
using timetable::rules::SlotMask;

namespace {

const char *const kTip = "Spuntare le ore in cui il corso fa lezione: il margine delle ripartizioni e la "
                         "pianificazione automatica contano solo queste.\n"
                         "Finché non si cambiano valgono le ore predefinite: quelle già usate nei giorni "
                         "salvati del corso, altrimenti le prime otto ore con un orario.";

} // namespace

TeachingSlotsBox::TeachingSlotsBox(QWidget *parent) : QGroupBox(QStringLiteral("Ore di lezione del corso"), parent)
{
    setObjectName(QStringLiteral("grp_ore_lez"));
    setToolTip(QString::fromUtf8(kTip));
    auto *grid = new QGridLayout(this);
    for (int n = 1; n <= timetable::kSlotCount; ++n) {
        auto *box = new QCheckBox(QStringLiteral("%1ª").arg(n), this);
        box->setObjectName(QStringLiteral("ckb_lez%1").arg(n));
        box->setToolTip(QString::fromUtf8(kTip));
        // Each toggle refreshes the source label, so it switches to the "chosen" caption as soon
        // as the boxes differ from what was shown.
        connect(box, &QCheckBox::toggled, this, &TeachingSlotsBox::showSource);
        // as the times beside: slots 1-6 in the first column, 7-12 in the second
        grid->addWidget(box, (n - 1) % 6, (n - 1) / 6);
        m_boxes << box;
    }
    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("lbl_ore_lez"));
    m_source->setWordWrap(true);
    m_source->setStyleSheet(QStringLiteral("font-style: italic;"));
    grid->addWidget(m_source, 6, 0, 1, 2);
}

void TeachingSlotsBox::showSlots(const TeachingSlots &teaching)
{
    m_shown = teaching;
    for (int n = 1; n <= timetable::kSlotCount; ++n) {
        // The blocker keeps showSource from running against a half-updated set of boxes; it runs
        // once, after the loop. Mask bits are indexed by slot number starting at 1, not 0.
        const QSignalBlocker quiet(m_boxes[n - 1]);
        m_boxes[n - 1]->setChecked(teaching.mask.test(std::size_t(n)));
    }
    showSource();
}

SlotMask TeachingSlotsBox::ticked() const
{
    SlotMask mask;
    for (int n = 1; n <= timetable::kSlotCount; ++n)
        if (m_boxes[n - 1]->isChecked())
            mask.set(std::size_t(n));
    return mask;
}

std::optional<QString> TeachingSlotsBox::flagsToStore() const
{
    // Example: with a default of the first eight slots, ticking slot 9 makes the mask differ, so
    // flags are returned; unticking it again returns nothing. A Stored source returns flags even
    // when nothing changed.
    if (m_shown.source == TeachingSlots::Source::Stored || ticked() != m_shown.mask)
        return timetable::teachingSlotFlags(ticked());
    return std::nullopt;
}

QString TeachingSlotsBox::editState() const
{
    // Empty when nothing would be stored, so the unsaved-edits check sees a change only when a
    // save would write one.
    return flagsToStore().value_or(QString());
}

void TeachingSlotsBox::showSource()
{
    QString text;
    // Stored is tested first, so a course with its own setting keeps that caption even after its
    // boxes change.
    if (m_shown.source == TeachingSlots::Source::Stored)
        text = QStringLiteral("Impostate per il corso");
    else if (ticked() != m_shown.mask)
        text = QStringLiteral("Scelte per il corso: si registrano con «Salva»");
    else if (m_shown.source == TeachingSlots::Source::SavedDays)
        text = QStringLiteral("Predefinite: ore usate nei giorni salvati");
    else
        text = QStringLiteral("Predefinite: prime otto ore");
    m_source->setText(text);
}

SlotMask timedSlots(const QList<QLineEdit *> &fields)
{
    // The times go to the timetable rules as variants in slot order; which of them count as timed
    // is decided by courseSlots.
    QVariantList times;
    for (const QLineEdit *field : fields)
        times << field->text();
    return timetable::rules::courseSlots(times, {});
}
