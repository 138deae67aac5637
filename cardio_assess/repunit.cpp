#include "repunit.h"

#include "report_page.h"

#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

void useReportPage(QPrinter &printer)
{
    printer.setFullPage(true); // the page draws its own margins from the paper's corner
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Millimeter));
}

} // namespace

TRepForm::TRepForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    ui.setupUi(this);
}

void TRepForm::fill(const ReportContent &content)
{
    ui.QRLabel4->setText(content.name);
    ui.QRLabel5->setText(content.age);
    ui.QRLabel13->setText(content.systolic);
    ui.QRLabel14->setText(content.diastolic);
    ui.QRLabel15->setText(content.expectedSystolic);
    ui.QRLabel16->setText(content.expectedDiastolic);
    ui.QRLabel20->setText(content.mass);
    ui.QRLabel21->setText(content.optimalMass);
    ui.QRLabel23->setText(content.kerdoRating);
    ui.QRLabel26->setText(content.pulse);
    ui.QRLabel27->setText(content.height);
    chartBars_ = content.memberships;
    ui.QRMemo3->setPlainText(content.comments);
    date_ = content.date;
}

ReportContent TRepForm::content() const
{
    ReportContent content;
    content.name = ui.QRLabel4->text();
    content.age = ui.QRLabel5->text();
    content.systolic = ui.QRLabel13->text();
    content.diastolic = ui.QRLabel14->text();
    content.expectedSystolic = ui.QRLabel15->text();
    content.expectedDiastolic = ui.QRLabel16->text();
    content.mass = ui.QRLabel20->text();
    content.optimalMass = ui.QRLabel21->text();
    content.kerdoRating = ui.QRLabel23->text();
    content.pulse = ui.QRLabel26->text();
    content.height = ui.QRLabel27->text();
    content.memberships = chartBars_;
    content.comments = ui.QRMemo3->toPlainText();
    content.date = date_;
    return content;
}

void TRepForm::preview(QWidget *owner)
{
    QPrinter printer(QPrinter::HighResolution); // made only now: it may ask the print system
    useReportPage(printer);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &TRepForm::QuickRep1Print);
    dialog.exec();
}

void TRepForm::QuickRep1Print(QPrinter *printer) const
{
    useReportPage(*printer);
    QPainter painter(printer);
    paintReportPage(painter, content(), QLocale());
}
