#pragma once
// The selected days as a report's data: a copy of the rows taken when it is
// made, so a later filtering of the list does not disturb the print.

#include "ReportData.h"
#include "Rows.h"

namespace timetable {

class OrarioRows final : public reports::DataSource {
public:
    explicit OrarioRows(fb::Rows rows) : m_rows(std::move(rows)) {}

    int rowCount() const override { return m_rows.rowCount(); }
    bool hasField(const QString &field) const override { return m_rows.hasColumn(field); }
    QVariant value(int row, const QString &field) const override;

private:
    fb::Rows m_rows;
};

} // namespace timetable
