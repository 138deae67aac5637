/*
 * Lays out the printed or PDF course of trend charts. paintTrends measures everything in the
 * device's own pixels, splits the body of each page into three equal bands and draws one chart per
 * band through TrendChartLayout and paintTrendChart, under a heading and a rule and above a page
 * count. The printer path (useTrendsPage) and the PDF path (writeTrendsPdf) both set
 * trendsPageLayout before painting, so the two give the same pages.
 */
#include "patients/windows/trends_print.h"

#include "desktop/whole_file.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QPrinter>

namespace patients
{

namespace
{

// Bands per page; the page count is the chart count divided by this, rounded up.
constexpr qsizetype chartsPerPage = 3;

const QString documentTitle = QStringLiteral("Динамика");
const QString documentCreator = QStringLiteral("icu-desktop");

QPageLayout trendsPageLayout()
{
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

// The page is white paper whatever the screen's palette.
QPalette paperPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

} // namespace

// Example: with first and last on one day, or last invalid, one date follows the number; with
// first invalid, only the number shows, whatever last is.
QString trendsHeadingText(const TrendsPageHeading &heading, const QLocale &locale)
{
    QString text = QStringLiteral("Динамика — %1").arg(heading.caseNumber);
    if (heading.first.isValid()) {
        text += QStringLiteral(" — ") + locale.toString(heading.first, QLocale::ShortFormat);
        if (heading.last.isValid() && heading.last != heading.first)
            text += QStringLiteral(" — ") + locale.toString(heading.last, QLocale::ShortFormat);
    }
    return text;
}

int paintTrends(QPagedPaintDevice &device, const TrendsPageHeading &heading, const QList<TrendChartContent> &charts,
    const QLocale &locale)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    QFont bold = font;
    bold.setBold(true);
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    // The metrics are taken against the device, so every length below is in its pixels: at a
    // printer's high resolution a 9-point line spans many of them.
    const QFontMetricsF metrics(font, &device);
    const qreal lineHeight = QFontMetricsF(bold, &device).lineSpacing();
    const qreal width = device.width();
    const qreal height = device.height();
    // Two bold lines above the body hold the heading and its rule, and two below hold the page
    // number. Example: height 3000, lineHeight 50 gives a body from 100 to 2900 and bands of about
    // 933.
    const qreal bodyTop = 2 * lineHeight;
    const qreal bodyBottom = height - 2 * lineHeight;
    const qreal chartHeight = (bodyBottom - bodyTop) / chartsPerPage;
    const QString headingText
        = QFontMetricsF(bold, &device).elidedText(trendsHeadingText(heading, locale), Qt::ElideRight, width);
    const TrendChartColours colours = trendChartColours(paperPalette());
    // The widest label is taken over all charts, not per page, so every plot in the document
    // starts at one x.
    double labelsWidth = 0;
    for (const TrendChartContent &chart : charts)
        labelsWidth = std::max(labelsWidth, TrendChartLayout::labelsWidthOf(metrics, trendValueScale(chart), locale));
    // At least one page, so an empty course still gets its heading and number and the result is 0
    // only when the painter could not start.
    const qsizetype pages = std::max<qsizetype>(1, (charts.size() + chartsPerPage - 1) / chartsPerPage);
    for (qsizetype page = 0; page < pages; ++page) {
        // Only later pages are opened; the device already holds the first.
        if (page > 0)
            device.newPage();
        painter.setPen(colours.text);
        painter.setFont(bold);
        painter.drawText(QPointF(0, QFontMetricsF(bold, &device).ascent()), headingText);
        painter.drawLine(QPointF(0, bodyTop - lineHeight / 2), QPointF(width, bodyTop - lineHeight / 2));
        painter.setFont(font);
        for (qsizetype i = 0; i < chartsPerPage; ++i) {
            const qsizetype index = page * chartsPerPage + i;
            if (index >= charts.size())
                break;
            // Each chart leaves one line height of its band empty below it as the gap to the next.
            const QRectF room(0, bodyTop + i * chartHeight, width, chartHeight - lineHeight);
            const TrendChartContent &chart = charts[index];
            const TrendChartLayout layout(room, metrics, trendHeading(chart.item), chart.span, trendValueScale(chart),
                locale, labelsWidth, desktop::LabelPlacement::Exact);
            paintTrendChart(painter, layout, chart, colours);
        }
        // Set again after the charts, so the page number is in the text colour and the regular
        // font whatever the chart painting left on the painter.
        painter.setPen(colours.text);
        painter.setFont(font);
        const QString number = QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages);
        // Right-aligned, with the baseline raised by the descent so the whole text stays on the
        // page.
        painter.drawText(QPointF(width - metrics.horizontalAdvance(number), height - metrics.descent()), number);
    }
    return int(pages);
}

void useTrendsPage(QPrinter &printer)
{
    printer.setPageLayout(trendsPageLayout());
    printer.setDocName(documentTitle);
    printer.setCreator(documentCreator);
}

bool writeTrendsPdf(const QString &file, const TrendsPageHeading &heading, const QList<TrendChartContent> &charts,
    const QLocale &locale)
{
    // Page setup happens inside the callback, before any painting; a painting that yields no page
    // counts as failure.
    return desktop::writeWholePdf(file, [&](QPdfWriter &writer) {
        writer.setPageLayout(trendsPageLayout());
        writer.setTitle(documentTitle);
        writer.setCreator(documentCreator);
        return paintTrends(writer, heading, charts, locale) > 0;
    });
}

} // namespace patients
