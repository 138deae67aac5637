/*
 * Shows a modal one-field text dialog, centred horizontally and a third of the way down the
 * screen. askAnswer separates cancelling from an empty answer, while AskText folds both into an
 * empty text.
 */
#include "shell/ask_text.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QScreen>

QString AskText(QWidget *parent, const QString &prompt, const QString &title)
{
    return askAnswer(parent, prompt, title).value_or(QString());
}

std::optional<QString> askAnswer(QWidget *parent, const QString &prompt, const QString &title)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    dialog.adjustSize();

    // Centred across the screen, about a third of the way down it.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On a 1920×1080 area, a 300×120 dialog lands at (810, 320).
        dialog.move(
            area.left() + (area.width() - dialog.width()) / 2, area.top() + (area.height() - dialog.height()) / 3);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
