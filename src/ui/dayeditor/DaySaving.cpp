/*
 * Drives Salva and Elimina. salvaGiorno checks a snapshot of the day. On refusal it shows the text
 * and focuses what must be mended; otherwise it asks for confirmation if told to, writes the day
 * and emits saved. btn_del_occClick refuses a new day, asks with No as the default and emits
 * deleted after a successful delete.
 */
#include "DaySaving.h"

#include "CoursePanel.h"
#include "DatePanel.h"
#include "DayChecks.h"
#include "DayDelete.h"
#include "DayRow.h"
#include "DaySave.h"
#include "DialogService.h"
#include "OutcomeNotice.h"
#include "SlotTable.h"
#include "SlotTime.h"
#include "Tdm.h"

#include <QLineEdit>

DaySaving::DaySaving(const timetable::Day &day, SlotTable &table, CoursePanel &course, DatePanel &date,
                     QObject *parent)
    : QObject(parent), m_day(day), m_table(table), m_course(course), m_date(date)
{
}

void DaySaving::btn_salva_oraClick()
{
    if (salvaGiorno(true))
        m_date.focusDate(); // the next day's date comes first
}

bool DaySaving::salvaGiorno(bool confirm)
{
    const timetable::Day day = m_day;
    // An empty text means the day passed every check.
    const QString refusal = timetable::checkDay(*dm, day);
    if (!refusal.isEmpty()) {
        dm->messaggio(refusal);
        // Compared by text: when the refusal is the notice about unreadable times, the first slot
        // whose time cannot be read gets the focus instead of the missing-data field.
        if (refusal == timetable::dayTimesNotice(day)) // the time to mend
            m_table.field(*firstUnreadableSlot(timetable::slotTimesOf(day)), SlotField::Ora)->setFocus();
        else
            mostraMancante(timetable::missingData(day));
        return false;
    }
    // Only the answer N cancels; with confirm false nothing is asked.
    if (confirm && dm->chiedi(QStringLiteral("Confermi Operazione?")) == QLatin1String("N"))
        return false;
    if (!riuscito(timetable::saveDay(*dm, day)))
        return false; // the day stays on screen as it was, still held by this workstation
    emit saved(day);
    return true;
}

void DaySaving::mostraMancante(const timetable::MissingData &missing)
{
    using What = timetable::MissingData::What;
    switch (missing.what) {
    case What::Nothing:
        return;
    case What::Course:
        m_course.focusChoice();
        return;
    case What::Date:
        m_date.focusDate();
        return;
    case What::Time:
        m_table.field(missing.slot, SlotField::Ora)->setFocus(Qt::OtherFocusReason);
        return;
    case What::Distribution:
    case What::Room:
        // The field itself, without entering it: entering a pick field lists its candidates.
        const SlotField field = missing.what == What::Distribution ? SlotField::Rud : SlotField::Str;
        // The table's signals are held back only while the focus moves; the blocker lifts them on
        // return.
        const QSignalBlocker quiet(&m_table);
        m_table.field(missing.slot, field)->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void DaySaving::btn_del_occClick()
{
    if (m_day.isNew()) {
        dm->messaggio(timetable::kNoDayToDelete);
        return;
    }
    if (dm->chiedi(QStringLiteral("Confermi ELIMINAZIONE?"), DefaultAnswer::No) == QLatin1String("N"))
        return;
    if (!riuscito(timetable::deleteDay(*dm, m_day)))
        return;
    emit deleted();
}
