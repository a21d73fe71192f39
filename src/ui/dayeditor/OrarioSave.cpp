// The page "Orario": saving and deleting the day. The checks and the
// writes are the timetable's own (one transaction each); the page asks,
// shows the outcome and gets ready for the next day.

#include "OrarioPage.h"

#include "DayChecks.h"
#include "DayDelete.h"
#include "DayRow.h"
#include "DaySave.h"
#include "DateText.h"
#include "DialogService.h"
#include "ExcludedCandidates.h"
#include "MarginColumn.h"
#include "MaskedDateEdit.h"
#include "OutcomeNotice.h"
#include "SlotListsTabs.h"
#include "SlotTime.h"
#include "Tdm.h"

#include <QLineEdit>
#include <QToolButton>

void OrarioPage::btn_salva_oraClick()
{
    if (salvaGiorno(true))
        mke_data_ora->setFocus(Qt::OtherFocusReason); // the next day's date comes first
}

bool OrarioPage::salvaGiorno(bool confirm)
{
    const timetable::Day day = giornata();
    const QString refusal = timetable::checkDay(*dm, day);
    if (!refusal.isEmpty()) {
        dm->messaggio(refusal);
        if (refusal == timetable::dayTimesNotice(day)) // the time to mend
            m_slots->field(*firstUnreadableSlot(timetable::slotTimesOf(day)), SlotField::Ora)->setFocus();
        else
            mostraMancante(timetable::missingData(day));
        return false;
    }
    if (confirm && dm->chiedi(QStringLiteral("Confermi Operazione?")) == QLatin1String("N"))
        return false;
    if (!riuscito(timetable::saveDay(*dm, day)))
        return false; // the day stays on screen as it was, still held by this workstation
    if (day.courseId)
        m_ultimoSalvato = SavedDate{*day.courseId, day.date};
    m_esclusi->forget();
    dm->t_ora.close();
    dm->t_ora.open();
    dm->t_ora.last();
    imposta_larghezze_ora();
    dm->t_ora.locate(QStringLiteral("data"), QVariant(day.date));
    rileggiElenchi();
    btn_pul_oraClick();
    if (id_corso_scelto && dm->t_cor.locate(QStringLiteral("id"), QVariant(*id_corso_scelto)))
        scegliCorso();
    return true;
}

void OrarioPage::mostraMancante(const timetable::MissingData &missing)
{
    using What = timetable::MissingData::What;
    switch (missing.what) {
    case What::Nothing:
        return;
    case What::Course:
        sbt_cor->setFocus(Qt::OtherFocusReason);
        return;
    case What::Date:
        mke_data_ora->setFocus(Qt::OtherFocusReason);
        return;
    case What::Time:
        m_slots->field(missing.slot, SlotField::Ora)->setFocus(Qt::OtherFocusReason);
        return;
    case What::Distribution:
    case What::Room:
        // The field itself, without entering it: entering a pick field lists its candidates.
        const SlotField field = missing.what == What::Distribution ? SlotField::Rud : SlotField::Str;
        const QSignalBlocker quiet(m_slots);
        m_slots->field(missing.slot, field)->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void OrarioPage::btn_del_occClick()
{
    if (m_day.isNew()) {
        dm->messaggio(timetable::kNoDayToDelete);
        return;
    }
    if (dm->chiedi(QStringLiteral("Confermi ELIMINAZIONE?"), DefaultAnswer::No) == QLatin1String("N"))
        return;
    if (!riuscito(timetable::deleteDay(*dm, giornata())))
        return;
    pgc_tab_ora->rud_margini->forget();
    m_esclusi->forget();
    for (Dataset *list : {&dm->t_rud, &dm->t_ora}) {
        list->close();
        list->open();
    }
    dm->t_ora.last();
    btn_pul_oraClick();
}
