/*
 * Drives the main window through its controls by object name: the constructor shows it and waits
 * until it is exposed, text and setText read or write whichever kind of control the name finds,
 * enterExamplePatient fills the example's fields, and compute presses the button while answerModal
 * answers the box it opens.
 */
#include "main_form_driver.h"

#include "modal_answer.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

MainFormDriver::MainFormDriver()
{
    m_form.show();
    if (!QTest::qWaitForWindowExposed(&m_form))
        qWarning("the main window was not exposed");
}

QString MainFormDriver::text(const char *name) const
{
    const QObject *object = m_form.findChild<QObject *>(QString::fromLatin1(name));
    if (const auto *edit = qobject_cast<const QLineEdit *>(object))
        return edit->text();
    if (const auto *label = qobject_cast<const QLabel *>(object))
        return label->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(object))
        return memo->toPlainText();
    // A missing name or an unsupported control type gives this marker, so a test's comparison
    // fails instead of crashing.
    return QStringLiteral("<no such control>");
}

void MainFormDriver::setText(const char *name, const QString &text)
{
    // When the name finds neither kind of editor, nothing is written.
    if (auto *edit = control<QLineEdit>(name))
        edit->setText(text);
    else if (auto *memo = control<QPlainTextEdit>(name))
        memo->setPlainText(text);
}

void MainFormDriver::enterExamplePatient()
{
    setText("Edit1", QStringLiteral("Иванов Иван Иванович"));
    setText("Edit3", QStringLiteral("120"));
    setText("Edit4", QStringLiteral("80"));
    setText("Edit2", QStringLiteral("70"));
    setText("Edit5", QStringLiteral("70"));
    setText("Edit6", QStringLiteral("170"));
    setText("Edit10", QStringLiteral("45"));
}

QString MainFormDriver::compute()
{
    QString message;
    answerModal([&] { control<QPushButton>("BitBtn1")->click(); },
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // Any other modal is closed so that the click returns; the message then stays empty.
            if (!box) {
                modal->close();
                return;
            }
            // Joined as title|text|icon number|button count, for example "Ошибка|…|3|1".
            message = box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|')
                + QString::number(int(box->icon())) + QLatin1Char('|') + QString::number(box->buttons().size());
            box->accept();
        });
    return message;
}
