/*
 * Fills the candidate lists under the day editor for the slot field being edited. SlotTable
 * reports entry into a pick field to entraCampo, which checks course and date first. It then lists
 * that field's candidates by reopening a dm dataset with a statement from ExcludedCandidates and
 * the slot context, makes the field current and switches SlotListsTabs to the matching tab. The
 * tabs' search, excluded-switch and all-trainers signals come back here to list again. The last
 * picked distribution, room and tutor ids are kept so each new listing lands on them; an id of 0
 * means none.
 */
#include "SlotCandidates.h"

#include "CourseAndDate.h"
#include "CoursePanel.h"
#include "DateText.h"
#include "DatePanel.h"
#include "DayEditorLists.h"
#include "ExcludedCandidates.h"
#include "SlotListsTabs.h"
#include "SlotLists.h"
#include "SlotProposals.h"
#include "Tdm.h"

namespace {

// Every listing goes through reopen with the statement's SQL and parameters.
void reopenWith(Dataset &list, const timetable::Statement &statement)
{
    list.reopen(statement.sql, statement.params);
}

} // namespace

SlotCandidates::SlotCandidates(const timetable::Day &day, SlotTable &table, SlotListsTabs &lists,
                               const CoursePanel &course, const DatePanel &date, QObject *parent)
    : QObject(parent), m_day(day), m_table(table), m_lists(lists), m_course(course), m_date(date)
{
    // Wires the table and the tabs to each other too, so Enter on a pick in the tabs moves the
    // table to its next pick field.
    connect(&m_table, &SlotTable::pickFieldEntered, this, &SlotCandidates::entraCampo);
    connect(&m_table, &SlotTable::listWanted, &m_lists, &SlotListsTabs::focusShownList);
    connect(&m_lists, &SlotListsTabs::pickChosenWithEnter, &m_table, &SlotTable::focusNextPickField);
    connect(&m_lists, &SlotListsTabs::excludedSwitched, this, &SlotCandidates::elencaDiNuovo);
    connect(&m_lists, &SlotListsTabs::searchWanted, this, &SlotCandidates::sbt_filtraClick);
    connect(&m_lists, &SlotListsTabs::allTrainersWanted, this, &SlotCandidates::btn_filtri_lim_matClick);
}

timetable::SlotContext SlotCandidates::contextOf(const timetable::Day &day, int slot)
{
    // A day without a course gives course id 0; the weekday comes from giorno_settimana on the
    // day's date.
    return {day.courseId.value_or(0), day.date, giorno_settimana(day.date), slot, timetable::EditedDay::of(day)};
}

void SlotCandidates::entraCampo(int slot, SlotField kind)
{
    // Without a chosen course and date nothing is listed, and the current field stays as it was.
    if (!verifica_corso_data(m_day))
        return;
    m_table.clearCurrent();
    elenca(slot, kind);
    m_table.setCurrent(slot, kind);
    // Only Rud and Str have their own tabs; Tut, Codoc and every other field show the trainers
    // tab.
    switch (kind) {
    case SlotField::Rud:
        m_lists.showDistributions();
        break;
    case SlotField::Str:
        m_lists.showRooms();
        break;
    default:
        m_lists.showTrainers();
        break;
    }
}

void SlotCandidates::elenca(int slot, SlotField kind)
{
    switch (kind) {
    case SlotField::Rud:
        elenca_ripartizioni(slot);
        break;
    case SlotField::Str:
        elenca_strutture(slot);
        break;
    case SlotField::Tut:
        elenca_tutor(slot);
        break;
    case SlotField::Codoc:
        elenca_codocenti(slot);
        break;
    // Fields with no list of their own leave the datasets untouched.
    default:
        break;
    }
}

void SlotCandidates::sbt_filtraClick()
{
    // Runs only when the table has a current distribution field; entering it again rebuilds its
    // list with the search texts.
    if (const std::optional<int> n = m_table.currentSlot(SlotField::Rud))
        entraCampo(*n, SlotField::Rud);
}

void SlotCandidates::elencaDiNuovo()
{
    // Lists again only with a current field, a course and a valid date, without going through
    // verifica_corso_data.
    if (const auto current = m_table.current(); current && m_day.courseId && m_day.date.isValid())
        elenca(current->first, current->second);
}

void SlotCandidates::elenca_ripartizioni(int slot)
{
    const timetable::SlotContext context = contextOf(m_day, slot);
    // The subject search text is passed before the teacher's.
    reopenWith(dm->t_rud,
               m_lists.excluded().distributions(context, m_lists.searchedSubject(), m_lists.searchedTeacher()));
    // Margins are computed against today's date, not the day being edited.
    m_lists.showMargins(*dm, context.courseId, QDate::currentDate());
    m_lists.distributionsListed(m_course.caption(), m_date.text());
    // An id of 0 means nothing has been picked yet, so no locate happens.
    if (ultima_rud_scelta)
        dm->t_rud.locate(QStringLiteral("id"), QVariant(ultima_rud_scelta));
}

void SlotCandidates::elenca_strutture(int slot)
{
    reopenWith(dm->t_str, m_lists.excluded().rooms(contextOf(m_day, slot)));
    if (ultima_struttura_scelta)
        dm->t_str.locate(QStringLiteral("id"), QVariant(ultima_struttura_scelta));
}

void SlotCandidates::elenca_tutor(int slot)
{
    reopenWith(dm->t_doc, m_lists.excluded().tutors(contextOf(m_day, slot)));
    if (const qint64 tutor = tutoreDaMostrare(slot))
        dm->t_doc.locate(QStringLiteral("id"), QVariant(tutor));
}

void SlotCandidates::elenca_codocenti(int slot)
{
    // No remembered id is located for co-teachers.
    reopenWith(dm->t_doc, m_lists.excluded().coTeachers(contextOf(m_day, slot)));
}

qint64 SlotCandidates::tutoreDaMostrare(int slot) const
{
    // A day without a course skips courseTutor, and proposedTutor then gets nullopt.
    const std::optional<timetable::Proposal> ofCourse =
        m_day.courseId ? timetable::courseTutor(*dm, *m_day.courseId) : std::nullopt;
    if (const auto tutor = timetable::proposedTutor(ofCourse, m_day, slot))
        return tutor->id;
    // Falls back to the last tutor picked, or 0 when there is none, which elenca_tutor then skips.
    return ultimo_tutor_scelto;
}

void SlotCandidates::btn_filtri_lim_matClick()
{
    // Replaces the trainer list with allTrainers, which is given no slot context.
    reopenWith(dm->t_doc, timetable::allTrainers(dm->sql));
}

void SlotCandidates::mostraLezioni(qint64 trainerId, const QString &cognome, const QString &nome)
{
    const QDate date = m_day.date;
    reopenWith(dm->t_ora_temp, timetable::trainerLessons(dm->sql, trainerId, date));
    // Lands on the last lesson before dayListReopened lets the hour columns take their width.
    dm->t_ora_temp.last();
    emit dayListReopened();
    QString caption = QStringLiteral("Elenco di tutte le occupazioni del docente ") + cognome.toUpper()
                      + QLatin1Char(' ') + nome.toUpper();
    // With an invalid date, the caption ends at the trainer's names in upper case.
    if (date.isValid())
        caption += QStringLiteral(" di giorno ") + m_date.text();
    m_lists.showLessonsCaption(caption);
}
