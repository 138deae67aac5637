#include "patients/windows/journal_print.h"

#include "desktop/whole_file.h"
#include "patients/journal_rows.h"
#include "patients/journal_text.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

namespace patients
{

namespace
{

// One printed line: its text and how it is drawn.
struct PrintLine {
    QString text;
    bool bold = false;
    bool struck = false;
};

// The most lines a page's heading takes.
constexpr qsizetype maxHeadingLines = 3;

// TEXT broken into lines no wider than WIDTH: at word boundaries, and inside a word longer
// than a line.
QStringList wrapped(const QString &text, const QFont &font, QPaintDevice *device, qreal width)
{
    QStringList lines;
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

// A row as printed: its last state whole, under a title that names its key figures and
// its count of entries.
QList<PrintLine> rowLines(
    const JournalRow &row, const QLocale &locale, const QFont &font, QPaintDevice *device, qreal width)
{
    const JournalEntry &entry = row.last();
    QFont bold = font;
    bold.setBold(true);
    const bool struck = entry.markedErroneous.has_value();
    QList<PrintLine> lines;
    const QString title = QStringLiteral("%1  %2 — %3")
                              .arg(locale.toString(entry.time.toLocalTime().time(), QLocale::ShortFormat),
                                  entry.program, rowHeadline(row));
    for (const QString &line : wrapped(title, bold, device, width))
        lines << PrintLine { line, true, struck };
    QStringList paragraphs = entry.text.split(u'\n');
    if (!paragraphs.isEmpty() && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    for (const QString &paragraph : std::as_const(paragraphs)) {
        for (const QString &line : wrapped(paragraph, font, device, width))
            lines << PrintLine { line, false, struck };
    }
    if (struck) {
        for (const QString &line : wrapped(erroneousLine(entry, locale), bold, device, width))
            lines << PrintLine { line, true, false };
    }
    return lines;
}

const QString documentTitle = QStringLiteral("Журнал расчетов");
const QString documentCreator = QStringLiteral("icu-desktop");

QPageLayout journalPageLayout()
{
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

} // namespace

int paintJournalDay(QPagedPaintDevice &device, const JournalPageHeading &heading, const QList<JournalEntry> &entries,
    const QLocale &locale)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(font, &device);
    const qreal lineHeight = std::max(metrics.lineSpacing(), QFontMetricsF(bold, &device).lineSpacing());
    const qreal width = device.width();
    const qreal height = device.height();

    QString headingText = QStringLiteral("Журнал расчетов — %1").arg(heading.caseNumber);
    if (!heading.name.isEmpty())
        headingText += QLatin1Char(' ') + heading.name;
    headingText += QStringLiteral(" — ") + locale.toString(heading.day, QLocale::ShortFormat);
    // However long the name, the heading leaves the page to the entries: what does not fit in its
    // lines ends in "…".
    QStringList headingLines = wrapped(headingText, bold, &device, width);
    if (headingLines.size() > maxHeadingLines) {
        const QString rest = headingLines.mid(maxHeadingLines - 1).join(u' ');
        headingLines.resize(maxHeadingLines);
        headingLines.last() = QFontMetricsF(bold, &device).elidedText(rest, Qt::ElideRight, width);
    }
    const qreal bodyTop = (headingLines.size() + 1) * lineHeight;
    const qreal bodyBottom = height - 2 * lineHeight; // the page number's line and a gap above it

    // Lay every entry out first: the page count goes on every page.
    using Page = QList<std::pair<qreal, PrintLine>>;
    QList<Page> pages(1);
    qreal y = bodyTop;
    for (const JournalRow &row : journalRows(entries)) {
        const QList<PrintLine> lines = rowLines(row, locale, font, &device, width);
        const qreal blockHeight = lines.size() * lineHeight;
        const bool pageStarted = !pages.last().isEmpty();
        // A whole entry on one page where it fits on one; a longer one starts on a fresh page.
        if (pageStarted && y + blockHeight > bodyBottom) {
            pages.append(Page());
            y = bodyTop;
        }
        for (const PrintLine &line : lines) {
            if (y + lineHeight > bodyBottom) {
                pages.append(Page());
                y = bodyTop;
            }
            pages.last().append({ y, line });
            y += lineHeight;
        }
        y += lineHeight / 2;
    }

    QPainter painter(&device);
    if (!painter.isActive())
        return 0; // a printer that refused the job
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (page > 0)
            device.newPage();
        painter.setFont(bold);
        for (qsizetype i = 0; i < headingLines.size(); ++i)
            painter.drawText(QPointF(0, i * lineHeight + metrics.ascent()), headingLines[i]);
        painter.drawLine(QPointF(0, bodyTop - lineHeight / 2), QPointF(width, bodyTop - lineHeight / 2));
        for (const auto &[top, line] : std::as_const(pages[page])) {
            QFont lineFont = line.bold ? bold : font;
            lineFont.setStrikeOut(line.struck);
            painter.setFont(lineFont);
            painter.drawText(QPointF(0, top + metrics.ascent()), line.text);
        }
        painter.setFont(font);
        const QString number = QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages.size());
        painter.drawText(QPointF(width - metrics.horizontalAdvance(number), height - metrics.descent()), number);
    }
    return int(pages.size());
}

void useJournalPage(QPrinter &printer)
{
    printer.setPageLayout(journalPageLayout());
    printer.setDocName(documentTitle);
    printer.setCreator(documentCreator);
}

bool writeJournalDayPdf(
    const QString &file, const JournalPageHeading &heading, const QList<JournalEntry> &entries, const QLocale &locale)
{
    return desktop::writeWholePdf(file, [&](QPdfWriter &writer) {
        writer.setPageLayout(journalPageLayout());
        writer.setTitle(documentTitle);
        writer.setCreator(documentCreator);
        return paintJournalDay(writer, heading, entries, locale) > 0;
    });
}

} // namespace patients
