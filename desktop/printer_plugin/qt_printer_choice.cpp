// The one library that links Qt's print support: loaded by the kit when the user prints.

#include "desktop/printer_choice.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace
{

std::unique_ptr<QPrinter> a4Printer()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    printer->setDocName(QStringLiteral("Журнал расчетов"));
    printer->setCreator(QStringLiteral("icu-desktop"));
    return printer;
}

} // namespace

class QtPrinterChoice : public QObject, public desktop::PrinterChoice
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ICU_PRINTER_CHOICE_IID)
    Q_INTERFACES(desktop::PrinterChoice)

public:
    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget *parent, const QString &title) override
    {
        std::unique_ptr<QPrinter> printer = a4Printer();
        QPrintDialog dialog(printer.get(), parent);
        dialog.setWindowTitle(title);
        // The whole day is printed: a range of pages or a selection would be ignored.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return printer;
    }

    std::unique_ptr<QPagedPaintDevice> pdfPrinter(const QString &file) override
    {
        std::unique_ptr<QPrinter> printer = a4Printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        return printer;
    }
};

#include "qt_printer_choice.moc"
