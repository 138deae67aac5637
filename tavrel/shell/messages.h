#pragma once

#include "shell/message.h"

#include <QString>

#include <optional>

class QWidget;

// The one place where tavrel shows a message box or an input box.

// A modal box with one accept button; returns when the user closes it.
void ShowMessage(QWidget *parent, const Message &message);

// A modal input box with one empty field; the typed text, or an empty text when cancelled.
QString AskText(QWidget *parent, const QString &prompt, const QString &title);
// The same box; the typed text, or nothing when cancelled.
std::optional<QString> askAnswer(QWidget *parent, const QString &prompt, const QString &title);
