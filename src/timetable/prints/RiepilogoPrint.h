#pragma once
// The course summary "RIEPILOGO": one band per module (course code,
// category, subject, description, planned hours), under it its teaching
// units, under each unit its distributions (trainer, objective, period,
// residual, assigned and planned hours), each level on its own colour;
// after the last module the margin of each distribution with hours left
// (module, unit, trainer, period, residual hours, usable slots, margin);
// closed by the lesson hours placed against the course's planned hours.
// The page footer carries the legend of the colours and the course's
// period ("Annualità:"). Each part has its own column titles, repeated at
// the top of each page it goes on to: the modules' (also over their units
// and distributions), the distributions' under a unit, the margins'.

#include "Report.h"
#include "RiepilogoRows.h"

#include <QColor>

namespace timetable {

namespace riepilogo {
inline const QString pageHeader = QStringLiteral("intestazione");
inline const QString moduleTitles = QStringLiteral("titoli_moduli");
inline const QString module = QStringLiteral("modulo");
inline const QString units = QStringLiteral("sub_uni");
inline const QString distributionTitles = QStringLiteral("testata_rud");
inline const QString distributions = QStringLiteral("sub_rud");
inline const QString marginTitles = QStringLiteral("testata_margini");
inline const QString margins = QStringLiteral("sub_margini");
inline const QString summary = QStringLiteral("riepilogo");
inline const QString pageFooter = QStringLiteral("piede");
inline const QString background = QStringLiteral("sfondo"); // the coloured box of a unit or distribution band
inline const QString heading = QStringLiteral("q_ente2");
inline const QString secondaryHeading = QStringLiteral("q_ente2_memo");
inline const QString total = QStringLiteral("q_tot_corso");
inline const QString period = QStringLiteral("q_annualita");
QString legendSquare(int n); // "legenda1" … "legenda3"
} // namespace riepilogo

struct RiepilogoSettings {
    QString heading;
    // Printed beside the main heading when not blank; otherwise the main
    // heading spans the whole box.
    QString secondaryHeading;
    QColor moduli = Qt::white;
    QColor unita = QColor(255, 255, 128);
    QColor ripartizioni = QColor(193, 224, 255);
};

// The summary of the course, A4 landscape.
reports::Report stampaRiepilogo(const RiepilogoCorso &corso, const RiepilogoSettings &settings);

} // namespace timetable
