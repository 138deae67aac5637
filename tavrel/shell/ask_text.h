#pragma once

#include <QString>

#include <optional>

class QWidget;

// The one place where tavrel asks for a text (a computation's box is desktop::ShowMessage).

// A modal input box with one empty field; the typed text, or an empty text when cancelled.
QString AskText(QWidget *parent, const QString &prompt, const QString &title);
// The same box; the typed text, or nothing when cancelled.
std::optional<QString> askAnswer(QWidget *parent, const QString &prompt, const QString &title);
