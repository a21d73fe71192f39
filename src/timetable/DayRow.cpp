#include "DayRow.h"

#include "DateText.h"
#include "SlotColumns.h"
#include "SlotTime.h"

namespace timetable {

namespace {

// One text of a slot: its column, its caption in notices and the most
// characters the column holds.
struct SlotText {
    const char *suffix;
    const char *caption;
    int maxLength;
    QString Slot::*member;
};

const SlotText kSlotTexts[] = {
    {"ora", "Orario", 11, &Slot::ora},
    {"de_rud", "R.U.D.", 15, &Slot::rud},
    {"de_mat", "Materia", 15, &Slot::mat},
    {"de_doc", "Docente", 50, &Slot::doc},
    {"de_str", "Struttura", 15, &Slot::str},
    {"de_tut", "Tutor", 50, &Slot::tut},
    {"de_codoc", "Co-Docente", 50, &Slot::codoc},
};

struct SlotId {
    const char *suffix;
    Id Slot::*member;
};

const SlotId kSlotIds[] = {
    {"id_mod", &Slot::id_mod}, {"id_rud", &Slot::id_rud}, {"id_mat", &Slot::id_mat},
    {"id_doc", &Slot::id_doc}, {"id_str", &Slot::id_str}, {"id_tut", &Slot::id_tut},
    {"id_codoc", &Slot::id_codoc},
};

QStringList buildColumns()
{
    QStringList columns{QStringLiteral("data"), QStringLiteral("giorno"), QStringLiteral("id_cor"),
                        QStringLiteral("cr")};
    for (int n = 1; n <= kSlotCount; ++n) {
        for (const SlotText &t : kSlotTexts)
            columns << slotColumn(n, QLatin1String(t.suffix));
        for (const SlotId &i : kSlotIds)
            columns << slotColumn(n, QLatin1String(i.suffix));
    }
    return columns;
}

// The text stored for a slot's text: never null (an empty slot stores
// empty texts), and the time in its one form.
QString storedText(const Slot &slot, const SlotText &t)
{
    const QString text = (slot.*t.member).isNull() ? QStringLiteral("") : slot.*t.member;
    return t.member == &Slot::ora ? normalisedSlotTime(text) : text;
}

} // namespace

const QStringList &dayColumns()
{
    static const QStringList columns = buildColumns();
    return columns;
}

QVariantList dayValues(const Day &day)
{
    QVariantList values{day.date.isValid() ? QVariant(day.date) : QVariant(), giorno_settimana(day.date),
                        bindId(day.courseId), QStringLiteral("\r\n")};
    for (int n = 1; n <= kSlotCount; ++n) {
        const Slot &slot = day.slot(n);
        for (const SlotText &t : kSlotTexts)
            values << storedText(slot, t);
        for (const SlotId &i : kSlotIds)
            values << bindId(slot.*i.member);
    }
    return values;
}

QStringList slotTimesOf(const Day &day)
{
    QStringList times;
    for (int n = 1; n <= kSlotCount; ++n)
        times << day.slot(n).ora;
    return times;
}

QString dayTimesNotice(const Day &day)
{
    return slotTimesNotice(slotTimesOf(day));
}

QString tooLongNotice(const Day &day)
{
    for (int n = 1; n <= kSlotCount; ++n)
        for (const SlotText &t : kSlotTexts)
            if (storedText(day.slot(n), t).size() > t.maxLength)
                return QStringLiteral("Ora %1: il campo %2 non può superare %3 caratteri!")
                    .arg(n)
                    .arg(QLatin1String(t.caption))
                    .arg(t.maxLength);
    return {};
}

} // namespace timetable
