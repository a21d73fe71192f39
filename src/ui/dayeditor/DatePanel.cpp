/*
 * Panel for the day's date, writing into a Day held by reference. Each change to the text updates
 * the day's date and weekday. Leaving the field runs the full check: a course must be chosen,
 * dm->controlla_data validates the date, the date must fall in the course's period, and a new day
 * is warned of an existing one. The step, last-date and free-day buttons compute a date, set it
 * and run the same exit check. The last saved date is kept per course as a reference for those
 * buttons.
 */
#include "DatePanel.h"

#include "DateNotices.h"
#include "DateText.h"
#include "DayCourse.h"
#include "FieldEvents.h"
#include "MaskedDateEdit.h"
#include "NextDates.h"
#include "PageWidgets.h"
#include "Tdm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The mode label reads "inserimento" for a new day and "modifica" for an opened one.
const QString kInserimento = QStringLiteral("...inserimento");
const QString kModifica = QStringLiteral("...modifica");
const QString kNoWeekday = QStringLiteral("...");

} // namespace

DatePanel::DatePanel(timetable::Day &day, QWidget *parent) : QGroupBox(QStringLiteral("Giorno"), parent), m_day(day)
{
    mke_data_ora = new MaskedDateEdit(QStringLiteral("mke_data_ora"), this);
    lbl_gg_data = namedLabel(QStringLiteral("lbl_gg_data"), kNoWeekday, this);
    lbl_gg_data->setMinimumWidth(80);
    sbt_data_down = toolButton(QStringLiteral("sbt_data_down"), QStringLiteral("◀"),
                               QStringLiteral("Giorno precedente"), this);
    sbt_data_up = toolButton(QStringLiteral("sbt_data_up"), QStringLiteral("▶"), QStringLiteral("Giorno successivo"),
                             this);
    btn_ult_data = pushButton(QStringLiteral("btn_ult_data"), QStringLiteral("Ultima data + 1"), this);
    btn_ult_data->setToolTip(QStringLiteral("Imposta il giorno successivo all'ultima data registrata"));
    btn_giorno_libero = pushButton(QStringLiteral("btn_giorno_libero"), QStringLiteral("Prossimo giorno libero"), this);
    btn_giorno_libero->setToolTip(
        QStringLiteral("Imposta il primo giorno lavorativo, dopo la data indicata, ancora senza orario registrato"));
    lbl_test_data = namedLabel(QStringLiteral("lbl_test_data"),
                               QStringLiteral("La data indicata è stata già caricata...verificare!"), this);
    lbl_test_data->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold"));
    lbl_test_data->hide();
    lbl_sm_ora = namedLabel(QStringLiteral("lbl_sm_ora"), kInserimento, this);
    QFont bold = lbl_sm_ora->font();
    bold.setBold(true);
    lbl_sm_ora->setFont(bold);
    lbl_gg_data->setFont(bold);
    lbl_id_ora = hiddenLabel(QStringLiteral("lbl_id_ora"), this);

    auto *date = new QHBoxLayout;
    date->addWidget(new QLabel(QStringLiteral("Data"), this));
    date->addWidget(mke_data_ora);
    date->addWidget(sbt_data_down);
    date->addWidget(sbt_data_up);
    date->addWidget(lbl_gg_data);
    date->addWidget(btn_ult_data);
    date->addWidget(btn_giorno_libero);
    date->addStretch(1);
    date->addWidget(lbl_sm_ora);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(date);
    layout->addWidget(lbl_test_data);

    whenLeft(mke_data_ora, [this] { mke_data_oraExit(); });
    connect(mke_data_ora->lineEdit(), &QLineEdit::textChanged, this, &DatePanel::mke_data_oraChange);
    connect(sbt_data_down, &QToolButton::clicked, this, &DatePanel::sbt_dataDownClick);
    connect(sbt_data_up, &QToolButton::clicked, this, &DatePanel::sbt_dataUpClick);
    connect(btn_ult_data, &QPushButton::clicked, this, &DatePanel::btn_ult_dataClick);
    connect(btn_giorno_libero, &QPushButton::clicked, this, &DatePanel::btn_giorno_liberoClick);
    mke_data_oraChange(); // the day value takes the empty field's date
}

QString DatePanel::text() const
{
    return mke_data_ora->text();
}

void DatePanel::setDate(const QDate &date)
{
    mke_data_ora->setText(dateText(date));
    showWeekday();
}

void DatePanel::clear()
{
    lbl_test_data->hide();
    mke_data_ora->setText(kEmptyDate);
    lbl_gg_data->setText(kNoWeekday);
}

void DatePanel::showMode()
{
    lbl_sm_ora->setText(m_day.isNew() ? kInserimento : kModifica);
    // The hidden label holds the day's id, or nothing for a new day.
    lbl_id_ora->setText(m_day.dayId ? QString::number(*m_day.dayId) : QString());
}

void DatePanel::setChoiceEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{sbt_data_down, sbt_data_up, btn_ult_data, btn_giorno_libero,
                                                       mke_data_ora})
        w->setEnabled(enabled);
}

