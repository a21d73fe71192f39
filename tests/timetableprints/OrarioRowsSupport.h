#pragma once
// Days of the timetable built in memory with the columns the prints read
// (those of the shared timetable list), and lookups on laid-out pages.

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
    return QStringLiteral("h%1_%2").arg(slot).arg(QLatin1String(what));
}

inline QVariant idOrNull(const std::optional<qint64> &id)
{
    return id ? QVariant(*id) : QVariant();
}

// Every slot has its time; a lesson fills subject, unit, room and people.
inline std::shared_ptr<reports::RowTable> giorni(const std::vector<Giorno> &days)
{
    QStringList columns{"giorno", "data", "sigla_corso"};
    const char *texts[] = {"ora", "de_mat", "de_rud", "de_doc", "de_str", "de_tut", "de_codoc"};
    const char *ids[] = {"id_rud", "id_mat", "id_doc", "id_tut", "id_codoc"};
    for (int slot = 1; slot <= timetable::kSlotCount; ++slot) {
        for (const char *t : texts)
            columns << slotColumn(slot, t);
        for (const char *i : ids)
            columns << slotColumn(slot, i);
    }
    auto table = std::make_shared<reports::RowTable>(columns);
    for (const Giorno &day : days) {
        QVariantList row{QString(), day.data, day.corso};
        for (int slot = 1; slot <= timetable::kSlotCount; ++slot) {
            const Lezione *l = nullptr;
            for (const Lezione &candidate : day.lezioni)
                if (candidate.slot == slot)
                    l = &candidate;
            row << QStringLiteral("%1:00/%2:00").arg(7 + slot, 2, 10, QLatin1Char('0')).arg(8 + slot, 2, 10, QLatin1Char('0'));
            if (!l) {
                row << QVariant() << QVariant() << QVariant() << QVariant() << QVariant() << QVariant();
                row << QVariant() << QVariant() << QVariant() << QVariant() << QVariant();
                continue;
            }
            auto name = [](const char *prefix, const std::optional<qint64> &id) {
                return id ? QVariant(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(*id)) : QVariant();
            };
            row << QStringLiteral("M%1").arg(slot) << QStringLiteral("UD%1").arg(slot) << name("Doc", l->doc)
                << QStringLiteral("A%1").arg(slot) << name("Tut", l->tut) << name("Codoc", l->codoc);
            row << QVariant(qint64(100 + slot)) << QVariant(qint64(1)) << idOrNull(l->doc) << idOrNull(l->tut)
                << idOrNull(l->codoc);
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
