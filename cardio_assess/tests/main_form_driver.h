#pragma once

#include "mainunit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

// Fills and presses the main window's controls by their object names, as a person would.
class MainFormDriver
{
public:
    MainFormDriver();

    TMainForm &form() { return m_form; }
    template <typename Control> Control *control(const char *name) const
    {
        return m_form.findChild<Control *>(QString::fromLatin1(name));
    }
    QString text(const char *name) const;
    void setText(const char *name, const QString &text);

    // The first worked example: man, 45 years, normosthenic.
    void enterExamplePatient();
    // Presses "   Расчет"; returns the text of the error box, empty when none opened.
    QString compute();

private:
    TMainForm m_form;
};
