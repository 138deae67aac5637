/*
 * Prints a report the way its preview dialog would and reads the resulting PDF back for checks.
 * printThrough runs the given opener and, once a preview dialog appears, records its title,
 * document name and page count. It then emits the dialog's paint request into a high-resolution
 * PDF printer and rejects the dialog. Only after that are pdfinfo and pdftotext run on the file.
 * printReport opens the preview by clicking the main form's BitBtn4, and printReportOf opens it
 * through a newly filled report form.
 */
#include "report_printer.h"

#include "repunit.h"

#include "main_form_driver.h"
#include "modal_answer.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <functional>

namespace
{

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start, runs past 30 seconds or exits non-zero yields a marked text
    // carrying its error output, so the caller's comparison fails and shows why.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<PrintedWord> wordsOf(const QString &bboxPage)
{
    static const QRegularExpression word(QStringLiteral(
        R"word(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)word"));
    QList<PrintedWord> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(bboxPage)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        // pdftotext's box output escapes characters such as & inside the word, so the text is read
        // through HTML to get it back as printed.
        words.append(
            { QTextDocumentFragment::fromHtml(match.captured(5)).toPlainText(), QRectF(topLeft, bottomRight) });
    }
    return words;
}

} // namespace

namespace
{

// Opens the preview by OPEN and prints its document to PDFPATH.
PrintedReport printThrough(const std::function<void()> &open, const QString &pdfPath)
{
    PrintedReport report;
    report.previewOpened = answerModal(open, [&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(modal);
        // Any other modal is closed without filling the preview fields, which keep their empty
        // text and zero page count.
        if (!dialog) {
            modal->close();
            return;
        }
        report.previewTitle = dialog->windowTitle();
        report.previewFileName = dialog->printer()->docName();
        if (const auto *preview = dialog->findChild<QPrintPreviewWidget *>())
            report.previewPages = preview->pageCount();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        // Emitting the signal makes whatever slot paints the preview draw into this PDF printer
        // instead of onto the screen.
        emit dialog->paintRequested(&printer);
        dialog->reject();
    });
    // Without a preview there is no file, so pdfInfo, text and words stay empty.
    if (report.previewOpened) {
        report.pdfInfo = runTool(QStringLiteral("pdfinfo"), { pdfPath });
        report.text = runTool(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdfPath, QStringLiteral("-") });
        report.words
            = wordsOf(runTool(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdfPath, QStringLiteral("-") }));
    }
    return report;
}

} // namespace

PrintedReport printReport(MainFormDriver &driver, const QString &pdfPath)
{
    return printThrough([&] { driver.control<QPushButton>("BitBtn4")->click(); }, pdfPath);
}

PrintedReport printReportOf(const ReportContent &content, const QString &pdfPath)
{
    // The form is parented to the stack widget, so it is deleted with it when this function
    // returns.
    QWidget owner;
    auto *form = new TRepForm(&owner);
    form->fill(content);
    return printThrough([&] { form->preview(&owner); }, pdfPath);
}
