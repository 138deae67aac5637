#include "repunit.h"

#include "report_page.h"

#include "desktop/clock.h"
#include "desktop/results_copy.h"
#include "patients/file_names.h"
#include "patients/patient_session.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace
{

void useReportPage(QPrinter &printer)
{
    printer.setFullPage(true); // the page draws its own margins from the paper's corner
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
}

// The text elements of the report and the part of the content each one shows.
struct ReportLabel {
    QLabel *Ui::TRepForm::*label;
    QString ReportContent::*text;
};

constexpr ReportLabel reportLabels[] = {
    { &Ui::TRepForm::QRLabel4, &ReportContent::name },
    { &Ui::TRepForm::QRLabel5, &ReportContent::age },
    { &Ui::TRepForm::QRLabel13, &ReportContent::systolic },
    { &Ui::TRepForm::QRLabel14, &ReportContent::diastolic },
    { &Ui::TRepForm::QRLabel15, &ReportContent::expectedSystolic },
    { &Ui::TRepForm::QRLabel16, &ReportContent::expectedDiastolic },
    { &Ui::TRepForm::QRLabel20, &ReportContent::mass },
    { &Ui::TRepForm::QRLabel21, &ReportContent::optimalMass },
    { &Ui::TRepForm::QRLabel23, &ReportContent::kerdoRating },
    { &Ui::TRepForm::QRLabel26, &ReportContent::pulse },
    { &Ui::TRepForm::QRLabel27, &ReportContent::height },
};

} // namespace

TRepForm::TRepForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    ui.setupUi(this);
}

void TRepForm::fill(const ReportContent &content)
{
    for (const ReportLabel &element : reportLabels)
        (ui.*element.label)->setText(content.*element.text);
    m_chartBars = content.memberships;
    ui.QRMemo3->setPlainText(content.comments);
    m_date = content.date;
    m_staleNote = content.staleNote;
    // The program never shows the form, but whoever does sees every text whole, wrapped.
    adjustSize();
}

ReportContent TRepForm::content() const
{
    ReportContent content;
    for (const ReportLabel &element : reportLabels)
        content.*element.text = (ui.*element.label)->text();
    content.memberships = m_chartBars;
    content.comments = ui.QRMemo3->toPlainText();
    content.date = m_date;
    content.staleNote = m_staleNote;
    return content;
}

void TRepForm::preview(QWidget *owner)
{
    QPrinter printer(QPrinter::HighResolution); // made only now: it may ask the print system
    useReportPage(printer);
    // The name a print to a file offers: whose report it is by the case number, never the name.
    const patients::PatientSession *session = patients::PatientSession::instance();
    printer.setDocName(patients::patientFileName(session ? session->currentNumber() : QString(),
        QStringLiteral("адаптация"), desktop::clockNow().date(), QString()));
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &TRepForm::QuickRep1Print);
    dialog.exec();
}

void TRepForm::QuickRep1Print(QPrinter *printer) const
{
    useReportPage(*printer);
    // A PDF file is written whole or not at all, so the printer's own engine, which writes as
    // it goes, is left out; the preview's engine draws on the printer as any printer's does.
    const QString file = printer->outputFileName();
    const bool toPdfFile = !file.isEmpty() && printer->paintEngine()->type() == QPaintEngine::Pdf;
    if (toPdfFile && writeReportPdf(file, printer->resolution(), content(), QLocale()))
        return;
    if (!toPdfFile) {
        QPainter painter(printer);
        if (painter.isActive()) {
            paintReportPage(painter, content(), QLocale());
            return;
        }
    }
    // A file that cannot be written (a folder without the right, a full disc) or a printer
    // that refused the job: the doctor must know the report is not there.
    const QString text = file.isEmpty()
        ? QStringLiteral("Отчет не напечатан: принтер недоступен.")
        : QStringLiteral("Не удалось записать отчет в файл\n%1").arg(QDir::toNativeSeparators(file));
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("Отчет"), text, QMessageBox::Ok, QApplication::activeModalWidget());
    box.exec();
}
