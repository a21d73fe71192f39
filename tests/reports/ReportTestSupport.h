#pragma once
// Helpers shared by the report tests: a measurer with fixed metrics, so
// layouts do not depend on the fonts installed, the real fonts' sizes for
// the tests that lay out with them, and small data tables.

#include "ReportData.h"
#include "ReportLayout.h"
#include "TextMeasurer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>

namespace reports::test {

// Every character is charWidth wide, every line lineHeight high; words
// wrap at blanks.
class FixedMeasurer final : public TextMeasurer {
public:
    FixedMeasurer(qreal charWidth = 2, qreal lineHeight = 4) : m_char(charWidth), m_line(lineHeight) {}

    int linesFor(const QString &text, qreal width, bool wordWrap) const
    {
        if (text.isEmpty())
            return 0;
        const int perLine = std::max(1, int(std::floor(width / m_char + 1e-9)));
        int lines = 0;
        for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
            if (!wordWrap) {
                ++lines;
                continue;
            }
            int used = 0;
            int count = 1;
            for (const QString &word : paragraph.split(QLatin1Char(' '))) {
                int len = int(word.size());
                if (used > 0 && used + 1 + len <= perLine) {
                    used += 1 + len;
                    continue;
                }
                if (used > 0) {
                    ++count;
                    used = 0;
                }
                while (len > perLine) {
                    ++count;
                    len -= perLine;
                }
                used = len;
            }
            lines += count;
        }
        return lines;
    }

    qreal textHeight(const QString &text, const FontSpec &, qreal widthMm, bool wordWrap) const override
    {
        return linesFor(text, widthMm, wordWrap) * m_line;
    }

private:
    qreal m_char;
    qreal m_line;
};

// A report font as this machine sets it, in millimetres. Tests that lay
// out with the real fonts compare with these sizes, not with numbers of
// their own, so they hold whichever fonts are installed.
class RealFont {
public:
    explicit RealFont(const FontSpec &font) : m_metrics(qtFont(font, font.pointSize), &device()) {}

    qreal width(const QString &text) const { return m_metrics.horizontalAdvance(text) / pixelsPerMm; }
    // The least each line adds to a text's height.
    qreal lineHeight() const { return std::min(m_metrics.height(), m_metrics.lineSpacing()) / pixelsPerMm; }

private:
    static constexpr int dotsPerInch = 1200;
    static constexpr qreal pixelsPerMm = dotsPerInch / 25.4;
    static const QImage &device()
    {
        static const QImage image = [] {
            QImage i(1, 1, QImage::Format_ARGB32);
            i.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
            i.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
            return i;
        }();
        return image;
    }

    QFontMetricsF m_metrics;
};

inline std::shared_ptr<RowTable> table(const QStringList &columns, const QList<QVariantList> &rows)
{
    return std::make_shared<RowTable>(columns, rows);
}

// Rows "r1" ... "rN" in one column "name".
inline std::shared_ptr<RowTable> numberedRows(int n)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= n; ++i)
        rows.append({QStringLiteral("r%1").arg(i)});
    return table({QStringLiteral("name")}, rows);
}

inline PagedReport layoutFixed(const Report &report)
{
    return layoutReport(report, FixedMeasurer());
}

// Names of the bands on the page with the given one-based number, without
// the page header, column header and page footer.
inline QStringList bodyBands(const PagedReport &paged, int number, const QStringList &pageBands)
{
    QStringList out;
    for (const QString &name : paged.pages.at(size_t(number - 1)).bandNames())
        if (!pageBands.contains(name))
            out << name;
    return out;
}

} // namespace reports::test
