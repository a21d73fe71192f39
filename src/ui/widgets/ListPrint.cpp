/*
 * Builds list reports from a page's dataset or from rows held in memory and shows them through
 * mostraStampa. mostraStampa lays the report out with progress feedback and opens the preview only
 * when the layout was not cancelled. DatasetRows gives the report engine the rows copied from the
 * dataset as its data source.
 */
#include "ListPrint.h"

#include "BusyIndicator.h"
#include "Dataset.h"
#include "PrintProgress.h"
#include "ReportLayout.h"
#include "ReportPreview.h"
#include "OrganisationHeading.h"
#include "RecordForm.h"

DatasetRows::DatasetRows(const Dataset &dataset) : m_rows(dataset.rows()) {}

int DatasetRows::rowCount() const
{
    return m_rows.rowCount();
}

bool DatasetRows::hasField(const QString &field) const
{
    return m_rows.hasColumn(field);
}

QVariant DatasetRows::value(int row, const QString &field) const
{
    const int column = m_rows.columnIndex(field);
    // An unknown field, or a row outside the copy, gives a null value instead of failing.
    if (column < 0 || row < 0 || row >= m_rows.rowCount())
        return {};
    return m_rows.value(row, column);
}

reports::Report elencoReport(const Dataset &dataset, const ElencoDaStampare &elenco, const QString &heading)
{
    reports::ListReportSpec definition = elenco.definition;
    definition.heading = heading;
    reports::Report report = reports::listReport(definition, std::make_shared<DatasetRows>(dataset));
    // The heading item is renamed only when a name is given and the page header holds the list's
    // heading item.
    if (!elenco.headingItem.isEmpty() && report.pageHeader)
        if (reports::Item *item = report.pageHeader->find(reports::list::heading))
            item->name = elenco.headingItem;
    return report;
}

void mostraStampa(QWidget *form, const reports::Report &report)
{
    std::optional<reports::PagedReport> pages;
    {
        BusyIndicator busy;
        PrintProgress progress(form, report.data ? report.data->rowCount() : 0);
        pages = reports::layoutReport(report, [&progress](int done, int total) { return progress.step(done, total); });
    }
    if (pages) // not cancelled
        reports::showPreview(*pages, form);
}

bool stampaElenco(RecordForm *form, const Dataset &dataset, const ElencoDaStampare &elenco)
{
    if (dataset.isEmpty())
        return false;
    mostraStampa(form, elencoReport(dataset, elenco, form->intestazione_ente));
    return true;
}

void stampaRighe(QWidget *form, const QString &name, const QString &title,
                 const std::vector<reports::ListColumn> &columns, const QList<QVariantList> &rows,
                 const QString &legend)
{
    QStringList fields;
    // The field names follow the columns' order, which is how each row's values are matched to
    // their columns.
    for (const reports::ListColumn &column : columns)
        fields << column.field;
    reports::ListReportSpec definition;
    definition.name = name;
    definition.title = title;
    definition.heading = readOrganisationListHeading();
    definition.columns = columns;
    definition.legend = legend;
    mostraStampa(form, reports::listReport(definition, std::make_shared<reports::RowTable>(fields, rows)));
}
