/*
 * Lays a report out into pages. LayoutEngine works on its own copy of the report: run calls
 * beforeReport, opens the first page, walks the body section row by row with its groups and
 * sub-details, then the trailers and the summary, closes the last page and finally fills in page
 * numbers. Every body band goes through printBody, which runs the band's callbacks, measures the
 * band, breaks the page when it would not fit above the footer, reprints pending section headings
 * and places it. The progress callback can stop the run by throwing Stopped, which the overloads
 * taking progress turn into nullopt.
 */
#include "ReportLayout.h"

#include "BandGeometry.h"

#include <algorithm>

namespace reports {

namespace {

// Tolerance in millimetres, so rounding cannot push a band that fits exactly onto the next page.
constexpr qreal epsilon = 0.001;
// How often progress is told, in rows.
constexpr int kProgressStep = 50;

// Thrown when progress asks to stop; caught where the layout started.
struct Stopped {};

// Holds the pages and the cursor for a single run; each public call builds a fresh engine.
class LayoutEngine {
public:
    LayoutEngine(Report report, const TextMeasurer &measurer, LayoutProgress progress = {})
        : m_report(std::move(report)), m_measurer(measurer), m_progress(std::move(progress))
    {
    }

    PagedReport run();

private:
    void startPage();
    void finishPage();
    // Header or footer of the page, at the given height.
    qreal printPageBand(Band &band, qreal top, const RowRef &row, const RowRange &rows);
    bool printBody(Band &band, const RowRef &row, const RowRange &rows, int topLevelRow);
    void runSection(Section &section, const DataSource &source, bool topLevel);
    void runSubDetail(SubDetail &sub, const RowRef &master);
    // The headings of the running sections not yet on this page.
    qreal pendingHeadingsHeight() const;
    void printPendingHeadings();
    void place(const Band &resolved, qreal top, int row);
    int pageNumber() const { return int(m_pages.size()); }
    void fillPageNumbers();

