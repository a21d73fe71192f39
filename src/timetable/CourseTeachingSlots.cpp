/*
 * Decides which slots each course teaches in, and reads in batches what that decision needs.
 * loadTeachingSlots reads the organisation's slot times once. It then reads the courses in chunks
 * into a CourseRow map: flags and times come from f12corsi, and used slots come from counts over
 * f20orario. Each course's row then goes through rules::courseSlots and teachingSlots.
 * teachingSlots applies a fixed precedence: the stored setting, then the saved days, then the
 * first timed slots. teachingSlotFlags turns a mask back into the S/N text that teachingSlots
 * reads.
 */
#include "CourseTeachingSlots.h"

#include "BoundValues.h"

#include "HoursMargin.h"
#include "ReadSnapshot.h"
#include "SlotColumns.h"

#include <QStringList>

#include <algorithm>

namespace timetable {

using rules::SlotMask;

namespace {

// Course ids bound in one select: an IN list well below the engine's
// limit on its length.
constexpr qsizetype kIdsPerSelect = 200;

// True only for a valid, non-null value whose text is not blank once trimmed. A string of spaces
// therefore counts as unset, while a string of all 'N' counts as set and yields an empty Stored
// mask.
bool isSet(const QVariant &flags)
{
    return flags.isValid() && !flags.isNull() && !flags.toString().trimmed().isEmpty();
}

// "ora1, …, ora12": the slot times of the organisation or of a course.
QString timeColumns()
{
    QStringList columns;
    for (int n = 1; n <= kSlotCount; ++n)
        columns << QStringLiteral("ora%1").arg(n);
    return columns.join(QStringLiteral(", "));
}

// "count(h1_id_rud) AS n1, …": how many saved days of a course hold a
// distribution in each slot.
QString usedSlotCounts()
{
    QStringList counts;
    for (int n = 1; n <= kSlotCount; ++n)
        counts << QStringLiteral("count(%1) AS n%2").arg(slotColumn(n, QStringLiteral("id_rud"))).arg(n);
    return counts.join(QStringLiteral(", "));
}

// What the rule needs of one course, as read.
struct CourseRow {
    QVariant flags;
    QVariantList times; // ora1 … ora12; empty when the course has no row
    SlotMask used;
};

// Both selects bind the same ids and reuse one placeholder list. courses[...] creates an entry on
// first sight, so a course found only in f20orario keeps empty flags and times. An id found in
// neither select gets no entry.
void readChunk(ReadSnapshot &read, const QVariantList &ids, QHash<qint64, CourseRow> &courses)
{
    const QString in = boundMarks(ids.size());
    read.forEachRow(QStringLiteral("select id, ore_lezione, %1 from f12corsi where id in (%2)").arg(timeColumns(), in),
                    ids, [&](const QVariantList &row) {
                        CourseRow &course = courses[row.at(0).toLongLong()];
                        course.flags = row.at(1);
                        // The columns after id and ore_lezione are the slot times in slot order.
                        course.times = row.mid(2, kSlotCount);
                    });
    read.forEachRow(
        QStringLiteral("select id_cor, %1 from f20orario where id_cor in (%2) group by id_cor").arg(usedSlotCounts(), in),
        ids, [&](const QVariantList &row) {
            CourseRow &course = courses[row.at(0).toLongLong()];
            // count() of a slot's id_rud column counts only non-null values. So n3 = 2 sets bit 3,
            // and n3 = 0 leaves it clear.
            for (int n = 1; n <= kSlotCount; ++n)
                if (row.at(n).toLongLong() > 0)
                    course.used.set(std::size_t(n));
        });
}

} // namespace

TeachingSlots teachingSlots(const QVariant &storedFlags, const SlotMask &timedSlots, const SlotMask &usedInSavedDays)
{
    TeachingSlots out;
    // A set value wins even when no character selects a slot. Character n counts only if slot n
    // has a time: with "SSNS" and slot 4 untimed, the result is slots 1 and 2. A shorter string
    // leaves the later slots clear, and characters past kSlotCount are ignored.
    if (isSet(storedFlags)) {
        const QString flags = storedFlags.toString();
        for (int n = 1; n <= kSlotCount && n <= flags.size(); ++n)
            if (flags.at(n - 1) == QLatin1Char('S') && timedSlots.test(std::size_t(n)))
                out.mask.set(std::size_t(n));
        out.source = TeachingSlots::Source::Stored;
        return out;
    }
    // Saved days decide only when at least one slot they use has a time.
    const SlotMask saved = usedInSavedDays & timedSlots;
    if (saved.any()) {
        out.mask = saved;
        out.source = TeachingSlots::Source::SavedDays;
        return out;
    }
    // Takes timed slots upward from slot 1 until there are kDefaultTeachingSlots of them. For
    // example, with slots 1–5 and 7–12 timed, the result is 1,2,3,4,5,7,8,9. Fewer timed slots are
    // all taken, and no timed slot gives an empty FirstSlots mask.
    for (int n = 1; n <= kSlotCount && out.count() < kDefaultTeachingSlots; ++n)
        if (timedSlots.test(std::size_t(n)))
            out.mask.set(std::size_t(n));
    out.source = TeachingSlots::Source::FirstSlots;
    return out;
}

// Character n-1 stands for bit n, so the text always has kSlotCount characters.
QString teachingSlotFlags(const SlotMask &mask)
{
    QString flags;
    for (int n = 1; n <= kSlotCount; ++n)
        flags += mask.test(std::size_t(n)) ? QLatin1Char('S') : QLatin1Char('N');
    return flags;
}

QHash<qint64, TeachingSlots> loadTeachingSlots(ReadSnapshot &read, const QList<qint64> &courseIds)
{
    QHash<qint64, TeachingSlots> out;
    // An empty list returns before any select is run.
    if (courseIds.isEmpty())
        return out;
    const fb::Rows organisation = read.select(QStringLiteral("select %1 from f01ente").arg(timeColumns()));
    // With no f01ente row, courseSlots gets an empty list for the organisation's times.
    const QVariantList organisationTimes = organisation.isEmpty() ? QVariantList() : organisation.row(0);

    // Sorting and removing duplicates reads each course once and keeps each IN list distinct.
    QList<qint64> ids = courseIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QHash<qint64, CourseRow> courses;
    // For example, 450 ids give chunks of 200, 200 and 50.
    for (qsizetype first = 0; first < ids.size(); first += kIdsPerSelect)
        readChunk(read, boundIds(ids.mid(first, kIdsPerSelect)), courses);
    for (const qint64 id : ids) {
        // value() yields a default CourseRow for an id never read, so every requested id still
        // gets an entry.
        const CourseRow course = courses.value(id);
        out.insert(id, teachingSlots(course.flags, rules::courseSlots(course.times, organisationTimes), course.used));
    }
    return out;
}

QHash<qint64, TeachingSlots> loadTeachingSlots(Tdm &dm, const QList<qint64> &courseIds)
{
    // The snapshot lives only for this call.
    ReadSnapshot read(dm);
    return loadTeachingSlots(read, courseIds);
}

TeachingSlots loadTeachingSlots(Tdm &dm, qint64 courseId)
{
    // The list overload inserts every id it is given, so value() finds the course.
    return loadTeachingSlots(dm, QList<qint64>{courseId}).value(courseId);
}

} // namespace timetable
