#pragma once
// A laid-out report written as PDF and read back by an independent reader
// (pdftotext): its text, pages separated by form feeds.

#include "ReportExport.h"
#include "ReportPages.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace print_test {

inline QString pdfText(const reports::PagedReport &paged, const QString &pdf)
{
    QString error;
    EXPECT_TRUE(reports::writePdfFile(paged, pdf, &error)) << error.toStdString();
    QProcess reader;
    reader.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(reader.waitForFinished(20000)) << "pdftotext";
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace print_test
