/*
 * Reads the saved timetable days of a period, plus lookup lists, from the database into
 * CalendarSources, then turns them into lesson hours. lessonHours walks every day and slot and
 * skips slots without a distribution id. For each person set in the teacher, tutor and co-teacher
 * columns it emits one LessonHour. Course, subject, unit and room are named through ById lookups,
 * with the slot's stored texts as fallback. A slot whose time does not parse gives a line in
 * skipped instead.
 */
#include "CalendarLessons.h"

#include "DateText.h"
#include "ListCopy.h"
#include "RoomDescription.h"
#include "SlotColumns.h"

#include <QHash>
#include <array>

namespace timetable {

namespace {

// Fixes the order of the hours of one slot: teacher, then tutor, then co-teacher.
constexpr std::array kRoles{PersonRole::Teacher, PersonRole::Tutor, PersonRole::CoTeacher};

// A lookup list found by id.
class ById {
public:
    // Rows without a readable id are left out. When an id repeats, the later row wins, because
    // insert replaces. The rows are held by reference and must outlive the lookup.
    explicit ById(const fb::Rows &rows) : m_rows(rows)
    {
        for (int row = 0; row < rows.rowCount(); ++row)
            if (const Id key = idOf(rows.value(row, QStringLiteral("id"))))
                m_index.insert(*key, row);
    }
    QString text(const Id &id, const QString &column) const
    {
        // An empty id, or one not in the list, gives an empty text, which callers take as the cue
        // to fall back.
        const int row = id ? m_index.value(*id, -1) : -1;
        return row < 0 ? QString() : m_rows.value(row, column).toString().trimmed();
    }

private:
    const fb::Rows &m_rows;
    QHash<qint64, int> m_index;
};

// "label - description", either part alone when the other is empty.
QString joined(const QString &label, const QString &description)
{
    // For example, "3" and "Basics" give "3 - Basics"; "" and "Basics" give "Basics"; both empty
    // give "".
    if (label.isEmpty() || description.isEmpty())
        return label.isEmpty() ? description : label;
    return label + QStringLiteral(" - ") + description;
}

// A lesson's time, unit, subject and room, with the texts stored beside
// them (shown when the master data no longer has the row), and the ids of
// the people: their names come from the trainers' list.
bool readByCalendars(const SlotColumnSpec &column)
{
    // Module columns are never read. For people only the id column is read; every other content is
    // read in both kinds.
    switch (column.content) {
    case SlotContent::Module:
        return false;
    case SlotContent::Teacher:
    case SlotContent::Tutor:
    case SlotContent::CoTeacher:
        return column.kind == SlotColumnKind::Id;
    default:
        return true;
    }
}

QString skippedLine(const QDate &date, const QString &courseCode, int slot, const QString &time)
{
    // One line per skipped slot, giving its date, course code, slot caption and the typed time,
    // trimmed.
    return QStringLiteral("Orario dell'ora non leggibile, lezione saltata: %1, corso %2, %3: \"%4\"")
        .arg(dateText(date), courseCode, slotCaption(slot), time.trimmed());
}

} // namespace

CalendarSources readCalendarSources(Tdm &module, const QDate &dal, const QDate &al)
{
    // Only the columns the calendars read: a long timetable has many days.
    QStringList columns{QStringLiteral("data"), QStringLiteral("id_cor")};
    for (int slot = 1; slot <= kSlotCount; ++slot)
        for (const SlotColumnSpec &column : kSlotColumns)
            if (readByCalendars(column))
                columns << slotColumnName(slot, column);
    // WHERE 1=1 lets each bound be added with AND whether or not the other is present. The params
    // follow the placeholders in order.
    QString days = QStringLiteral("SELECT %1 FROM f20orario WHERE 1=1").arg(columns.join(QStringLiteral(", ")));
    QVariantList params;
    if (dal.isValid()) {
        days += QStringLiteral(" AND data >= ?");
        params << dal;
    }
    if (al.isValid()) {
        days += QStringLiteral(" AND data <= ?");
        params << al;
    }
    // Ordering by date and then by course lists the hours day by day.
    days += QStringLiteral(" ORDER BY data, id_cor");
    const QString name = QStringLiteral("t_calendari");
    return {
        readList(module, name, days, params),
        readList(module, name, QStringLiteral("SELECT id, sigla_cso, descr FROM f12corsi")),
        readList(module, name,
                 QStringLiteral("SELECT id, cogn_doc, nome_doc FROM f07docenti ORDER BY cogn_doc, nome_doc, id")),
        readList(module, name, QStringLiteral("SELECT id, descr_mat FROM f04materie")),
        readList(module, name,
                 QStringLiteral("SELECT f13rip_ud.id, f17unita.n_ud, f17unita.descr_uni FROM f13rip_ud "
                                "INNER JOIN f17unita ON f13rip_ud.id_uni = f17unita.id")),
        readList(module, name, QStringLiteral("SELECT id, sigla_lab, descr_lab_a FROM f02strutture")),
    };
}

QDate activeCoursesEnd(Tdm &module)
{
    // Two rows come back: the latest end date of the active courses and their latest saved day.
    // Either may be null.
    const fb::Rows ends = readList(
        module, QStringLiteral("t_calendari"),
        QStringLiteral("SELECT MAX(data_al) AS fine FROM f12corsi WHERE attivo='S' "
                       "UNION ALL SELECT MAX(f20orario.data) FROM f20orario "
                       "INNER JOIN f12corsi ON f20orario.id_cor=f12corsi.id WHERE f12corsi.attivo='S'"));
    QDate end;
    for (int row = 0; row < ends.rowCount(); ++row) {
        // Keeps the later valid date. For example, 2027-06-30 and 2027-07-02 give 2027-07-02.
        const QDate date = ends.value(row, 0).toDate();
        if (date.isValid() && (!end.isValid() || date > end))
            end = date;
    }
    return end;
}

LessonHours lessonHours(const CalendarSources &sources, Id onlyTrainer)
{
    const ById corsi(sources.corsi), materie(sources.materie), ripartizioni(sources.ripartizioni),
        strutture(sources.strutture);
    const fb::Rows &days = sources.days;
    LessonHours out;
    for (int day = 0; day < days.rowCount(); ++day) {
        const QDate date = days.value(day, QStringLiteral("data")).toDate();
        const Id courseId = idOf(days.value(day, QStringLiteral("id_cor")));
        const QString courseCode = corsi.text(courseId, QStringLiteral("sigla_cso"));
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            auto idIn = [&](SlotContent content) {
                return idOf(days.value(day, slotColumn(slot, content, SlotColumnKind::Id)));
            };
            auto textIn = [&](SlotContent content) {
                return days.value(day, slotColumn(slot, content, SlotColumnKind::Text)).toString();
            };
            const Id rudId = idIn(SlotContent::Unit);
            // A slot without a distribution is no lesson, whatever people are set in it.
            if (!rudId)
                continue;
            std::optional<SlotTime> time;
            bool timeRead = false;
            for (const PersonRole role : kRoles) {
                const Id person = idIn(*personContent(role));
                if (!person || (onlyTrainer && person != onlyTrainer))
                    continue;
                // The time is parsed once per slot, and only when someone passes the filter. An
                // unreadable time is therefore reported once per slot, and not at all for slots of
                // other trainers.
                if (!timeRead) {
                    timeRead = true;
                    const QString typed = textIn(SlotContent::Time);
                    time = parseSlotTime(typed);
                    if (!time)
                        out.skipped << skippedLine(date, courseCode, slot, typed);
                }
                // Without a time, the slot gives no hour to any role.
                if (!time)
                    break;
                LessonHour hour;
                hour.trainerId = *person;
                hour.role = role;
                hour.date = date;
                hour.courseId = courseId;
                hour.slot = slot;
                hour.time = *time;
                hour.roomId = idIn(SlotContent::Room);
                hour.courseCode = courseCode;
                hour.courseName = corsi.text(courseId, QStringLiteral("descr"));
                const QString subject = materie.text(idIn(SlotContent::Subject), QStringLiteral("descr_mat"));
                // The master data's name wins. The text stored in the slot is used only when the
                // lookup gives nothing.
                hour.subject = subject.isEmpty() ? textIn(SlotContent::Subject).trimmed() : subject;
                const QString unitNumber = ripartizioni.text(rudId, QStringLiteral("n_ud"));
                hour.unit = unitNumber.isEmpty()
                                ? textIn(SlotContent::Unit).trimmed()
                                : joined(unitNumber, ripartizioni.text(rudId, QStringLiteral("descr_uni")));
                const QString room = joined(strutture.text(hour.roomId, QStringLiteral("sigla_lab")),
                                            roomDescription(strutture.text(hour.roomId, QStringLiteral("descr_lab_a"))));
                // The room is its code and described name joined. When both are empty, the stored
                // room text is used instead.
                hour.room = room.isEmpty() ? textIn(SlotContent::Room).trimmed() : room;
                out.hours.push_back(std::move(hour));
            }
        }
    }
    return out;
}

} // namespace timetable
