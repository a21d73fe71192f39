// The page "Orario": the dates a planner moves to — "Ultima data + 1"'s
// sibling "Prossimo giorno libero", Ctrl+S (save, then the next working
// day), and the saved day offered when its date is typed again. The dates
// themselves are the timetable's to find.

#include "OrarioPage.h"

#include "DateText.h"
#include "MaskedDateEdit.h"
#include "NextDates.h"
#include "Tdm.h"

#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

void OrarioPage::connectDayNavigation()
{
    auto *saveAndNext = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    saveAndNext->setObjectName(QStringLiteral("saveAndNextDay"));
    saveAndNext->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveAndNext, &QShortcut::activated, this, &OrarioPage::salvaEAvanti);
}

QDate OrarioPage::dataDiRiferimento() const
{
    if (const QDate shown = parseDate(mke_data_ora->text()); shown.isValid())
        return shown;
    if (m_ultimoSalvato && m_day.courseId && m_ultimoSalvato->courseId == *m_day.courseId)
        return m_ultimoSalvato->date;
    return {};
}

void OrarioPage::btn_giorno_liberoClick()
{
    if (!m_day.courseId) {
        dm->messaggio(QStringLiteral("Selezionare prima il Corso!"));
        return;
    }
    const QDate free = timetable::firstFreeDay(*dm, *m_day.courseId, dataDiRiferimento());
    if (!free.isValid()) {
        dm->messaggio(QStringLiteral("Nessun giorno libero nel periodo del corso!"));
        return;
    }
    setDate(free);
    mke_data_oraExit();
}

void OrarioPage::salvaEAvanti()
{
    const QDate saved = parseDate(mke_data_ora->text());
    if (!salvaGiorno(true))
        return;
    if (const QDate next = timetable::nextWorkingDay(*dm, saved); next.isValid()) {
        setDate(next);
        mke_data_oraExit(); // the course's period, and the day it may already have
    }
    if (parseDate(mke_data_ora->text()).isValid())
        m_slots->field(1, SlotField::Rud)->setFocus(Qt::TabFocusReason);
    else
        mke_data_ora->setFocus(Qt::OtherFocusReason);
}

void OrarioPage::offriGiornoSalvato(qint64 dayId)
{
    if (dm->chiedi(lbl_test_data->text() + QStringLiteral("\rAprire il giorno salvato?")) != QLatin1String("S"))
        return;
    if (lasciaGiorno())
        apriGiornoSalvato(QVariant(dayId));
}
