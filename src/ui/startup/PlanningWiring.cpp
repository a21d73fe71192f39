/*
 * Connects the planning form and the timetable form through lambdas, each reaching the other only
 * through the globals; call it after both forms exist.
 */
#include "PlanningWiring.h"

#include "Modal.h"
#include "PianificazioneForm.h"
#include "Tfrm_orario.h"

#include <QObject>

void wirePlanningForm()
{
    // Without the planning form nothing is wired; without the timetable form only the held-day
    // query is set, and it yields an empty Id.
    if (!frm_pianificazione)
        return;
    frm_pianificazione->setHeldDay([] { return frm_orario ? frm_orario->giornoTenuto() : timetable::Id{}; });
    if (!frm_orario)
        return;
    QObject::connect(frm_orario, &Tfrm_orario::pianificazioneChiesta, frm_pianificazione, [](qint64 courseId) {
        // A zero course id opens the planning on all courses; any other id opens it on that
        // course.
        if (courseId)
            frm_pianificazione->apriPerCorso(courseId);
        else
            frm_pianificazione->apri();
        showModal(frm_pianificazione);
    });
    QObject::connect(frm_pianificazione, &PianificazioneForm::giorniScritti, frm_orario,
                     [](const QDate &first) { frm_orario->dopoGiorniScritti(first); });
    QObject::connect(frm_pianificazione, &PianificazioneForm::stampaOrario, frm_orario,
                     [](qint64 courseId, const QDate &from, const QDate &to) {
                         frm_orario->apriStampePeriodo(courseId, from, to);
                         // The print shows the timetable form modally only when it is not already
                         // on screen.
                         if (!frm_orario->isVisible())
                             showModal(frm_orario);
                     });
}
