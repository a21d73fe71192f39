#pragma once
// Days of the timetable built in memory with the columns the prints read
// (those of the shared timetable list), and lookups on laid-out pages.

#include "DaySlotColumns.h"
#include "OrarioPrint.h"
#include "ReportPages.h"
#include "ReportTestSupport.h"

#include <QDate>
#include <optional>
#include <vector>

namespace orario_test {

// A slot with a subject (id 1, code "M<slot>") and its people.
struct Lezione {
    int slot;
    std::optional<qint64> doc, tut, codoc;
};

struct Giorno {
    QDate data;
    QString corso = QStringLiteral("C1");
    std::vector<Lezione> lezioni{{1, 10, {}, {}}};
};

inline QString slotColumn(int slot, const char *what)
{
    return slotColumnName(slot, QLatin1String(what));
}

inline QVariant idOrNull(const std::optional<qint64> &id)
{
    return id ? QVariant(*id) : QVariant();
}

// What a slot's column holds: every slot has its time; a lesson (none for
// a free slot) fills subject, unit, room and people; no module, no room id.
inline QVariant slotValue(int slot, const Lezione *l, const SlotColumnSpec &column)
{
    const bool id = column.kind == SlotColumnKind::Id;
    auto name = [](const char *prefix, const std::optional<qint64> &person) {
        return person ? QVariant(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(*person)) : QVariant();
    };
    if (column.content == SlotContent::Time)
        return QStringLiteral("%1:00/%2:00").arg(7 + slot, 2, 10, QLatin1Char('0')).arg(8 + slot, 2, 10, QLatin1Char('0'));
    if (!l)
        return {};
    switch (column.content) {
    case SlotContent::Subject:
        return id ? QVariant(qint64(1)) : QVariant(QStringLiteral("M%1").arg(slot));
    case SlotContent::Unit:
        return id ? QVariant(qint64(100 + slot)) : QVariant(QStringLiteral("UD%1").arg(slot));
    case SlotContent::Room:
        return id ? QVariant() : QVariant(QStringLiteral("A%1").arg(slot));
    case SlotContent::Teacher:
        return id ? idOrNull(l->doc) : name("Doc", l->doc);
    case SlotContent::Tutor:
        return id ? idOrNull(l->tut) : name("Tut", l->tut);
    case SlotContent::CoTeacher:
        return id ? idOrNull(l->codoc) : name("Codoc", l->codoc);
    default:
        return {};
    }
}

// The days as rows with the columns of the timetable list the print reads.
inline std::shared_ptr<reports::RowTable> giorni(const std::vector<Giorno> &days)
{
    QStringList columns{"giorno", "data", "sigla_corso"};
    for (int slot = 1; slot <= timetable::kSlotCount; ++slot)
        for (const SlotColumnSpec &column : kSlotColumns)
            columns << slotColumnName(slot, column);
    auto table = std::make_shared<reports::RowTable>(columns);
    for (const Giorno &day : days) {
        QVariantList row{QString(), day.data, day.corso};
        for (int slot = 1; slot <= timetable::kSlotCount; ++slot) {
            const Lezione *l = nullptr;
            for (const Lezione &candidate : day.lezioni)
                if (candidate.slot == slot)
                    l = &candidate;
            for (const SlotColumnSpec &column : kSlotColumns)
                row << slotValue(slot, l, column);
        }
        table->append(row);
    }
    return table;
}

// Laid out with fixed metrics: the same pages whatever fonts are installed.
inline reports::PagedReport layout(const std::vector<Giorno> &days, const timetable::TimetablePrintSettings &s,
                                   timetable::PrintFormat format = timetable::PrintFormat::A4)
{
    return reports::layoutReport(timetable::stampaOrario(giorni(days), s, format), reports::test::FixedMeasurer());
}

inline const reports::PlacedBand *band(const reports::Page &page, const QString &name)
{
    for (const reports::PlacedBand &b : page.bands)
        if (b.name == name)
            return &b;
    return nullptr;
}

inline const reports::Item *item(const reports::PlacedBand &band, const QString &name)
{
    for (const reports::Item &i : band.items)
        if (i.name == name)
            return &i;
    return nullptr;
}

// The rows printed on each page, by their index.
inline std::vector<std::vector<int>> rowsPerPage(const reports::PagedReport &paged)
{
    std::vector<std::vector<int>> out;
    for (const reports::Page &page : paged.pages) {
        out.emplace_back();
        for (const reports::PlacedBand &b : page.bands)
            if (b.name == timetable::orario::detail)
                out.back().push_back(b.row);
    }
    return out;
}

} // namespace orario_test
