/*
 * Lays out the one-page report from top to bottom in millimetres. Each section painter takes the y
 * where it may start and returns the y below its own content. paintReportPage chains the sections
 * with small gaps: header, result tables, chart section, then comments box. The footer is anchored
 * to the bottom of the paper instead. User texts are drawn through PageCanvas::text, which keeps
 * them inside their boxes. writeReportPdf prepares an A4 portrait PDF writer with no margins at
 * the given resolution and draws the same page on it.
 */
#include "report_page.h"

#include "page_canvas.h"
#include "report_chart.h"

#include "desktop/whole_file.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <vector>

namespace
{

constexpr double marginLeft = 20;
constexpr double marginTop = 10;
constexpr double marginBottom = 10;
// 210 − 2·20 = 170 mm of content, so the right edge is at 190 mm.
constexpr double contentWidth = reportPageWidth - 2 * marginLeft;
constexpr double contentRight = marginLeft + contentWidth;
constexpr double lineHeight = 5;
constexpr double rowHeight = 7;
constexpr double baseFontSize = 10;

using Row = std::vector<QString>;

// A ruled table; the first column is left-aligned, the others centred.
void paintTable(
    PageCanvas &canvas, double left, double top, const std::vector<double> &widths, const std::vector<Row> &rows)
{
    // Rows are stacked 7 mm apart; each row needs an entry for every width, since row[column] is
    // read for each one.
    double y = top;
    for (const Row &row : rows) {
        double x = left;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            const QRectF cell(x, y, widths[column], rowHeight);
            // Each cell gets its own frame, so borders shared by neighbouring cells are drawn
            // twice, on the same line.
            canvas.frame(cell);
            const int alignment = column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
            // Text is inset 1.5 mm from the cell sides and may wrap; the canvas cuts whatever does
            // not fit the 7 mm height.
            canvas.text(cell.adjusted(1.5, 0, -1.5, 0), alignment | Qt::TextWordWrap, row[column]);
            x += widths[column];
        }
        y += rowHeight;
    }
}

