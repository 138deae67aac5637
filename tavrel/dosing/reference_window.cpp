/*
 * Builds one reference page window from the page that pageNamed finds for pageWindow, taking its
 * object name, title and text from that page. A warning page also gets the warning colours and
 * centred text. An unknown name fails the assertion in debug builds, and otherwise leaves the
 * window as its form set it up.
 */
#include "dosing/reference_window.h"

#include "dosing/dopamine_reference.h"
#include "shell/steady_layout.h"
#include "shell/window_look.h"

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
    // The object name becomes the page's window name, which is the key Form4 opens it by.
    setObjectName(page->window);
    setWindowTitle(page->title);
    ui.Label1->setText(page->text);
    // The warning page is all light red, its text bold inside a drawn rectangle.
    setProperty("warning", page->warning);
    if (page->warning) {
        setWindowColour(window_look::warningRed);
        setOwnLook(ui.Label1, window_look::boldOn(window_look::warningRed));
        setOwnLook(ui.Shape1, desktop::Look().withBackground(window_look::warningRed).withBorder(Qt::black, 2));
    }
    // Pages that are not warnings read top-left as a paragraph text.
    ui.Label1->setAlignment(page->warning ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    sizeFromLayout(this);
}
