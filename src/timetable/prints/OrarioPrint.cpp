/*
 * Builds the weekly timetable report, with one detail band per saved day, on the A4 or A3
 * geometry. For every slot the detail band holds one field per printed text, a hidden white cover
 * and the rules. slotItems records where these items sit, and the band's beforePrint callback uses
 * those positions for each day. It fills in the weekday, hides blank slots behind their covers,
 * and sets page breaks and shading by comparing the day with the row before it. usaOre11o12 tells
 * whether any day fills slot 11 or 12.
 */
#include "OrarioPrint.h"

#include "DateText.h"
#include "OrarioGeometry.h"
#include "OrarioRows.h"
#include "SlotColumns.h"
#include "TimetableSelection.h"

#include <algorithm>
#include <array>
#include <vector>

namespace timetable {

using reports::Band;
using reports::Item;
using reports::PrintContext;
using reports::RowRef;
using Settings = TimetablePrintSettings;

namespace orario {
QString cover(int slot)
{
    return QStringLiteral("copri_h%1").arg(slot);
}
} // namespace orario

namespace {

// A slot's printed texts, top to bottom (the time first, with no caption
// beside it), as the declaration of a slot's columns places them.
std::vector<SlotColumnSpec> printedTexts()
{
    // Only columns with a printLine of 0 or more print. Sorting by printLine puts them top to
    // bottom, whatever their order in kSlotColumns.
    std::vector<SlotColumnSpec> texts;
    for (const SlotColumnSpec &column : kSlotColumns)
        if (column.printLine >= 0)
            texts.push_back(column);
    std::sort(texts.begin(), texts.end(),
              [](const SlotColumnSpec &a, const SlotColumnSpec &b) { return a.printLine < b.printLine; });
    return texts;
}

const std::vector<SlotColumnSpec> &slotTexts()
{
    // Built once. slotItems and detail walk it in the same order, so a slot's texts[i] is the item
    // of slotTexts()[i].
    static const std::vector<SlotColumnSpec> texts = printedTexts();
    return texts;
}

QString slotField(int slot, const SlotColumnSpec &column)
{
    return slotColumn(slot, QLatin1String(column.suffix));
}

Band pageHeader(const OrarioGeometry &g, const Settings &s)
{
    const qreal w = g.width();
    Band band(orario::pageHeader, g.logoHeight + 2);
    // The frame below is sized from the band's starting height.
    band.stretch = true; // a long heading makes the box taller
    band.add(Item::makeBox(QStringLiteral("cornice"), QRectF(0, 0, w, band.height)).framed());
    Item logo1 = Item::makeImage(g.logo1Item, QRectF(1, 1, g.logoWidth, g.logoHeight), s.logo1);
    logo1.visible = !s.logo1.isNull();
    band.add(logo1);

    const qreal left = g.logoWidth + 2;
    const qreal right = w - g.logoWidth - 2 - g.pageNumberWidth;
    const QRectF headings(left, 1, right - left, g.logoHeight);
    const bool secondary = !s.secondaryHeading.trimmed().isEmpty();
    if (!secondary) {
        band.add(Item::makeText(g.headingItem, headings, s.heading).bold().size(10).wrap().align(Qt::AlignCenter));
    } else {
        // Each heading gets half the room; the first gives up 1 mm as a gap between the two.
        const qreal half = headings.width() / 2;
        band.add(Item::makeText(g.headingItem, QRectF(left, 1, half - 1, g.logoHeight), s.heading)
                     .size(8)
                     .wrap()
                     .align(Qt::AlignCenter));
        band.add(Item::makeText(g.secondaryItem, QRectF(left + half, 1, half, g.logoHeight), s.secondaryHeading)
                     .size(8)
                     .wrap()
                     .align(Qt::AlignCenter));
    }
    band.add(Item::makeText(orario::pageNumber, QRectF(right, 1, g.pageNumberWidth, g.logoHeight),
                            QStringLiteral("Pag. {page} di {pages}"))
                 .size(g.fontSize + 1)
                 .align(Qt::AlignCenter)
                 .withPageNumbers());
    Item logo2 = Item::makeImage(g.logo2Item, QRectF(w - g.logoWidth - 1, 1, g.logoWidth, g.logoHeight), s.logo2);
    logo2.visible = !s.logo2.isNull();
    band.add(logo2);
    return band;
}

// The filter line (when there is one) and the framed row of bold titles.
Band columnTitles(const OrarioGeometry &g, const Settings &s)
{
    const bool filters = !s.filterLine.isEmpty();
    // With a filter line the titles move down by one title height, so on A4 the band is 6 + 6 = 12
    // mm.
    const qreal top = filters ? g.titleHeight : 0;
    Band band(orario::columnTitles, top + g.titleHeight);
    if (filters)
        band.add(Item::makeText(orario::filterLine, QRectF(0, 0, g.width(), g.titleHeight), s.filterLine)
                     .size(10)
                     .align(Qt::AlignCenter)
                     .framed());
    const qreal titleSize = g.fontSize + 1;
    // The first title spans the day and caption columns together: 20 + 15 = 35 mm on A4.
    band.add(Item::makeText(QStringLiteral("titolo_data"), QRectF(0, top, g.slotsLeft(), g.titleHeight),
                            QStringLiteral("DATA"))
                 .bold()
                 .size(titleSize)
                 .align(Qt::AlignCenter)
                 .framed());
    for (int slot = 1; slot <= g.slotCount; ++slot)
        band.add(Item::makeText(QStringLiteral("titolo_ora%1").arg(slot),
                                QRectF(g.slotLeft(slot), top, g.slotWidth(), g.titleHeight),
                                QStringLiteral("ORA %1").arg(slot))
                     .bold()
                     .size(titleSize)
                     .align(Qt::AlignCenter)
                     .framed());
    return band;
}

// Which ISO week (with its year) a day falls in.
int weekOf(const QDate &date)
{
    int year = 0;
    // Near New Year the ISO week-numbering year can differ from the calendar year (31 December can
    // fall in week 1), so the year comes from weekNumber. Y × 100 + W only needs to differ between
    // weeks; it is compared, never decoded.
    const int week = date.weekNumber(&year);
    return year * 100 + week;
}

// What a day's callback needs of one slot: where its items sit in the band
// (the run's copy keeps the order) and the id columns it reads.
struct SlotItems {
    // Positions in the band's items; -1 when no item of that name exists.
    int cover = -1;
    std::array<int, kPrintedSlotLines> texts{};
    QString subjectId;
    QString personId; // the column of the role shown, empty for everyone
};

int indexOf(const Band &band, const QString &name)
{
    for (size_t i = 0; i < band.items.size(); ++i)
        if (band.items[i].name == name)
            return int(i);
    return -1;
}

std::vector<SlotItems> slotItems(const Band &band, int slotCount, const Settings &s)
{
    // The person column is read only when the chosen role has a slot column and a person is set.
    // Otherwise personId stays empty and every slot with a subject prints.
    const std::optional<SlotContent> role = personContent(s.onlyRole);
    const bool onePerson = role && s.onlyPerson;
    std::vector<SlotItems> out;
    for (int slot = 1; slot <= slotCount; ++slot) {
        SlotItems items;
        items.cover = indexOf(band, orario::cover(slot));
        for (size_t i = 0; i < slotTexts().size(); ++i)
            items.texts[i] = indexOf(band, slotField(slot, slotTexts()[i]));
        items.subjectId = slotColumn(slot, SlotContent::Subject, SlotColumnKind::Id);
        if (onePerson)
            items.personId = slotColumn(slot, *role, SlotColumnKind::Id);
        out.push_back(items);
    }
    return out;
}

// Whether a slot of the day prints blank: no subject, or, when the print
// shows one person only, that person not in the chosen role there.
bool blanked(const RowRef &day, const SlotItems &slot, const Settings &s)
{
    // A slot with no subject id prints blank, whatever else it holds.
    if (!idOf(day.value(slot.subjectId)))
        return true;
    // With one person shown, a slot whose role column holds someone else, or nobody, is blanked
    // too.
    return !slot.personId.isEmpty() && idOf(day.value(slot.personId)) != s.onlyPerson;
}

// The page breaks and the shading, from the day printed before this one.
void breakAndShade(PrintContext &ctx, const Settings &s)
{
    // The first day has no day before it, so it gets no break and keeps the band's current
    // background.
    if (ctx.row.index() == 0)
        return;
    const RowRef previous(ctx.row.source(), ctx.row.index() - 1);
    const QString course = ctx.row.text(QStringLiteral("sigla_corso"));
    const bool courseChanged = course != previous.text(QStringLiteral("sigla_corso"));
    const bool weekChanged = weekOf(ctx.row.value(QStringLiteral("data")).toDate())
                             != weekOf(previous.value(QStringLiteral("data")).toDate());
    // The course and week conditions can each set newPage, and neither clears it.
    if (courseChanged && s.courseBreak == Settings::CourseBreak::NewPage)
        ctx.newPage = true;
    if (weekChanged && s.pagePerWeek)
        ctx.newPage = true;
    // Each course change flips the background between white and shaded, so the toggle reads the
    // background the band already has and consecutive courses alternate.
    if (courseChanged && s.courseBreak == Settings::CourseBreak::Shading)
        ctx.band.background = ctx.band.background == orario::shadedBackground ? QColor(Qt::white)
                                                                              : orario::shadedBackground;
}

Band detail(const OrarioGeometry &g, const Settings &s)
{
    const qreal w = g.width();
    const qreal h = g.detailHeight();
    Band band(orario::detail, h);
    // Starts white, so the first course change under Shading turns the band shaded.
    band.background = Qt::white;
    auto line = [&](int n) { return g.lineTop(n); };
    const qreal lh = g.lineHeight;

    // the day: weekday, date, course
    const qreal dayWidth = g.dayColumn - 1;
    // The weekday item is created with no text; beforePrint writes it for each day.
    band.add(Item::makeText(orario::weekday, QRectF(1, line(0), dayWidth, lh)).bold().size(g.fontSize));
    band.add(Item::makeField(QStringLiteral("data"), QRectF(1, line(1), dayWidth, lh), QStringLiteral("data"))
                 .bold()
                 .size(g.fontSize));
    band.add(Item::makeText(QStringLiteral("q_corso"), QRectF(1, line(3), dayWidth, lh), QStringLiteral("Corso:"))
                 .bold()
                 .size(g.fontSize));
    // The course code gets two lines of height and wraps into them.
    band.add(Item::makeField(QStringLiteral("sigla_corso"), QRectF(1, line(4), dayWidth, lh * 2),
                             QStringLiteral("sigla_corso"))
                 .size(g.fontSize)
                 .wrap()
                 .align(Qt::AlignLeft | Qt::AlignTop));
    // Only texts with a non-empty caption get one; the time has none.
    for (const SlotColumnSpec &text : slotTexts())
        if (*text.printCaption)
            band.add(Item::makeText(QStringLiteral("didascalia_") + QLatin1String(text.suffix),
                                    QRectF(g.dayColumn + 0.5, line(text.printLine), g.captionColumn - 1, lh),
                                    QString::fromUtf8(text.printCaption))
                         .bold()
                         .size(g.fontSize));

    for (int slot = 1; slot <= g.slotCount; ++slot)
        for (const SlotColumnSpec &text : slotTexts()) {
            const QString field = slotField(slot, text);
            band.add(Item::makeField(field,
                                     QRectF(g.slotLeft(slot) + 0.6, line(text.printLine), g.slotWidth() - 1, lh), field)
                         .size(g.fontSize)
                         .align(text.content == SlotContent::Time ? Qt::AlignCenter
                                                                  : Qt::AlignLeft | Qt::AlignVCenter));
            // Sets the padding on the item just added.
            band.items.back().padding = 0.3;
        }
    // white covers over blanked slots, under the rules so those stay
    for (int slot = 1; slot <= g.slotCount; ++slot) {
        Item cover = Item::makeBox(orario::cover(slot), QRectF(g.slotLeft(slot), 0, g.slotWidth(), h), Qt::white);
        // Each cover spans the slot's full height and comes after all the slot texts, so when
        // shown it paints over them.
        cover.visible = false;
        band.add(cover);
    }
    band.add(Item::makeLine(QStringLiteral("riga_sx"), QPointF(0, 0), QPointF(0, h)));
    band.add(Item::makeLine(QStringLiteral("riga_giorno"), QPointF(g.dayColumn, 0), QPointF(g.dayColumn, h)));
    for (int slot = 1; slot <= g.slotCount; ++slot)
        band.add(Item::makeLine(QStringLiteral("riga_h%1").arg(slot), QPointF(g.slotLeft(slot), 0),
                                QPointF(g.slotLeft(slot), h)));
    band.add(Item::makeLine(QStringLiteral("riga_dx"), QPointF(w, 0), QPointF(w, h)));
    band.add(Item::makeLine(QStringLiteral("riga_sotto"), QPointF(0, h), QPointF(w, h)));

    // Positions are taken only once the band is complete; adding or moving items afterwards would
    // leave them pointing at the wrong items.
    const std::vector<SlotItems> slotList = slotItems(band, g.slotCount, s);
    const int weekday = indexOf(band, orario::weekday);
    // The callback holds copies of the settings, positions and weekday index, so it keeps working
    // after this function returns.
    band.beforePrint = [s, slotList, weekday](PrintContext &ctx) {
        breakAndShade(ctx, s);
        std::vector<Item> &items = ctx.band.items;
        items[size_t(weekday)].text = giorno_settimana(ctx.row.value(QStringLiteral("data")).toDate());
        for (const SlotItems &slot : slotList) {
            const bool blank = blanked(ctx.row, slot, s);
            // The cover and the texts are set together on every day, which undoes what the
            // previous day set.
            items[size_t(slot.cover)].visible = blank;
            for (int text : slot.texts)
                items[size_t(text)].visible = !blank;
        }
    };
    return band;
}

Band pageFooter(const OrarioGeometry &g, const Settings &s)
{
    const qreal w = g.width();
    Band band(orario::pageFooter, g.footerHeight);
    band.add(Item::makeLine(QStringLiteral("riga_sopra"), QPointF(0, 0), QPointF(w, 0)));
    // The caption width scales with the type: 16 mm on A4 at 8 points, 22 mm on A3 at 11.
    const qreal captionWidth = g.fontSize * 2;
    band.add(Item::makeText(QStringLiteral("didascalia_note"), QRectF(0, 1, captionWidth, g.lineHeight + 1),
                            kNoteCaption)
                 .bold()
                 .size(g.fontSize + 1)
                 .align(Qt::AlignLeft | Qt::AlignTop));
    band.add(Item::makeText(orario::note, QRectF(captionWidth, 1, w - captionWidth, g.footerHeight - 1), s.note)
                 .size(g.fontSize + 1)
                 .wrap()
                 .align(Qt::AlignLeft | Qt::AlignTop));
    return band;
}

} // namespace

reports::Report stampaOrario(std::shared_ptr<const reports::DataSource> days, const Settings &settings,
                             PrintFormat format)
{
    const OrarioGeometry g = OrarioGeometry::of(format);
    reports::Report report;
    // Every format other than A4 is named A3, as OrarioGeometry::of treats it.
    report.name = format == PrintFormat::A4 ? QStringLiteral("Orario A4") : QStringLiteral("Orario A3");
    report.format = g.format;
    report.data = std::move(days);
    report.pageHeader = pageHeader(g, settings);
    report.columnHeader = columnTitles(g, settings);
    report.body.detail = detail(g, settings);
    report.pageFooter = pageFooter(g, settings);
    return report;
}

reports::Report stampaOrario(const fb::Rows &days, const Settings &settings, PrintFormat format)
{
    return stampaOrario(std::make_shared<OrarioRows>(days), settings, format);
}

bool usaOre11o12(const fb::Rows &days)
{
    // Only the unit id columns of slots 11 and 12 are checked; a column the rows lack (-1) is
    // skipped.
    const int slot11 = days.columnIndex(slotColumn(11, SlotContent::Unit, SlotColumnKind::Id));
    const int slot12 = days.columnIndex(slotColumn(12, SlotContent::Unit, SlotColumnKind::Id));
    // Returns at the first day that fills either slot.
    for (int row = 0; row < days.rowCount(); ++row)
        for (int column : {slot11, slot12})
            if (column >= 0 && idOf(days.value(row, column)))
                return true;
    return false;
}

} // namespace timetable
