#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include "report_content.h"

class MainFormDriver;

// A word of the printed page and the box it takes, in points from the paper's top left.
struct PrintedWord {
    QString text;
    QRectF box;
};

// What came of pressing "Отчет": the preview that opened and the text of the page it
// printed to a PDF file, read back with pdftotext.
struct PrintedReport {
    bool previewOpened = false;
    QString previewTitle;
    QString previewFileName; // the name a print to a file offers, without its suffix
    int previewPages = 0;
    QString pdfInfo; // pdfinfo's summary: page count and size
    QString text; // pdftotext -layout
    QList<PrintedWord> words; // pdftotext -bbox
};

// Presses "Отчет" and, inside the preview, prints its document to `pdfPath` the way the
// preview's own printing does: through the preview's paint request.
PrintedReport printReport(MainFormDriver &driver, const QString &pdfPath);

// The same for a report of any content, through the report form itself: texts the window
// would never print beside its results (inputs no computation takes) test the page's limits.
PrintedReport printReportOf(const ReportContent &content, const QString &pdfPath);
