#pragma once

#include "report_content.h"

class QLocale;
class QPainter;
class QString;

// The one A4 page of the report, portrait, laid out in millimetres from the top left
// corner of the paper. The same drawing serves the print preview, the printer, a PDF
// and a picture: the painter's device only has to report its resolution.
void paintReportPage(QPainter &painter, const ReportContent &content, const QLocale &locale, int pageNumber = 1);

// The page as an A4 PDF drawn at RESOLUTION dots per inch. False when FILE cannot be written
// whole: FILE is then as it was (or still absent), never a part of the report.
bool writeReportPdf(const QString &file, int resolution, const ReportContent &content, const QLocale &locale);

// A4 portrait in millimetres.
inline constexpr double reportPageWidth = 210;
inline constexpr double reportPageHeight = 297;
