/*
 * Adds, at most once, an extension that takes every print preview dialog shown. On a later turn of
 * the event loop it prints the dialog's title and page count, prints to PDF when a file waits,
 * then closes the dialog.
 */
#include "playback/print_preview.h"

#include "playback/extension.h"
#include "playback/output.h"
#include "playback/script.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

namespace playback
{

namespace
{

class PrintPreviewExtension : public Extension
{
public:
    bool catchShownWindow(QWidget *window, Host &host) override
    {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(window);
        if (!dialog)
            return false;
        // Closing the dialog while it is being shown would leave its exec() waiting forever.
        QTimer::singleShot(0, dialog, [dialog, &host] { playPreview(dialog, host); });
        return true;
    }

private:
    static void playPreview(QPrintPreviewDialog *dialog, Host &host)
    {
        auto *preview = dialog->findChild<QPrintPreviewWidget *>();
        // With no preview widget found, the page count printed is 0.
        printLine(QStringLiteral("preview %1 pages=%2")
                      .arg(quoted(dialog->windowTitle()))
                      .arg(preview ? preview->pageCount() : 0));
        // The waiting PDF file is taken even when there is no preview widget, so it is used up
        // either way; printing happens only with both.
        if (const std::optional<QString> file = host.takePdfFile(); file && preview) {
            QPrinter *printer = dialog->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(*file);
            preview->print();
        }
        dialog->close();
    }
};

} // namespace

void enablePrintPreviews()
{
    addExtensionOnce<PrintPreviewExtension>();
}

} // namespace playback