    // This run's copy: callbacks change its bands and items, and those changes carry over to later
    // printings in the same run only.
    Report m_report;
    std::shared_ptr<const DataSource> m_data; // the body's rows
    const TextMeasurer &m_measurer;
    LayoutProgress m_progress;
    QRectF m_content;
    std::vector<Page> m_pages;
    // Top of the free space on the current page, in the content rectangle's coordinates.
    qreal m_y = 0;
    // Lowest point body bands may reach: the content bottom minus the page footer's defined
    // height.
    qreal m_bodyBottom = 0;
    bool m_pageHasBody = false;
    // Set by a group that starts on a new page; the next body band that prints breaks the page.
    bool m_breakPending = false;
    int m_pageFirstRow = -1; // top-level detail rows printed on the page
    int m_pageLastRow = -1;
    // The headings of the sections running, outermost first, with the
    // first row of each; the first m_headingsOnPage are on this page.
    std::vector<std::pair<const Band *, RowRef>> m_headings;
    size_t m_headingsOnPage = 0;
};

PagedReport LayoutEngine::run()
{
    // Runs before the content rectangle is read, so it may still change the page format.
    if (m_report.beforeReport)
        m_report.beforeReport(m_report);
    m_content = m_report.format.contentRect();
    // Keep the data alive for the whole run, whatever the callbacks do.
    m_data = m_report.data;
    const DataSource *data = m_data.get();

    // A first page is always started, so a report with no data and no bands still gives one page.
    startPage();
    if (data) {
        runSection(m_report.body, *data, true);
        const int n = data->rowCount();
        // Trailers run only when there is a last row to act as their master.
        if (n > 0)
            for (SubDetail &trailer : m_report.trailers)
                runSubDetail(trailer, RowRef(data, n - 1));
        // With zero rows the summary's row is index -1, an invalid RowRef, over an empty range.
        if (m_report.summary)
            printBody(*m_report.summary, RowRef(data, n - 1), RowRange(data, 0, n), -1);
    } else if (m_report.summary) {
        printBody(*m_report.summary, RowRef(), RowRange(), -1);
    }
    finishPage();
    // Done last, since the page count is known only once every page exists.
    fillPageNumbers();
    return PagedReport{m_report.name, m_report.format, std::move(m_pages)};
}

void LayoutEngine::startPage()
{
    Page page;
    page.number = pageNumber() + 1;
    m_pages.push_back(std::move(page));
    m_y = m_content.top();
    m_pageHasBody = false;
    // On a new page every running heading is pending again, to be reprinted above the next body
    // band.
    m_headingsOnPage = 0;
    m_pageFirstRow = m_pageLastRow = -1;
    if (m_report.pageHeader)
        m_y += printPageBand(*m_report.pageHeader, m_y, RowRef(), RowRange());
    if (m_report.columnHeader)
        m_y += printPageBand(*m_report.columnHeader, m_y, RowRef(), RowRange());
    // Only the footer's defined height is reserved; finishPage copes with a footer that stretches
    // taller.
    m_bodyBottom = m_content.bottom() - (m_report.pageFooter ? m_report.pageFooter->height : 0);
}

void LayoutEngine::finishPage()
{
    if (!m_report.pageFooter)
        return;
    const DataSource *source = m_data.get();
    RowRange rows;
    RowRef last;
    // Only pages holding top-level detail rows give the footer a row and a range; other pages get
    // an invalid row and an empty range.
    if (m_pageFirstRow >= 0) {
        rows = RowRange(source, m_pageFirstRow, m_pageLastRow - m_pageFirstRow + 1);
        last = RowRef(source, m_pageLastRow);
    }
    Band &footer = *m_report.pageFooter;
    PrintContext ctx{m_report, footer, last, rows, pageNumber()};
    if (footer.beforePrint)
        footer.beforePrint(ctx);
    if (!ctx.print)
        return;
    const Band resolved = resolveBand(footer, last, m_measurer);
    // Flush with the content bottom, but never above the last band: with the content bottom at 287
    // and a 10 mm footer the top is 277, unless m_y is already 280.
    place(resolved, std::max(m_y, m_content.bottom() - resolved.height), -1);
}

qreal LayoutEngine::printPageBand(Band &band, qreal top, const RowRef &row, const RowRange &rows)
{
    PrintContext ctx{m_report, band, row, rows, pageNumber()};
    if (band.beforePrint)
        band.beforePrint(ctx);
    // A skipped page band takes no height.
    if (!ctx.print)
        return 0;
    const Band resolved = resolveBand(band, row, m_measurer);
    place(resolved, top, -1);
    return resolved.height;
}

bool LayoutEngine::printBody(Band &band, const RowRef &row, const RowRange &rows, int topLevelRow)
{
    PrintContext ctx{m_report, band, row, rows, pageNumber()};
    if (band.beforePrint)
        band.beforePrint(ctx);
    if (!ctx.print)
        return false;
    const Band resolved = resolveBand(band, row, m_measurer);
    // A page with no body yet is never broken, so newPage and a pending group break take effect
    // only once the page holds body bands.
    bool breakHere = m_pageHasBody && (ctx.newPage || m_breakPending);
    // a heading never stays at the foot of a page without a band under it
    if (!breakHere && m_pageHasBody && m_y + pendingHeadingsHeight() + resolved.height > m_bodyBottom + epsilon)
        breakHere = true;
    if (breakHere) {
        finishPage();
        startPage();
    }
    // The pending break is used up even when the page was still empty and no break was needed.
    m_breakPending = false;
    printPendingHeadings();
    place(resolved, m_y, row.isValid() ? row.index() : -1);
    m_y += resolved.height;
    m_pageHasBody = true;
    // Only top-level detail rows count toward the page footer's rows; headers, footers and nested
    // rows pass -1.
    if (topLevelRow >= 0) {
        if (m_pageFirstRow < 0)
            m_pageFirstRow = topLevelRow;
        m_pageLastRow = topLevelRow;
    }
    if (band.afterPrint) {
        // Refreshed because the band may have started a new page after beforePrint ran.
        ctx.page = pageNumber();
        band.afterPrint(ctx);
    }
    return true;
}

void LayoutEngine::runSection(Section &section, const DataSource &source, bool topLevel)
{
    const int n = source.rowCount();
    const int groupCount = int(section.groups.size());
    auto keysOf = [&](int i) {
        std::vector<QVariant> keys;
        // A group without a key gets an invalid QVariant for every row, so it never changes after
        // its first row.
        for (const Group &g : section.groups)
            keys.push_back(g.key ? g.key(RowRef(&source, i)) : QVariant());
        return keys;
    };
    // Index of the outermost group whose key differs; that group and every group inside it end and
    // start again.
    auto firstDifference = [&](const std::vector<QVariant> &a, const std::vector<QVariant> &b) {
        for (int g = 0; g < groupCount; ++g)
            if (a[g] != b[g])
                return g;
        return groupCount;
    };

    // Only a section with rows pushes its heading; an empty section prints nothing at all.
    if (n > 0 && section.heading)
        m_headings.emplace_back(&*section.heading, RowRef(&source, 0));
    std::vector<int> groupStart(groupCount, 0);
    std::vector<QVariant> keys = n > 0 ? keysOf(0) : std::vector<QVariant>();
    std::vector<QVariant> previous;
    for (int i = 0; i < n; ++i) {
        // Progress is asked only for top-level rows, at rows 0, 50, 100 and so on; a false answer
        // stops the whole layout.
        if (topLevel && m_progress && i % kProgressStep == 0 && !m_progress(i, n))
            throw Stopped{};
        const RowRef row(&source, i);
        const RowRange single(&source, i, 1);
        // Every group starts on the first row; with keys (A,1) followed by (A,2), started is 1, so
        // only the inner group's header prints.
        const int started = i == 0 ? 0 : firstDifference(previous, keys);
        for (int g = started; g < groupCount; ++g) {
            Group &group = section.groups[g];
            groupStart[g] = i;
            // The first row never forces a break; the flag applies to whichever body band prints
            // next.
            if (group.newPageBefore && i > 0)
                m_breakPending = true;
            if (group.header)
                printBody(*group.header, row, single, -1);
        }

        printBody(section.detail, row, single, topLevel ? i : -1);
        for (SubDetail &sub : section.subDetails)
            runSubDetail(sub, row);

        std::vector<QVariant> next = i + 1 < n ? keysOf(i + 1) : std::vector<QVariant>();
        // After the last row every group ends; otherwise the groups from the first differing key
        // inwards end, innermost footer first.
        const int ended = i + 1 == n ? 0 : firstDifference(keys, next);
        for (int g = groupCount - 1; g >= ended; --g) {
            Group &group = section.groups[g];
            if (group.footer)
                printBody(*group.footer, row, RowRange(&source, groupStart[g], i - groupStart[g] + 1), -1);
        }
        previous = std::move(keys);
        keys = std::move(next);
    }
    if (n > 0 && section.heading) {
        // Nested runs have already popped their own headings, so the back entry is this section's.
        m_headings.pop_back();
        // Keeps the count of printed headings within the shortened list.
        m_headingsOnPage = std::min(m_headingsOnPage, m_headings.size());
    }
}

qreal LayoutEngine::pendingHeadingsHeight() const
{
    qreal height = 0;
    for (size_t i = m_headingsOnPage; i < m_headings.size(); ++i)
        height += resolveBand(*m_headings[i].first, m_headings[i].second, m_measurer).height;
    return height;
}

void LayoutEngine::printPendingHeadings()
{
    for (; m_headingsOnPage < m_headings.size(); ++m_headingsOnPage) {
        const auto &[band, row] = m_headings[m_headingsOnPage];
        const Band resolved = resolveBand(*band, row, m_measurer);
        place(resolved, m_y, -1);
        m_y += resolved.height;
    }
}

void LayoutEngine::runSubDetail(SubDetail &sub, const RowRef &master)
{
    // No rows function, or a null or empty source, prints no header, body or footer.
    if (!sub.rows)
        return;
    // Holding the pointer keeps the sub-rows alive while their section runs.
    const std::shared_ptr<const DataSource> data = sub.rows(master);
    if (!data || data->rowCount() == 0)
        return;
    const int n = data->rowCount();
    const RowRange all(data.get(), 0, n);
    if (sub.header)
        printBody(*sub.header, RowRef(data.get(), 0), all, -1);
    runSection(sub.body, *data, false);
    if (sub.footer)
        printBody(*sub.footer, RowRef(data.get(), n - 1), all, -1);
}

void LayoutEngine::place(const Band &resolved, qreal top, int row)
{
    // Every band is placed at the content's left edge and spans the content's full width.
    m_pages.back().bands.push_back(
        placeBand(resolved, QPointF(m_content.left(), top), m_content.width(), row));
}

void LayoutEngine::fillPageNumbers()
{
    const QString total = QString::number(m_pages.size());
    // Works on the items placed on each page: "{page}/{pages}" on page 3 of 12 becomes "3/12".
    for (Page &page : m_pages) {
        const QString number = QString::number(page.number);
        for (PlacedBand &band : page.bands)
            for (Item &item : band.items)
                if (item.pageNumbers)
                    item.text.replace(QLatin1String("{page}"), number)
                        .replace(QLatin1String("{pages}"), total);
    }
}

} // namespace

PagedReport layoutReport(const Report &report)
{
    return layoutReport(report, QtTextMeasurer());
}

PagedReport layoutReport(const Report &report, const TextMeasurer &measurer)
{
    // Without progress the run cannot stop, so a report always comes back.
    return LayoutEngine(report, measurer).run();
}

std::optional<PagedReport> layoutReport(const Report &report, const LayoutProgress &progress)
{
    return layoutReport(report, QtTextMeasurer(), progress);
}

std::optional<PagedReport> layoutReport(const Report &report, const TextMeasurer &measurer,
                                        const LayoutProgress &progress)
{
    try {
        // The engine takes the report by value, so callbacks change only its copy and never the
        // caller's report.
        return LayoutEngine(report, measurer, progress).run();
    } catch (const Stopped &) {
        return std::nullopt;
    }
}

} // namespace reports
