/*
 * Builds the course summary as nested bands on an A4 landscape page. Module rows come from the
 * course; each module's units are looked up by the module's id, and each unit's distributions by
 * the unit's id. A margin trailer, a total and a colour legend follow. Each section's column
 * layout is computed from the content width w, in millimetres, and shared by its title band and
 * its data band, so titles and values line up. Each margin row carries its own colour, which is
 * applied to its margin cell just before that row prints.
 */
#include "RiepilogoPrint.h"

#include "MarginColours.h"
#include "OrarioRows.h"

#include <array>

namespace timetable {

using reports::Band;
using reports::Item;

namespace riepilogo {
// With n = 2 this gives "legenda2", the name of the footer's second legend square.
QString legendSquare(int n)
{
    return QStringLiteral("legenda%1").arg(n);
}
} // namespace riepilogo

namespace {

constexpr qreal kRow = 6;        // height of a line band (mm)
constexpr qreal kIndent = 10;    // indentation of each nested level
constexpr qreal kSmall = 8;      // points of the descriptive texts

// One column: its printed title, the name of the item showing the value, the data field it reads,
// and its left edge and width in millimetres from the content's left margin.
struct Column {
    QString title;
    QString name;
    QString field;
    qreal left;
    qreal width;
};

// The module columns, shared by the title row and the module band.
std::array<Column, 5> moduleColumns(qreal w)
{
    // The description takes whatever the fixed columns leave. With w = 270 it runs from 155 with
    // width 90 and ends at 245 = w - 25, where the planned hours start.
    return {{
        {QStringLiteral("Sigla Corso"), QStringLiteral("q_sigla_corso"), QStringLiteral("sigla_corso"), 0, 30},
        {QStringLiteral("Categoria"), QStringLiteral("q_categoria"), QStringLiteral("categoria"), 30, 60},
        {QStringLiteral("Materia"), QStringLiteral("q_materia"), QStringLiteral("materia"), 90, 65},
        {QStringLiteral("Descrizione"), QStringLiteral("q_descrizione"), QStringLiteral("descrizione"), 155, w - 180},
        {QStringLiteral("Ore Prev."), QStringLiteral("q_ore_previste"), QStringLiteral("ore_previste"), w - 25, 25},
    }};
}

// The distribution columns, shared by their header and their band.
std::array<Column, 7> distributionColumns(qreal w)
{
    // The hour columns are fixed at the right and the dates sit before them. The text width is
    // split 40/60 between trainer and objective. With w = 270: texts = 270 - 20 - 44 - 60 = 146,
    // so Docente spans 20–78.4, Obiettivo 78.4–166, Dal 166–188, Al 188–210, and the three hour
    // columns span 210–270.
    const qreal left = 2 * kIndent;
    const qreal numbers = 20;
    const qreal dates = 22;
    const qreal texts = w - left - 2 * dates - 3 * numbers;
    return {{
        {QStringLiteral("Docente"), QStringLiteral("q_doc_rud"), QStringLiteral("docente"), left, texts * 0.4},
        {QStringLiteral("Obiettivo"), QStringLiteral("q_obi_rud"), QStringLiteral("obiettivo"), left + texts * 0.4,
         texts * 0.6},
        {QStringLiteral("Dal"), QStringLiteral("q_dal_rud"), QStringLiteral("data_dal"), left + texts, dates},
        {QStringLiteral("Al"), QStringLiteral("q_al_rud"), QStringLiteral("data_al"), left + texts + dates, dates},
        {QStringLiteral("Ore: Res."), QStringLiteral("q_ore_res_rud"), QStringLiteral("ore_residue"),
         w - 3 * numbers, numbers},
        {QStringLiteral("Assegn."), QStringLiteral("q_ore_ass_rud"), QStringLiteral("ore_assegnate"), w - 2 * numbers,
         numbers},
        {QStringLiteral("Prev."), QStringLiteral("q_ore_prev_rud"), QStringLiteral("ore_previste"), w - numbers,
         numbers},
    }};
}

// The band is 2 mm taller than the frame, which leaves a gap under it.
Band pageHeader(qreal w, const RiepilogoSettings &s)
{
    const qreal boxHeight = 22;
    Band band(riepilogo::pageHeader, boxHeight + 2);
    band.add(Item::makeBox(QStringLiteral("cornice"), QRectF(0, 0, w, boxHeight)).framed());
    // The secondary text is hidden, not left out, so an item with that name always exists. When it
    // is blank, the main heading takes the full width instead of the left half.
    const bool secondary = !s.secondaryHeading.trimmed().isEmpty();
    const qreal headingWidth = secondary ? w / 2 : w;
    band.add(Item::makeText(riepilogo::heading, QRectF(1, 1, headingWidth - 2, boxHeight - 2), s.heading)
                 .bold()
                 .size(10)
                 .wrap()
                 .align(Qt::AlignCenter));
    Item memo = Item::makeText(riepilogo::secondaryHeading, QRectF(w / 2 + 1, 1, w / 2 - 2, boxHeight - 2),
                               s.secondaryHeading)
                    .bold()
                    .wrap()
                    .align(Qt::AlignCenter);
    memo.visible = secondary;
    band.add(memo);
    return band;
}

// The framed row of the module columns' titles, in the module colour.
Band moduleTitles(qreal w, const RiepilogoSettings &s)
{
    // A framed box in the module colour spans the whole row behind the titles. Each title is inset
    // 1 mm on both sides of its column.
    Band band(riepilogo::moduleTitles, kRow);
    band.add(Item::makeBox(QStringLiteral("sfondo_titoli"), QRectF(0, 0, w, kRow), s.moduli).framed());
    for (const Column &c : moduleColumns(w))
        band.add(Item::makeText(QStringLiteral("titolo_") + c.field, QRectF(c.left + 1, 0, c.width - 2, kRow),
                                c.title)
                     .bold());
    return band;
}

// The module colour is set as the band's own background rather than as a box. Only the
// planned-hours value is centred; the other values are wrapped.
Band moduleBand(qreal w, const RiepilogoSettings &s)
{
    Band band(riepilogo::module, kRow);
    band.stretch = true;
    band.background = s.moduli;
    for (const Column &c : moduleColumns(w)) {
        Item field = Item::makeField(c.name, QRectF(c.left + 1, 0, c.width - 2, kRow), c.field).wrap();
        if (c.field == QLatin1String("ore_previste"))
            field.align(Qt::AlignCenter);
        band.add(field);
    }
    return band;
}

// The coloured strip of a nested band, from its indentation to the right.
Item background(qreal left, qreal w, const QColor &colour)
{
    // The strip runs from the given indentation to the right edge, so deeper levels show a shorter
    // coloured strip.
    return Item::makeBox(riepilogo::background, QRectF(left, 0, w - left, kRow), colour);
}

// Items are laid out left to right with a running x, which the caption lambda advances. The calls
// must therefore stay in this order.
Band unitBand(qreal w, const RiepilogoSettings &s)
{
    Band band(riepilogo::units, kRow);
    band.stretch = true;
    band.add(background(kIndent, w, s.unita));
    qreal x = kIndent + 1;
    auto caption = [&](const QString &name, const QString &text, qreal width) {
        band.add(Item::makeText(name, QRectF(x, 0, width, kRow), text).bold().underline());
        x += width;
    };
    // Trace: x starts at 11; the "N°" caption moves it to 19; the number field sits at 19 and x
    // jumps 12 to 31; the "Unità Didattica:" caption moves it to 61.
    caption(QStringLiteral("titolo_nud"), QStringLiteral("N°"), 8);
    band.add(Item::makeField(QStringLiteral("q_nud_ud"), QRectF(x, 0, 10, kRow), QStringLiteral("n_ud")));
    x += 12;
    caption(QStringLiteral("titolo_ud"), QStringLiteral("Unità Didattica:"), 30);
    const qreal hoursCaption = 18;
    const qreal hours = 20;
    // The description takes the room left after the hours caption, the hours value and a 2 mm gap.
    // With x = 61 it ends at w - 40. The caption then spans w - 38 to w - 20, and the hours field
    // ends exactly at w.
    const qreal descr = w - x - hoursCaption - hours - 2;
    band.add(Item::makeField(QStringLiteral("q_descr_ud"), QRectF(x, 0, descr, kRow), QStringLiteral("descrizione"))
                 .size(kSmall)
                 .wrap());
    x += descr + 2;
    caption(QStringLiteral("titolo_prev_ud"), QStringLiteral("Ore Prev."), hoursCaption);
    band.add(Item::makeField(QStringLiteral("q_prev_ud"), QRectF(x, 0, hours, kRow), QStringLiteral("ore_previste"))
                 .align(Qt::AlignCenter));
    return band;
}

Band distributionTitles(qreal w, const RiepilogoSettings &s)
{
    Band band(riepilogo::distributionTitles, kRow);
    // The strip is indented two levels, matching the distribution band below, so titles and values
    // share the same coloured area.
    band.add(background(2 * kIndent, w, s.ripartizioni));
    for (const Column &c : distributionColumns(w))
        band.add(Item::makeText(QStringLiteral("titolo_") + c.field, QRectF(c.left + 1, 0, c.width - 2, kRow),
                                c.title)
                     .bold()
                     .underline());
    return band;
}

// One field per column: the two text columns small and wrapped, the others centred.
template <std::size_t N>
void addFields(Band &band, const std::array<Column, N> &columns, const QString &text1, const QString &text2)
{
    // The two named columns get the smaller font and wrapping. Every other column, numbers and
    // dates alike, is centred.
    for (const Column &c : columns) {
        Item field = Item::makeField(c.name, QRectF(c.left + 1, 0, c.width - 2, kRow), c.field);
        if (c.field == text1 || c.field == text2)
            field.size(kSmall).wrap();
        else
            field.align(Qt::AlignCenter);
        band.add(field);
    }
}

Band distributionBand(qreal w, const RiepilogoSettings &s)
{
    Band band(riepilogo::distributions, kRow);
    band.stretch = true;
    band.add(background(2 * kIndent, w, s.ripartizioni));
    addFields(band, distributionColumns(w), QStringLiteral("docente"), QStringLiteral("obiettivo"));
    return band;
}

// The margin columns, shared by their header and their band.
std::array<Column, 7> marginColumns(qreal w)
{
    // The text width is what remains after three numeric columns, the 16 mm unit and the 46 mm
    // period. It is split 40/60 between module and trainer. The period then ends at texts + 62 = w
    // - 66, where the hour columns begin.
    const qreal numbers = 22;
    const qreal texts = w - 3 * numbers - 16 - 46;
    return {{
        {QStringLiteral("Modulo"), QStringLiteral("q_mod_mar"), QStringLiteral("modulo"), 0, texts * 0.4},
        {QStringLiteral("U.D."), QStringLiteral("q_nud_mar"), QStringLiteral("nud"), texts * 0.4, 16},
        {QStringLiteral("Docente"), QStringLiteral("q_doc_mar"), QStringLiteral("docente"), texts * 0.4 + 16,
         texts * 0.6},
        {QStringLiteral("Periodo"), QStringLiteral("q_per_mar"), QStringLiteral("periodo"), texts + 16, 46},
        {QStringLiteral("Ore Res."), QStringLiteral("q_res_mar"), QStringLiteral("ore_residue"), w - 3 * numbers,
         numbers},
        {QStringLiteral("Ore Utili"), QStringLiteral("q_uti_mar"), QStringLiteral("ore_utili"), w - 2 * numbers,
         numbers},
        {QStringLiteral("Margine"), QStringLiteral("q_margine"), QStringLiteral("margine"), w - numbers, numbers},
    }};
}

Band marginTitles(qreal w)
{
    // The band is 14 mm high. It holds a rule at y = 2, the section title from 3 to 8, and the
    // column titles from 8 down to its bottom.
    Band band(riepilogo::marginTitles, 14);
    band.add(Item::makeLine(QStringLiteral("riga_margini"), QPointF(0, 2), QPointF(w, 2)));
    band.add(Item::makeText(QStringLiteral("titolo_margini"), QRectF(0, 3, w, 5),
                            QStringLiteral("MARGINE DELLE RIPARTIZIONI (ore utilizzabili fino alla fine del periodo "
                                           "meno ore residue)"))
                 .bold());
    for (const Column &c : marginColumns(w))
        band.add(Item::makeText(QStringLiteral("titolo_") + c.field, QRectF(c.left + 1, 8, c.width - 2, kRow),
                                c.title)
                     .bold()
                     .underline());
    return band;
}

Band marginBand(qreal w)
{
    Band band(riepilogo::margins, kRow);
    band.stretch = true;
    addFields(band, marginColumns(w), QStringLiteral("modulo"), QStringLiteral("docente"));
    // This runs for each row before it prints. It colours only the margin cell, using the row's
    // "colore" value, which marginRows fills from the margin's level.
    band.beforePrint = [](reports::PrintContext &context) {
        context.band.item(QStringLiteral("q_margine")).fill = context.row.value(QStringLiteral("colore")).value<QColor>();
    };
    return band;
}

QString periodo(const rules::DistributionFacts &d)
{
    // If either date is missing, the period is empty; otherwise it is the two dates joined by " -
    // ".
    if (!d.dal.isValid() || !d.al.isValid())
        return {};
    return d.dal.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + d.al.toString(QStringLiteral("dd/MM/yyyy"));
}

// One row per distribution with hours left, in the order of the list.
std::shared_ptr<const reports::DataSource> marginRows(const rules::CourseMargins &margins)
{
    // The column list must stay in the same order as the values appended below, since each row is
    // added by position.
    auto rows = std::make_shared<reports::RowTable>(QStringList{
        "modulo", "nud", "docente", "periodo", "ore_residue", "ore_utili", "margine", "colore"});
    for (const rules::HoursMargin &m : margins.margins) {
        const rules::DistributionFacts *d = margins.distribution(m.distributionId);
        // A margin whose distribution is not found in the course gives no row.
        if (!d)
            continue;
        const bool counted = m.kind == rules::HoursMargin::Kind::Counted;
        // Usable hours are filled only for a Counted margin; for any other kind, that cell holds a
        // null QVariant.
        rows->append({d->moduleCode, d->nud, d->trainerName, periodo(*d), m.remaining,
                      counted ? QVariant(m.usable) : QVariant(), m.text(), marginColour(m.level)});
    }
    return rows;
}

// The margins print once, after the last module.
reports::SubDetail marginSection(qreal w, const rules::CourseMargins &margins)
{
    reports::SubDetail section;
    section.name = riepilogo::margins;
    // The table is built once, when the section is made. The lambda ignores its master row and
    // returns the same rows every time.
    section.rows = [rows = marginRows(margins)](const reports::RowRef &) { return rows; };
    section.body.heading = marginTitles(w);
    section.body.detail = marginBand(w);
    return section;
}

Band summaryBand(qreal w, const QString &total)
{
    // The band is 12 mm high: a rule at y = 2, then the total in 12-point bold from 4 to 12.
    Band band(riepilogo::summary, 12);
    band.add(Item::makeLine(QStringLiteral("riga"), QPointF(0, 2), QPointF(w, 2)));
    band.add(Item::makeText(riepilogo::total, QRectF(0, 4, w, 8), total).bold().size(12));
    return band;
}

Band pageFooter(qreal w, const RiepilogoSettings &s, const QString &period)
{
    Band band(riepilogo::pageFooter, 8);
    const std::array<std::pair<QColor, QString>, 3> legend{{
        {s.moduli, QStringLiteral("Moduli")},
        {s.unita, QStringLiteral("Unità Didattiche")},
        {s.ripartizioni, QStringLiteral("Ripartizioni Unità Didattica")},
    }};
    // Each legend entry takes a 4 mm square, a 1 mm gap, its caption and 3 mm of space. Trace: the
    // squares sit at 0, 26 and 66. "Annualità:" then starts at 126, and the period text spans 146
    // to 206.
    qreal x = 0;
    const qreal captionWidths[] = {18, 32, 52};
    for (int i = 0; i < 3; ++i) {
        band.add(Item::makeBox(riepilogo::legendSquare(i + 1), QRectF(x, 2, 4, 4), legend[i].first).framed());
        band.add(Item::makeText(QStringLiteral("titolo_legenda%1").arg(i + 1), QRectF(x + 5, 0, captionWidths[i], 8),
                                legend[i].second)
                     .bold()
                     .size(kSmall));
        x += 5 + captionWidths[i] + 3;
    }
    band.add(Item::makeText(QStringLiteral("titolo_annualita"), QRectF(x, 0, 20, 8), QStringLiteral("Annualità:"))
                 .bold()
                 .size(kSmall));
    band.add(Item::makeText(riepilogo::period, QRectF(x + 20, 0, 60, 8), period).size(kSmall));
    // The text holds {page} and {pages} placeholders and is marked for page numbering. It is
    // right-aligned in the last 40 mm.
    band.add(Item::makeText(QStringLiteral("q_pag"), QRectF(w - 40, 0, 40, 8), QStringLiteral("Pag. {page} di {pages}"))
                 .size(kSmall)
                 .align(Qt::AlignRight | Qt::AlignVCenter)
                 .withPageNumbers());
    return band;
}

using RowsById = std::map<qint64, std::shared_ptr<const reports::DataSource>>;

// Each id's rows are copied into their own OrarioRows once, here, not on each lookup.
std::shared_ptr<const RowsById> sources(const std::map<qint64, fb::Rows> &rows)
{
    auto out = std::make_shared<RowsById>();
    for (const auto &[id, list] : rows)
        (*out)[id] = std::make_shared<OrarioRows>(list);
    return out;
}

reports::RowsOf childrenOf(const std::map<qint64, fb::Rows> &rows)
{
    // The master row's "id" picks the child rows. An id with no entry gives nullptr.
    return [byId = sources(rows)](const reports::RowRef &master) -> std::shared_ptr<const reports::DataSource> {
        const auto it = byId->find(master.value(QStringLiteral("id")).toLongLong());
        return it == byId->end() ? nullptr : it->second;
    };
}

} // namespace

// The units section is keyed by module id and nests the distributions section, keyed by unit id.
// The distributions section must be complete before it is moved into units, and units before it is
// moved into the report. The margins go in as a trailer after the modules.
reports::Report stampaRiepilogo(const RiepilogoCorso &corso, const RiepilogoSettings &settings)
{
    reports::Report report;
    report.name = QStringLiteral("Riepilogo corso");
    report.format = reports::PageFormat::a4Landscape();
    const qreal w = report.format.contentWidth();
    report.data = std::make_shared<OrarioRows>(corso.moduli);
    report.pageHeader = pageHeader(w, settings);
    report.body.heading = moduleTitles(w, settings);
    report.body.detail = moduleBand(w, settings);

    reports::SubDetail distributions;
    distributions.name = riepilogo::distributions;
    distributions.rows = childrenOf(corso.ripartizioni);
    distributions.body.heading = distributionTitles(w, settings);
    distributions.body.detail = distributionBand(w, settings);

    reports::SubDetail units;
    units.name = riepilogo::units;
    units.rows = childrenOf(corso.unita);
    units.body.detail = unitBand(w, settings);
    units.body.subDetails.push_back(std::move(distributions));

    report.body.subDetails.push_back(std::move(units));
    report.trailers.push_back(marginSection(w, corso.margini));
    report.summary = summaryBand(w, testoTotaleCorso(corso));
    report.pageFooter = pageFooter(w, settings, testoAnnualita(corso));
    return report;
}

} // namespace timetable
