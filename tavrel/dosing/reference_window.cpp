#include "dosing/reference_window.h"

#include "dosing/dopamine_reference.h"
#include "shell/steady_layout.h"

ReferenceWindow::ReferenceWindow(const QString &pageWindow, QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command1);
    connect(ui.Command1, &QPushButton::clicked, this, &QWidget::close);

    const dopamine_reference::Page *page = dopamine_reference::pageNamed(pageWindow);
    Q_ASSERT_X(page, "ReferenceWindow", qPrintable(pageWindow));
    if (!page)
        return;
    setObjectName(page->window);
    setWindowTitle(page->title);
    ui.Label1->setText(page->text);
    // The style sheet draws the warning page in light red with its text framed.
    setProperty("warning", page->warning);
    ui.Label1->setAlignment(page->warning ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    sizeFromLayout(this);
}
