#pragma once

#include "patients/windows/trends_chart.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

class QPagedPaintDevice;
class QPrinter;

namespace patients
{

// What heads every page of the printed course: the patient's case-history number and the days
// it shows.
struct TrendsPageHeading {
    QString caseNumber;
    QDate first;
    QDate last;
};

// "Динамика — ИБ-42 — 02.03.2026 — 31.05.2026" (one date for a single day).
QString trendsHeadingText(const TrendsPageHeading &heading, const QLocale &locale);

// Paints CHARTS on DEVICE, three to a page within its margins, each as the window draws it
// (paintTrendChart, at the page's resolution, in the colours of a light palette), under the
// heading and above "Страница N из M" on every page. Returns the pages painted, 0 when DEVICE
// cannot be painted on (a printer that refused the job).
int paintTrends(QPagedPaintDevice &device, const TrendsPageHeading &heading, const QList<TrendChartContent> &charts,
    const QLocale &locale);

// Sets PRINTER up for the course: an A4 page with margins of 15 mm, as the PDF has.
void useTrendsPage(QPrinter &printer);

// The course as an A4 PDF with margins of 15 mm; false when FILE cannot be written whole (FILE
// is then as it was, or still absent).
bool writeTrendsPdf(const QString &file, const TrendsPageHeading &heading, const QList<TrendChartContent> &charts,
    const QLocale &locale);

} // namespace patients
