#pragma once
// The list print of the master-data pages: A4 landscape; a framed page
// header with the organisation heading (bold, centred), the title below it
// (bold, centred) and "Pag." with the page number at the right; a framed
// row of bold column titles; one detail band per row, with a rule above and
// below, its cells wrapping and the band growing to fit; a page footer with
// an optional legend. The result is an ordinary Report: a page may add
// groups (with listTotalBand as footer), page breaks or callbacks to it.

#include "Report.h"

namespace reports {

struct ListColumn {
    QString title;
    QString field;
    // Relative: the columns share the printable width in proportion.
    qreal width = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct ListReportSpec {
    QString name;    // job name, e.g. "Elenco Docenti"
    QString title;   // e.g. "ELENCO FORMATORI"
    QString heading; // the organisation heading (intestazione_ente)
    std::vector<ListColumn> columns;
    QString legend;  // page footer text, may be empty
    PageFormat format = PageFormat::a4Landscape();
};

// Names of the bands and items, for callbacks and tests. The detail cells
// are named after their fields; the column titles "titolo_" + field.
namespace list {
inline const QString pageHeader = QStringLiteral("intestazione");
inline const QString columnTitles = QStringLiteral("titoli_colonne");
inline const QString detail = QStringLiteral("dettaglio");
inline const QString pageFooter = QStringLiteral("piede");
inline const QString heading = QStringLiteral("q_ente");
inline const QString title = QStringLiteral("q_titolo");
inline const QString pageNumber = QStringLiteral("q_pag");
inline const QString legend = QStringLiteral("q_legenda");
} // namespace list

Report listReport(const ListReportSpec &definition, std::shared_ptr<const DataSource> rows);

// A band closing a group of a list: grey background, the caption at the
// left and, in bold red, the item valueItem that a callback fills.
Band listTotalBand(const QString &bandName, const QString &caption, const QString &valueItem,
                   qreal width = 277);

} // namespace reports