void DatePanel::focusDate()
{
    mke_data_ora->setFocus(Qt::OtherFocusReason);
}

void DatePanel::rememberSaved(const timetable::Day &day)
{
    // The course is stored with the date, so the reference is never used for another course.
    if (day.courseId)
        m_ultimoSalvato = SavedDate{*day.courseId, day.date};
}

void DatePanel::mke_data_oraChange()
{
    const QString typed = mke_data_ora->text();
    // A partly typed date parses as invalid. The day then gets no weekday, while the label keeps
    // its last text.
    m_day.date = parseDate(typed);
    m_day.weekday = m_day.date.isValid() ? giorno_settimana(m_day.date) : QString();
    if (isEmptyDate(typed))
        lbl_gg_data->setText(kNoWeekday);
    else if (m_day.date.isValid())
        showWeekday();
}

void DatePanel::showWeekday()
{
    lbl_gg_data->setText(m_day.date.isValid() ? giorno_settimana(m_day.date) : kNoWeekday);
}

void DatePanel::mke_data_oraExit()
{
    QString date = mke_data_ora->text();
    // Without a course, any typed date is refused with a message and the field is emptied. An
    // empty field is emptied silently.
    if (m_day.courseCode.isEmpty()) {
        if (!isEmptyDate(date))
            dm->messaggio(QStringLiteral("Selezionare prima il corso!"));
        mke_data_ora->setText(kEmptyDate);
        return;
    }
    QString result = date;
    // The check may rewrite the text, and its result replaces the field. An empty result means
    // refused.
    dm->controlla_data(date, Tdm::Verifica | Tdm::Festivi, result);
    mke_data_ora->setText(result);
    if (isEmptyDate(result))
        return;
    showWeekday();
    // A date outside the course's period is refused and the field emptied.
    if (!verificaDataCorso(m_day.date)) {
        dm->messaggio(kOutsideCoursePeriod);
        mke_data_ora->setText(kEmptyDate);
        return;
    }
    lbl_test_data->hide();
    // The check for an existing saved day applies only to a new day that has a course.
    if (!m_day.isNew() || !m_day.courseId)
        return;
    // Asked of the database, not of the list: the list may be filtered, or
    // older than another workstation's save.
    if (const timetable::Id saved = timetable::savedDayOn(*dm, *m_day.courseId, m_day.date)) {
        lbl_test_data->show();
        offriGiornoSalvato(*saved);
    }
}

bool DatePanel::verificaDataCorso(const QDate &date) const
{
    // A day with no course, or a course t_cor cannot find, is not restricted to any period.
    if (!m_day.courseId || !dm->t_cor.locate(QStringLiteral("id"), QVariant(*m_day.courseId)))
        return true;
    return timetable::dayCourseAt(dm->t_cor).covers(date);
}

void DatePanel::offriGiornoSalvato(qint64 dayId)
{
    // Only the answer "S" opens the saved day. The question is joined to the warning with "\r".
    if (dm->chiedi(lbl_test_data->text() + QStringLiteral("\rAprire il giorno salvato?")) == QLatin1String("S"))
        emit savedDayWanted(dayId);
}

QDate DatePanel::dataDiRiferimento() const
{
    // The reference comes from the typed date first, then the last save of the same course.
    // Otherwise an invalid date goes to the helpers.
    if (m_day.date.isValid())
        return m_day.date;
    if (m_ultimoSalvato && m_day.courseId && m_ultimoSalvato->courseId == *m_day.courseId)
        return m_ultimoSalvato->date;
    return {};
}

void DatePanel::btn_ult_dataClick()
{
    if (!m_day.courseId) {
        dm->messaggio(QStringLiteral("Selezionare prima il Corso!"));
        return;
    }
    const QDate next = timetable::dayAfterLastSaved(*dm, *m_day.courseId, dataDiRiferimento());
    if (!next.isValid())
        return;
    setDate(next);
    mke_data_oraExit();
}

void DatePanel::btn_giorno_liberoClick()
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

void DatePanel::stepDay(int direction)
{
    // From an empty field, the first step goes to the day after the last saved one. If that yields
    // nothing, the step stops.
    if (isEmptyDate(mke_data_ora->text())) {
        btn_ult_dataClick();
        if (isEmptyDate(mke_data_ora->text()))
            return;
    }
    if (!m_day.date.isValid())
        return;
    QDate day = m_day.date.addDays(direction);
    // Sunday is skipped in either direction: Saturday +1 gives Monday, and Monday -1 gives
    // Saturday.
    if (day.dayOfWeek() == Qt::Sunday)
        day = day.addDays(direction);
    setDate(day);
    mke_data_oraExit();
}

void DatePanel::sbt_dataDownClick()
{
    stepDay(-1);
}

void DatePanel::sbt_dataUpClick()
{
    stepDay(+1);
}

void DatePanel::showWorkingDayAfter(const QDate &saved)
{
    // The date is shown only when the helper returns a valid one.
    if (const QDate next = timetable::nextWorkingDay(*dm, saved); next.isValid()) {
        setDate(next);
        mke_data_oraExit(); // the course's period, and the day it may already have
    }
}
