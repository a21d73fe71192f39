/*
 * Builds a planted school from a shape: invents it, plants a full timetable, picks the cut date
 * and adds closures and optional impossibilities. It then writes the master data, chain and
 * closures in one transaction and the saved days in a second, and computes the measures returned
 * in PlantedSchool. Each of the four random stages draws from its own generator, so the seed fixes
 * every stage. Each distribution is written with its planted hours plus any extra from
 * overConstrain, or with 0 when it got none.
 */
#include "PlantedSchool.h"

#include "Impossible.h"
#include "SchoolWriting.h"
#include "WriteTransaction.h"

#include <algorithm>
#include <cmath>

namespace planted {

namespace {

// Each stage draws from its own generator, so that making distributions
// impossible leaves the school and its timetable as the seed plants them.
QRandomGenerator stage(unsigned seed, quint32 number)
{
    // Seed and stage number combine into one generator seed by a multiply and an add in unsigned
    // arithmetic, which wraps on overflow.
    return QRandomGenerator(seed * 2654435761u + number);
}

// A savedShare of 1 or more puts the cut the day after the term, so every lesson is saved.
// Otherwise the cut is termStart plus the rounded share of the term's days, with a negative share
// taken as 0: a 100-day term at 0.4 cuts on day 40.
QDate cutOf(const School &school, const PlantedShape &shape)
{
    if (shape.savedShare >= 1)
        return school.termEnd.addDays(1);
    const int days = int(school.termStart.daysTo(school.termEnd)) + 1;
    return school.termStart.addDays(std::lround(std::max(0.0, shape.savedShare) * days));
}

} // namespace

QList<qint64> PlantedSchool::courseIds() const
{
    QList<qint64> ids;
    for (const PlantedCourse &c : courses)
        ids << c.id;
    return ids;
}

PlantedSchool plantSchool(Tdm &dm, const PlantedShape &shape)
{
    QRandomGenerator inventing = stage(shape.seed, 1), planting = stage(shape.seed, 2),
                     closing = stage(shape.seed, 3), constraining = stage(shape.seed, 4);
    const School school = inventSchool(shape, inventing);
    const PlantedTimetable timetable = plantLessons(school, planting);
    const QDate cut = cutOf(school, shape);
    Closures closures = closeAround(school, timetable, cut, closing);
    const OverConstraint over = overConstrain(school, timetable, cut, shape.impossible, closures, constraining);

    // saved counts only lessons strictly before the cut; a lesson dated on the cut is dropped.
    QList<int> saved(school.distributions.size(), 0), hours(school.distributions.size(), 0);
    for (const Lesson &l : timetable.lessons)
        if (l.date < cut)
            saved[l.distribution] += l.hours;
    // A distribution with no planted hours is written with 0 hours, even if overConstrain gave it
    // extra.
    for (int d = 0; d < hours.size(); ++d)
        hours[d] = timetable.planted.at(d) > 0 ? timetable.planted.at(d) + over.extraHours.at(d) : 0;

    SchoolIds ids;
    PlantedSchool out;
    {
        WriteTransaction write(dm);
        const ChainHours chain = chainHours(school, hours);
        writeMasterData(write, school, chain, ids);
        writeChain(write, school, closures, chain, saved, ids);
        writeClosures(write, closures, ids);
        write.commit();
    }
    {
        WriteTransaction write(dm);
        out.savedDays = writeSavedDays(write, school, timetable.lessons, cut, ids);
        write.commit();
    }

    out.termStart = school.termStart;
    out.termEnd = school.termEnd;
    out.cut = cut;
    out.lessons = int(timetable.lessons.size());
    out.fill = timetable.fill;
    // A course's slotsSaved is true only if its saved lessons together cover every slot from
    // firstSlot to lastSlot. A course with no saved lesson gets false.
    QList<SlotSet> savedSlots(school.courses.size());
    for (const Lesson &l : timetable.lessons)
        if (l.date < cut)
            savedSlots[l.course] |= slotsOf(l);
    for (int c = 0; c < school.courses.size(); ++c) {
        const Course &course = school.courses.at(c);
        bool all = true;
        for (int n = course.firstSlot; n <= course.lastSlot; ++n)
            all = all && savedSlots.at(c).test(std::size_t(n));
        out.courses << PlantedCourse{ids.courses.at(c), course.firstSlot, course.lastSlot, all};
    }
    // Distributions with 0 hours are left out of both the lists and the totals.
    for (int d = 0; d < school.distributions.size(); ++d) {
        if (hours.at(d) <= 0)
            continue;
        out.distributions << PlantedDistribution{ids.distributions.at(d), ids.courses.at(school.courseOf(d)),
                                                 timetable.planted.at(d), saved.at(d)};
        out.plantedHours += timetable.planted.at(d);
        out.savedHours += saved.at(d);
        out.hoursToPlace += hours.at(d) - saved.at(d);
    }
    QList<bool> closed(school.distributions.size(), false);
    // ceiling starts at all the hours to place and loses each impossible distribution's cannotFit.
    // knownPlan, below, leaves out whole lessons instead.
    out.ceiling = out.hoursToPlace;
    for (const Impossibility &i : over.impossible) {
        out.impossible << ImpossibleDistribution{ids.distributions.at(i.distribution), i.cause,
                                                 hours.at(i.distribution) - saved.at(i.distribution), i.cannotFit,
                                                 i.behindEarlierUnit};
        out.ceiling -= i.cannotFit;
        // closed marks only subject-closed distributions. Their lessons after the cut count
        // nowhere in knownPlan.
        closed[i.distribution] = i.cause == Cause::SubjectClosed;
    }
    QList<QDate> previous(school.distributions.size());
    int dropped = 0, droppedHours = 0;
    // The lessons are sorted by date, so one distribution's lessons come in date order and each
    // gap is non-negative. Only lessons from the cut on are measured.
    for (const Lesson &l : timetable.lessons) {
        if (l.date < cut) {
            ++out.savedLessons;
            continue;
        }
        ++dropped;
        droppedHours += l.hours;
        if (previous.at(l.distribution).isValid())
            out.largestGapDays =
                std::max(out.largestGapDays, int(previous.at(l.distribution).daysTo(l.date)));
        previous[l.distribution] = l.date;
    }
    // averageBlock is 0 when no lesson falls on or after the cut.
    out.averageBlock = dropped ? double(droppedHours) / dropped : 0.0;
    // The planted lessons after the cut that every rule written still allows.
    for (const Lesson &l : timetable.lessons)
        if (l.date >= cut && !closed.at(l.distribution) && l.date <= closures.periods.at(l.distribution).to)
            out.knownPlan += l.hours;
    return out;
}

// Returns an empty string for a value outside the enum.
const char *causeName(Cause cause)
{
    switch (cause) {
    case Cause::HoursBeyondPeriod:
        return "hours beyond its period";
    case Cause::PeriodShrunk:
        return "period shrunk";
    case Cause::SubjectClosed:
        return "subject closed by a limit";
    }
    return "";
}

} // namespace planted
