#pragma once
// The list prints of the master-data pages: a page's dataset, as filtered
// and ordered at that moment, laid out by the report engine's list layout
// under the organisation heading, and shown in the preview.

#include "ListReport.h"
#include "ReportData.h"
#include "Rows.h"

#include <memory>

class Dataset;
class QWidget;
class RecordForm;

// A dataset's rows as a report's data source: a copy taken when it is
// made, so the print is not disturbed by a later reopening of the list.
class DatasetRows final : public reports::DataSource {
public:
    explicit DatasetRows(const Dataset &dataset);

    int rowCount() const override;
    bool hasField(const QString &field) const override;
    QVariant value(int row, const QString &field) const override;

private:
    fb::Rows m_rows;
};

// What a page prints: the report's layout and the name its heading label
// carries in this report (e.g. "q_ente3").
struct ElencoDaStampare {
    reports::ListReportSpec definition;
    QString headingItem;
};

// The list report of a dataset, the heading filled with heading.
reports::Report elencoReport(const Dataset &dataset, const ElencoDaStampare &elenco, const QString &heading);

// Lays a report out and shows its preview (modal) over the form: how a
// page shows any of its prints. A long report shows its progress on the
// way; cancelled, nothing is shown.
void mostraStampa(QWidget *form, const reports::Report &report);

// Prints rows held in memory (one value per column, in the columns' order)
// as a list under the organisation heading, read now (the master-data form
// may never have been shown), with the legend at the foot of each page; the
// preview opens (modal) over the form.
void stampaRighe(QWidget *form, const QString &name, const QString &title,
                 const std::vector<reports::ListColumn> &columns, const QList<QVariantList> &rows,
                 const QString &legend = {});

// Prints a page's list: nothing happens on an empty list; otherwise the
// preview of the report opens (modal) with the form's organisation
// heading. Returns whether a preview was shown.
bool stampaElenco(RecordForm *form, const Dataset &dataset, const ElencoDaStampare &elenco);
