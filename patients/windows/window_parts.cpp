/*
 * Small helpers shared by the patient windows: push buttons named for scenarios that never act as
 * a dialog's default button, a warning box titled after its window, a print dialog for whole
 * documents only, and the text shown while no patient is current.
 */
#include "patients/windows/window_parts.h"

#include "desktop/message_box.h"

#include <QPrintDialog>
#include <QPushButton>

namespace patients
{

QPushButton *namedButton(const char *name, const QString &text, QWidget *parent)
{
    auto *push = new QPushButton(text, parent);
    push->setObjectName(QLatin1String(name));
    push->setAutoDefault(false);
    return push;
}

void warnIn(QWidget *window, const QString &text)
{
    desktop::ShowMessage(window, desktop::Message { text, window->windowTitle(), desktop::Message::Icon::Warning });
}

bool askToPrintWhole(QPrinter &printer, QWidget *parent, const QString &title)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // Each option turned off hides that choice in the dialog, so accepted settings name no page
    // range, selection or current page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

QString noPatientChosen()
{
    return QStringLiteral("Пациент не выбран: выберите его в окне «Пациент» (Ctrl+P).");
}

} // namespace patients
