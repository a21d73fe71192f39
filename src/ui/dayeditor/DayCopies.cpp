/*
 * Runs the day editor's three copy buttons. Each click takes a snapshot of the day on screen, asks
 * for a date through chiediData and hands the write to the timetable's copyDay, moveDay or
 * copyWeek, whose outcome riuscito or the week report shows. A copy writes other days, so
 * afterwards giornoAncoraTenuto checks that the open day is still held: it emits dayLost when the
 * day is not held, and copied is emitted only when it is. A move changes the open day itself and
 * emits moved.
 */
#include "DayCopies.h"

#include "CourseAndDate.h"
#include "DateText.h"
#include "DayCopy.h"
#include "DialogService.h"
#include "OutcomeNotice.h"
#include "PageWidgets.h"
#include "Tdm.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// The date typed in answer to the prompt; invalid when the user cancelled
// or typed something that is not a date (then said).
QDate chiediData(const QString &title, const QString &prompt, const QDate &proposed)
{
    // The proposed date is filled in as text. A cancelled prompt gives no value, so an invalid
    // date comes back without any message.
    const std::optional<QString> typed = dialogs().input(title, prompt, dateText(proposed));
    if (!typed)
        return {};
    // Surrounding spaces are ignored. Text that still does not parse is reported and comes back as
    // the invalid date, which every caller treats like a cancel.
    const QDate date = parseDate(typed->trimmed());
    if (!date.isValid())
        dm->messaggio(QStringLiteral("La data ") + typed->trimmed() + QStringLiteral(" non è una data valida!"));
    return date;
}

// The day after, Sundays skipped.
QDate giornoDopo(const QDate &date)
{
    const QDate next = date.addDays(1);
    // Example: from a Saturday the next day is a Sunday, so the Monday after is proposed.
    return next.dayOfWeek() == Qt::Sunday ? next.addDays(1) : next;
}

QString descrizione(const timetable::Day &day)
{
    return QStringLiteral("il giorno %1 (%2) del corso %3").arg(dateText(day.date), day.weekday, day.courseCode);
}

} // namespace

DayCopies::DayCopies(const timetable::Day &day, QObject *parent) : QObject(parent), m_day(day)
{
}

void DayCopies::addButtons(QGridLayout *buttons, QWidget *parent)
{
    auto *btn_copia_giorno = pushButton(QStringLiteral("btn_copia_giorno"), QStringLiteral("Copia giorno…"), parent);
    btn_copia_giorno->setToolTip(QStringLiteral("Registra il giorno che si vede anche in un'altra data"));
    auto *btn_sposta_giorno = pushButton(QStringLiteral("btn_sposta_giorno"), QStringLiteral("Sposta giorno…"), parent);
    btn_sposta_giorno->setToolTip(QStringLiteral("Porta il giorno aperto in un'altra data"));
    auto *btn_copia_settimana =
        pushButton(QStringLiteral("btn_copia_settimana"), QStringLiteral("Copia settimana…"), parent);
    btn_copia_settimana->setToolTip(
        QStringLiteral("Copia i giorni registrati del corso in questa settimana nella settimana indicata"));
    buttons->addWidget(btn_copia_giorno, 3, 0);
    buttons->addWidget(btn_sposta_giorno, 3, 1);
    buttons->addWidget(btn_copia_settimana, 4, 0, 1, 2);
    connect(btn_copia_giorno, &QPushButton::clicked, this, &DayCopies::btn_copia_giornoClick);
    connect(btn_sposta_giorno, &QPushButton::clicked, this, &DayCopies::btn_sposta_giornoClick);
    connect(btn_copia_settimana, &QPushButton::clicked, this, &DayCopies::btn_copia_settimanaClick);
}

void DayCopies::btn_copia_giornoClick()
{
    if (!verifica_corso_data(m_day))
        return;
    // One snapshot, so the prompt's description, the proposed date and the write all use the same
    // values.
    const timetable::Day day = m_day;
    const QDate to = chiediData(QStringLiteral("Copia giorno"),
                                QStringLiteral("Copiare ") + descrizione(day) + QStringLiteral(" alla data:"),
                                giornoDopo(day.date));
    if (!to.isValid())
        return;
    const bool done = riuscito(timetable::copyDay(*dm, day, to, day.dayId));
    // giornoAncoraTenuto runs first, so the lock is checked, and dayLost may be emitted, even when
    // the copy failed; copied needs both to hold.
    if (giornoAncoraTenuto() && done)
        emit copied(to);
}

void DayCopies::btn_sposta_giornoClick()
{
    if (m_day.isNew()) {
        dm->messaggio(timetable::kNoDayToMove);
        return;
    }
    const timetable::Day day = m_day;
    const QDate to = chiediData(QStringLiteral("Sposta giorno"),
                                QStringLiteral("Spostare ") + descrizione(day) + QStringLiteral(" alla data:"),
                                giornoDopo(day.date));
    if (!to.isValid() || !riuscito(timetable::moveDay(*dm, day, to)))
        return;
    emit moved(to);
}

void DayCopies::btn_copia_settimanaClick()
{
    if (!verifica_corso_data(m_day))
        return;
    const timetable::Day day = m_day;
    // Example: for a Wednesday the prompt names its Monday to its Saturday (Monday + 5) and
    // proposes the following Monday (Monday + 7).
    const QDate monday = timetable::mondayOf(day.date);
    const QDate to = chiediData(QStringLiteral("Copia settimana"),
                                QStringLiteral("Copiare i giorni registrati del corso %1 della settimana dal %2 al %3 "
                                               "nella settimana del:")
                                    .arg(day.courseCode, dateText(monday), dateText(monday.addDays(5))),
                                monday.addDays(7));
    if (!to.isValid())
        return;
    // Any date whose week starts on the same Monday is refused, not only that Monday itself.
    if (timetable::mondayOf(to) == monday) {
        dm->messaggio(QStringLiteral("La settimana indicata è quella da copiare!"));
        return;
    }
    const timetable::WeekCopy copy = timetable::copyWeek(*dm, *day.courseId, day.date, to, day.dayId);
    // The report is shown whatever was copied; the form moves to the first copied date only when
    // there is one and the open day is still held.
    dm->messaggio(timetable::weekCopyReport(copy));
    if (giornoAncoraTenuto() && !copy.copied.isEmpty())
        emit copied(copy.copied.first());
}

bool giornoApertoAncoraTenuto(const timetable::Day &day)
{
    // The writes of other days end this workstation's lock, and the writer
    // takes the open day again; another workstation may have taken it in
    // between.
    if (day.isNew() || dm->bloccato(1))
        return true;
    dialogs().plainBox(kRecordLocked);
    return false;
}

bool DayCopies::giornoAncoraTenuto()
{
    if (giornoApertoAncoraTenuto(m_day))
        return true;
    emit dayLost();
    return false;
}
