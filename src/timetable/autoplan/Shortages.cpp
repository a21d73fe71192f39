/*
 * Finds, for one distribution of a plan state, the first limit of the data that keeps its hours
 * out, and turns that limit into an Italian sentence. shortageOf tries the checks in a fixed order
 * and returns the first that applies. The last two checks go through sharedShortage, which asks
 * rules::tightestIntervals for the tightest interval of a group of plannable distributions sharing
 * a trainer or a course. reasonText takes the Shortage returned together with the same
 * distribution index. For a Period shortage it runs the rule table again over the course's open
 * slots to say what closed them.
 */
#include "Shortages.h"

#include "DateText.h"
#include "RuleTable.h"
#include "SharedRoom.h"

#include <QMap>
#include <QStringList>
#include <algorithm>

namespace timetable::autoplan {

namespace {

// "il martedì e il giovedì"
QString weekdaysText(QStringList days)
{
    // Orders the names by their place in giorni_settimana(), so the text follows the week whatever
    // order the days were collected in.
    std::sort(days.begin(), days.end(), [](const QString &a, const QString &b) {
        return giorni_settimana().indexOf(a) < giorni_settimana().indexOf(b);
    });
    QStringList named;
    for (const QString &d : days)
        named << QStringLiteral("il ") + d;
    // With no day the result is empty, and with one day it is just that day; three days give "il
    // lunedì, il martedì e il giovedì".
    if (named.size() <= 1)
        return named.join(QString());
    const QString last = named.takeLast();
    return named.join(QStringLiteral(", ")) + QStringLiteral(" e ") + last;
}

// A distribution takes part in a shared group only when nothing holds it and its period overlaps
// the planned dates, which is what last >= first means.
bool plannable(const PlanState &state, int j)
{
    const ModelDistribution &m = state.model().distributions[std::size_t(j)];
    return m.held.isEmpty() && m.last >= m.first;
}

// The shared limit of a group of distributions (a trainer's, a course's)
// that binds the distribution: its tightest interval, when the hours asked
// there exceed the room.
template <typename Supply>
Shortage sharedShortage(const PlanState &state, int distribution, const std::vector<int> &group,
                        Shortage::Kind kind, qint64 ownerId, Supply supplyOn)
{
    const PlanModel &model = state.model();
    // Builds one demand per group member from its window, its hours to place and its own hours.
    // self keeps this distribution's position among the demands, because tightestIntervals answers
    // with one Squeeze per demand, picked below by [self].
    std::vector<rules::WindowDemand> demands;
    int self = -1;
    for (int j : group) {
        const ModelDistribution &m = model.distributions[std::size_t(j)];
        if (j == distribution)
            self = int(demands.size());
        demands.push_back({m.first, m.last, m.toPlace, model.ownHours(j)});
    }
    // When the distribution is not in the group, for example because it is not plannable itself,
    // this group reports nothing.
    if (self < 0)
        return {};
    // The callback gets positions in demands for the distributions inside an interval. They are
    // mapped back to model indices before supplyOn counts the free slots of day d.
    const rules::Squeeze squeeze = rules::tightestIntervals(demands, [&](const std::vector<int> &inside, int d) {
        std::vector<int> members;
        for (int k : inside)
            members.push_back(group[std::size_t(k)]);
        return supplyOn(members, d);
    })[std::size_t(self)];
    // A shortage is reported only when an interval was found and its slack is negative. from and
    // to are indices into model.dates.
    if (!squeeze.found || squeeze.slack() >= 0)
        return {};
    Shortage s;
    s.kind = kind;
    s.ownerId = ownerId;
    s.from = model.dates[std::size_t(squeeze.from)];
    s.to = model.dates[std::size_t(squeeze.to)];
    s.free = squeeze.free;
    s.needed = squeeze.needed;
    return s;
}

} // namespace

// The checks run in order and the first that applies is returned. A later limit is reported only
// when every earlier one is clear.
Shortage shortageOf(const PlanState &state, int distribution)
{
    const PlanModel &model = state.model();
    const ModelDistribution &m = model.distributions[std::size_t(distribution)];
    const qint64 id = m.plan->facts.id;
    // The held text is itself the reason, so every one of the hours to place is reported as
    // needed.
    if (!m.held.isEmpty())
        return {Shortage::Kind::Held, id, {}, {}, 0, m.toPlace};
    if (!m.plan->facts.dal.isValid() || !m.plan->facts.al.isValid())
        return {Shortage::Kind::NoDates, id, {}, {}, 0, m.toPlace};
    // last < first means the period misses the planned dates. The distribution's own Dal and Al
    // are reported so the planner sees the dates to change.
    if (m.last < m.first)
        return {Shortage::Kind::OutOfPeriod, id, m.plan->facts.dal, m.plan->facts.al, 0, m.toPlace};
    // The first unfinished predecessor makes this distribution Held. ownerId is then the
    // predecessor's id and needed is its missing hours, and reasonText finds it again by that id.
    for (int p : m.predecessors)
        if (!state.complete(p))
            return {Shortage::Kind::Held, model.distributions[std::size_t(p)].plan->facts.id, {}, {},
                    0, state.missing(p)};

    // The distribution's own free hours in its period are below what it must place. With 20 own
    // hours and 24 to place, it reports free 20 and needed 24.
    const qint64 own = model.ownHours(distribution);
    if (own < m.toPlace)
        return {Shortage::Kind::Period, id, model.dates[std::size_t(m.first)], model.dates[std::size_t(m.last)], own,
                m.toPlace};

    const ModelTrainer &trainer = model.trainers[std::size_t(m.trainer)];
    std::vector<int> byTrainer, byCourse;
    // Collects every plannable distribution sharing the trainer or the course. This one is
    // included only when it is plannable itself.
    for (int j = 0; j < int(model.distributions.size()); ++j) {
        if (!plannable(state, j))
            continue;
        if (model.distributions[std::size_t(j)].trainer == m.trainer)
            byTrainer.push_back(j);
        if (model.distributions[std::size_t(j)].course == m.course)
            byCourse.push_back(j);
    }
    const Shortage ofTrainer = sharedShortage(
        state, distribution, byTrainer, Shortage::Kind::Trainer, trainer.id, [&](const std::vector<int> &inside, int d) {
            // On day d the trainer's supply is the union of the slots any member allows, less the
            // slots the trainer is busy in saved lessons. That count is capped by trainerDayRoom,
            // with a negative room taken as zero.
            Slots wanted = 0;
            for (int j : inside)
                wanted |= model.distributions[std::size_t(j)].allowedOn(d);
            wanted &= Slots(~trainer.savedBusy[std::size_t(d)]);
            return std::min(slotCount(wanted), std::max(0, model.trainerDayRoom(m.trainer, d)));
        });
    // The trainer's limit is checked before the course's, so the course is looked at only when the
    // trainer leaves enough room.
    if (ofTrainer.kind == Shortage::Kind::Trainer)
        return ofTrainer;
    const ModelCourse &course = model.courses[std::size_t(m.course)];
    const Shortage ofCourse = sharedShortage(
        state, distribution, byCourse, Shortage::Kind::Course, course.plan->id, [&](const std::vector<int> &inside, int d) {
            // A course's supply on a day is the slots its members allow that the course also has
            // open.
            Slots wanted = 0;
            for (int j : inside)
                wanted |= model.distributions[std::size_t(j)].allowedOn(d);
            return slotCount(Slots(wanted & course.open[std::size_t(d)]));
        });
    if (ofCourse.kind == Shortage::Kind::Course)
        return ofCourse;
    // No limit in the data explains the gap, so needed is the hours still missing in the current
    // state.
    return {Shortage::Kind::None, id, {}, {}, 0, state.missing(distribution)};
}

QString reasonText(const PlanState &state, int distribution, const Shortage &s)
{
    const PlanModel &model = state.model();
    const ModelDistribution &m = model.distributions[std::size_t(distribution)];
    switch (s.kind) {
    case Shortage::Kind::Held: {
        // Held comes either from the distribution's own hold text or from a predecessor. The
        // predecessor is matched by s.ownerId, with a generic sentence when none matches.
        if (!m.held.isEmpty())
            return m.held;
        for (int p : m.predecessors) {
            const ModelDistribution &before = model.distributions[std::size_t(p)];
            if (before.plan->facts.id == s.ownerId)
                return QStringLiteral("Prima vanno completate le ore di %1: %2 ore non pianificabili.")
                    .arg(distributionLabel(before.plan->facts))
                    .arg(s.needed);
        }
        return QStringLiteral("Prima vanno completate le ripartizioni che la precedono.");
    }
    case Shortage::Kind::NoDates:
        return QStringLiteral("La ripartizione non ha un periodo (Dal - Al): indicarlo per pianificarla.");
    case Shortage::Kind::OutOfPeriod:
        return QStringLiteral("Il periodo della ripartizione (dal %1 al %2) è fuori dal periodo pianificato.")
            .arg(dateText(s.from), dateText(s.to));
    case Shortage::Kind::Period: {
        QString text = QStringLiteral("Periodo della ripartizione (dal %1 al %2): %3 ore utilizzabili, ne restano %4.")
                           .arg(dateText(s.from), dateText(s.to))
                           .arg(s.free)
                           .arg(s.needed);
        // What closes the course's slots to it, by the rule table.
        QMap<rules::Reason, int> closed;
        // Tests only the slots the course has open. Each closed slot is counted once, under the
        // reason of its first finding.
        QStringList limitDays;
        const ModelCourse &course = model.courses[std::size_t(m.course)];
        rules::Candidate candidate{rules::Target::Distributions, m.plan->facts.id, &m.plan->facts};
        for (int d = m.first; d <= m.last; ++d)
            for (int n = 1; n <= kSlotCount; ++n) {
                if (!hasSlot(course.open[std::size_t(d)], n))
                    continue;
                SlotContext c;
                c.courseId = course.plan->id;
                c.date = model.dates[std::size_t(d)];
                c.weekday = model.weekdays[std::size_t(d)];
                c.slot = n;
                const QList<rules::Finding> found = rules::findingsOf(model.problem.facts, c, candidate);
                if (found.isEmpty())
                    continue;
                ++closed[found.first().reason];
                // Days refused by a subject limit are listed as weekday names rather than counted.
                if (found.first().reason == rules::Reason::SubjectLimit && !limitDays.contains(c.weekday))
                    limitDays << c.weekday;
            }
        QStringList parts;
        // Only three reasons become counts in the text; slots closed for any other reason are
        // counted but not shown.
        if (const int n = closed.value(rules::Reason::TrainerUnavailable))
            parts << QStringLiteral("%1 ore chiuse dal calendario del formatore").arg(n);
        if (const int n = closed.value(rules::Reason::TrainerBusy))
            parts << QStringLiteral("%1 ore in cui il formatore insegna in altri corsi").arg(n);
        if (const int n = closed.value(rules::Reason::DailyMaximum))
            parts << QStringLiteral("%1 ore oltre il massimo giornaliero della materia").arg(n);
        if (!parts.isEmpty())
            text += QStringLiteral(" Escluse: ") + parts.join(QStringLiteral("; ")) + QLatin1Char('.');
        if (!limitDays.isEmpty())
            text += QStringLiteral(" Materia esclusa %1 per il corso.").arg(weekdaysText(limitDays));
        return text;
    }
    case Shortage::Kind::Trainer: {
        // oneCourse is true when every distribution of this trainer belongs to this course. The
        // text then says "del corso" instead of "dei suoi corsi".
        const bool oneCourse = std::all_of(model.distributions.begin(), model.distributions.end(),
                                           [&](const ModelDistribution &o) {
                                               return o.trainer != m.trainer || o.course == m.course;
                                           });
        return QStringLiteral("Formatore %1: %2 ore libere fra il %3 e il %4 nelle ore %5, ne servono %6.")
            .arg(m.plan->facts.trainerName.trimmed())
            .arg(s.free)
            .arg(dateText(s.from), dateText(s.to),
                 oneCourse ? QStringLiteral("del corso") : QStringLiteral("dei suoi corsi"))
            .arg(s.needed);
    }
    case Shortage::Kind::Course:
        return QStringLiteral("Corso %1: %2 ore libere fra il %3 e il %4, le sue ripartizioni di quel periodo ne "
                              "chiedono %5.")
            .arg(model.courses[std::size_t(m.course)].plan->code)
            .arg(s.free)
            .arg(dateText(s.from), dateText(s.to))
            .arg(s.needed);
    // None falls through to the closing sentence, which blames the search and not the data.
    case Shortage::Kind::None:
        break;
    }
    return QStringLiteral("Nessun limite dei dati esclude queste ore: la ricerca non è riuscita a collocarle "
                          "(provare con più secondi o blocchi più corti).");
}

} // namespace timetable::autoplan
