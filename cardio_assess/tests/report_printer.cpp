#include "report_printer.h"

#include "main_form_driver.h"
#include "modal_answer.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>

namespace
{

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

PrintedReport printReport(MainFormDriver &driver, const QString &pdfPath)
{
    PrintedReport report;
    report.previewOpened = answerModal([&] { driver.control<QPushButton>("BitBtn4")->click(); },
        [&](QWidget *modal) {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            report.previewTitle = dialog->windowTitle();
            if (const auto *preview = dialog->findChild<QPrintPreviewWidget *>())
                report.previewPages = preview->pageCount();
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
            emit dialog->paintRequested(&printer);
            dialog->reject();
        });
    if (report.previewOpened) {
        report.pdfInfo = runTool(QStringLiteral("pdfinfo"), { pdfPath });
        report.text = runTool(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdfPath, QStringLiteral("-") });
    }
    return report;
}
