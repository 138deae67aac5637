#pragma once

#include "report_content.h"
#include "ui_repunit.h"

#include <QWidget>

class QPrinter;

// Carries the report: its text elements, the memberships of its chart and the page drawn
// from them. Never shown itself; "Отчет" fills it and shows its print preview.
class TRepForm : public QWidget
{
    Q_OBJECT

public:
    explicit TRepForm(QWidget *parent = nullptr);

    void fill(const ReportContent &content);
    ReportContent content() const;

    // The modal print preview, from which the user prints.
    void preview(QWidget *owner);
    // Draws the page for the preview, a printer or a PDF.
    void QuickRep1Print(QPrinter *printer) const;

private:
    Ui::TRepForm ui;
    Memberships m_chartBars {};
    QString m_date;
    QString m_staleNote;
};
