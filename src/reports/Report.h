#pragma once
// A report definition: page format and bands. Each page carries the page
// header, the column header and, at its foot, the page footer. The body is
// a section: one detail band per row of the report's data, with groups
// (header before the first row of each group, footer after its last) and
// sub-details (rows related to the detail row, printed under it, each a
// section of its own). A section may have a heading of its own (its column
// titles), printed before its first row and again at the top of every page
// its rows go on to, under the headings of the sections it is nested in.
// Trailing sections follow the body's last row, not nested in it; the
// summary comes last.

#include "PageFormat.h"
#include "ReportBand.h"

#include <memory>
#include <optional>

namespace reports {

struct Group {
    QString name;
    // Rows with equal keys, one after another, form one group.
    std::function<QVariant(const RowRef &)> key;
    std::optional<Band> header;
    std::optional<Band> footer;
    // Every group but the first starts on a new page.
    bool newPageBefore = false;

    static Group onField(const QString &field);
    Group &withHeader(Band band) { header = std::move(band); return *this; }
    Group &withFooter(Band band) { footer = std::move(band); return *this; }
    Group &startingNewPage() { newPageBefore = true; return *this; }
};

struct SubDetail;

struct Section {
    // Printed as defined: no callback runs on it.
    std::optional<Band> heading;
    Band detail;
    std::vector<Group> groups; // outermost first
    std::vector<SubDetail> subDetails; // printed after each detail row, in order
};

using RowsOf = std::function<std::shared_ptr<const DataSource>(const RowRef &master)>;

struct SubDetail {
    QString name;
    RowsOf rows; // the rows belonging to one master row; null or empty prints nothing
    std::optional<Band> header; // before the rows, only when there are rows
    Section body;
    std::optional<Band> footer; // after the rows, only when there were rows
};

struct Report {
    QString name; // job title, proposed file name
    PageFormat format;
    std::shared_ptr<const DataSource> data; // no data: the body prints nothing
    std::optional<Band> pageHeader;
    std::optional<Band> columnHeader;
    Section body;
    // After the body, each over the rows it gives for the body's last row.
    std::vector<SubDetail> trailers;
    std::optional<Band> summary;
    std::optional<Band> pageFooter;
    // Runs once, on this run's copy, before anything is laid out.
    std::function<void(Report &)> beforeReport;
};

} // namespace reports