// The caption fills the space from left to valueLeft and the value fills valueLeft to valueRight,
// both one line high; by default the value runs to the content's right edge.
void paintCaptioned(PageCanvas &canvas, double left, double top, double valueLeft, const QString &caption,
    const QString &value, double valueRight = contentRight)
{
    canvas.text(QRectF(left, top, valueLeft - left, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, caption);
    canvas.text(QRectF(valueLeft, top, valueRight - valueLeft, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, value);
}

// Returns the bottom of the band.
double paintPageHeader(PageCanvas &canvas, const ReportContent &content, int pageNumber)
{
    canvas.setFont(baseFontSize);
    double y = marginTop;
    // The page number takes a 30 mm box at the right, and the name stops 2 mm before it.
    const double pageNumberWidth = 30;
    // A long name ends before the page number, which stays readable.
    paintCaptioned(canvas, marginLeft, y, marginLeft + 40, QStringLiteral("Ф.И.О.:"), content.name,
        contentRight - pageNumberWidth - 2);
    canvas.text(QRectF(contentRight - pageNumberWidth, y, pageNumberWidth, lineHeight),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Стр. %1").arg(pageNumber));
    y += lineHeight;
    paintCaptioned(canvas, marginLeft, y, marginLeft + 40, QStringLiteral("Возраст, лет:"), content.age);
    y += lineHeight;
    // The date takes a fourth of the line at most; results gone stale say so after it.
    const double noteLeft = marginLeft + 40 + 25;
    paintCaptioned(
        canvas, marginLeft, y, marginLeft + 40, QStringLiteral("Дата обследования:"), content.date, noteLeft);
    // The note is right-aligned so it ends at the content edge, and nothing is drawn when it is
    // empty.
    if (!content.staleNote.isEmpty())
        canvas.text(QRectF(noteLeft, y, contentRight - noteLeft, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
            content.staleNote);
    // A 2 mm gap before a 0.4 mm rule; the rule's y is returned as the band's bottom.
    y += lineHeight + 2;
    canvas.line(marginLeft, y, contentRight, y, 0.4);
    return y;
}

double paintResults(PageCanvas &canvas, const ReportContent &content, double top)
{
    canvas.setFont(baseFontSize);
    // The column widths 40 + 55 + 75 add up to the 170 mm content width; three rows take 21 mm.
    paintTable(canvas, marginLeft, top, { 40, 55, 75 },
        { { QStringLiteral("АД, мм рт. ст."), QStringLiteral("Рабочее (текущее)"),
              QStringLiteral("Возможное (по индексу массы)") },
            { QStringLiteral("Систолическое"), content.systolic, content.expectedSystolic },
            { QStringLiteral("Диастолическое"), content.diastolic, content.expectedDiastolic } });

    // The mass table starts 5 mm below the three-row pressure table.
    const double massTop = top + 3 * rowHeight + 5;
    paintTable(canvas, marginLeft, massTop, { 25, 25, 30 },
        { { QString(), QStringLiteral("Текущий"), QStringLiteral("Оптимальный") },
            { QStringLiteral("Вес, кг"), content.mass, content.optimalMass } });

    // The text block starts at 110 mm, 10 mm right of the 80 mm mass table.
    const double right = marginLeft + 90;
    double y = massTop;
    canvas.text(QRectF(right, y, contentRight - right, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Вегетативный баланс по индексу Кердо:"));
    y += lineHeight;
    canvas.text(QRectF(right + 8, y, contentRight - right - 8, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
        content.kerdoRating);
    y += lineHeight;
    paintCaptioned(canvas, right, y, right + 38, QStringLiteral("Пульс, уд. в мин:"), content.pulse);
    y += lineHeight;
    paintCaptioned(canvas, right, y, right + 38, QStringLiteral("Рост, см:"), content.height);
    // The block has four lines (20 mm) against the mass table's 14 mm, so this column sets where
    // the section ends.
    return y + lineHeight;
}

double paintChartSection(PageCanvas &canvas, const ReportContent &content, const QLocale &locale, double top)
{
    canvas.setFont(baseFontSize, true);
    canvas.text(QRectF(marginLeft, top, contentWidth, lineHeight), Qt::AlignCenter,
        QStringLiteral("Адаптационные способности сердечно-сосудистой системы"));

    const double chartWidth = 91;
    const double chartHeight = 65;
    // Centred: (170 − 91) / 2 = 39.5, so the chart spans 59.5 to 150.5 mm.
    const QRectF chart(marginLeft + (contentWidth - chartWidth) / 2, top + lineHeight + 1, chartWidth, chartHeight);
    paintReportChart(canvas, chart, content.memberships, locale);

    canvas.setFont(baseFontSize);
    const QStringList axisCaption { QStringLiteral("Степень"), QStringLiteral("принад-"), QStringLiteral("лежности"),
        QStringLiteral("к классу"), QStringLiteral("(0..1)") };
    // Five 5 mm lines make 25 mm, centred on the chart's middle in the 39.5 mm strip left of it.
    const double captionHeight = axisCaption.size() * lineHeight;
    canvas.text(QRectF(marginLeft, chart.center().y() - captionHeight / 2, chart.left() - marginLeft, captionHeight),
        Qt::AlignCenter, axisCaption.join(QLatin1Char('\n')));

    const QStringList classes { QStringLiteral("1 класс - удовлетворительная адаптация"),
        QStringLiteral("2 класс - напряжение адаптации"), QStringLiteral("3 класс - неудовлетворительная адаптация"),
        QStringLiteral("4 класс - срыв адаптации") };
    // The class legend starts 2 mm under the chart and is aligned with the chart's left edge.
    double y = chart.bottom() + 2;
    for (const QString &line : classes) {
        canvas.text(
            QRectF(chart.left(), y, contentRight - chart.left(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    return y;
}

// The comments box keeps its size: lines that would cross its lower edge are left out, and
// the last line printed then ends with "…", so that the reader knows there was more.
void paintComments(PageCanvas &canvas, const QString &comments, double top)
{
    // The box has a fixed size of 155 × 72 mm whatever the comments hold.
    const QRectF box(marginLeft, top, 155, 72);
    canvas.frame(box);
    canvas.setFont(baseFontSize);

    QPainter &painter = canvas.painter();
    // inner is in device dots, unlike box, which is in millimetres; the layout below works in
    // dots.
    const QRectF inner = canvas.rect(box.adjusted(1.5, 1, -1.5, -1));
    // The frame is drawn even for empty comments.
    if (comments.isEmpty())
        return;
    // The comments wrapped to the box, line by line; an empty paragraph is an empty line.
    struct Line {
        QString text;
        double height;
    };
    std::vector<Line> lines;
    // A paragraph that yields no line gets one blank line of the font's height, so blank lines
    // keep their space.
    const double emptyLineHeight = QFontMetricsF(painter.font(), painter.device()).height();
    for (const QString &paragraph : comments.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, painter.font(), painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        const std::size_t first = lines.size();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(inner.width());
            lines.push_back({ paragraph.mid(line.textStart(), line.textLength()), line.height() });
        }
        layout.endLayout();
        if (lines.size() == first)
            lines.push_back({ QString(), emptyLineHeight });
    }

    std::size_t fitting = 0;
    // Counts the lines whose lower edge stays within the box; the first line that would cross it
    // ends the count.
    for (double y = inner.top(); fitting < lines.size() && y + lines[fitting].height <= inner.bottom(); ++fitting)
        y += lines[fitting].height;
    // Only when something was left out and at least one line fits; if no line fits, nothing is
    // drawn.
    if (fitting < lines.size() && fitting > 0) {
        QString &last = lines[fitting - 1].text;
        const QFontMetricsF metrics(painter.font(), painter.device());
        last = last.trimmed();
        // Characters are chopped from the end until the text plus "…" fits the width; if nothing
        // fits, the line is the ellipsis alone.
        while (!last.isEmpty() && metrics.horizontalAdvance(last + QChar(0x2026)) > inner.width())
            last.chop(1);
        last += QChar(0x2026);
    }

    double y = inner.top();
    for (std::size_t i = 0; i < fitting; ++i) {
        // Each kept line is laid out again without wrapping, so it stays the single line that was
        // counted.
        QTextLayout layout(lines[i].text, painter.font(), painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(inner.width());
        layout.endLayout();
        if (line.isValid())
            line.draw(&painter, QPointF(inner.left() - line.x(), y - line.y()));
        y += lines[i].height;
    }
}

void paintPageFooter(PageCanvas &canvas)
{
    canvas.setFont(8);
    // bottom is 287 mm; the rule sits at 278 mm and the two 4 mm lines of text at 279 and 283 mm.
    const double bottom = reportPageHeight - marginBottom;
    canvas.line(marginLeft, bottom - 2 * 4 - 1, contentRight, bottom - 2 * 4 - 1);
    canvas.text(QRectF(marginLeft, bottom - 2 * 4, contentWidth, 4), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Norvik"));
    canvas.text(QRectF(marginLeft, bottom - 4, contentWidth, 4), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Ver. 4.0 от 03.09.2002"));
}

} // namespace

void paintReportPage(QPainter &painter, const ReportContent &content, const QLocale &locale, int pageNumber)
{
    // Saved and restored so the antialiasing and pens set here do not outlast the page.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    PageCanvas canvas(painter);

    // With these sizes the header ends at 27 mm and the results at 77 mm. The chart section ends
    // at 174 mm, and the comments box spans 177 to 249 mm, clear of the footer rule at 278 mm.
    double y = paintPageHeader(canvas, content, pageNumber);
    y = paintResults(canvas, content, y + 4);
    y = paintChartSection(canvas, content, locale, y + 4);
    paintComments(canvas, content.comments, y + 3);
    paintPageFooter(canvas);
    painter.restore();
}

bool writeReportPdf(const QString &file, int resolution, const ReportContent &content, const QLocale &locale)
{
    return desktop::writeWholePdf(file, [&](QPdfWriter &writer) {
        // Resolution and a margin-free A4 layout are set before the painter opens, so millimetre
        // coordinates count from the paper's corner.
        writer.setResolution(resolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        QPainter painter(&writer);
        // The lambda returns false when the painter could not begin on the writer.
        if (!painter.isActive())
            return false;
        // pageNumber is left at its default of 1, since the report has one page.
        paintReportPage(painter, content, locale);
        return true;
    });
}
