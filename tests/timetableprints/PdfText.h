#pragma once
// A laid-out report written as PDF and read back by an independent reader
// (pdftotext): its text, pages separated by form feeds.

#include "DocumentReader.h"
#include "ReportExport.h"
#include "ReportPages.h"

#include <gtest/gtest.h>

namespace print_test {

inline QString pdfText(const reports::PagedReport &paged, const QString &pdf)
{
    QString error;
    EXPECT_TRUE(reports::writePdfFile(paged, pdf, &error)) << error.toStdString();
    return readPdfText(pdf);
}

} // namespace print_test
