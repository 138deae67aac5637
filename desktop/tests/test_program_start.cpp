#include "desktop/program_start.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Under Russian settings Qt's own buttons read in Russian once a program has started.
class TestProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void qtButtonsInTheSystemLanguage();
};

void TestProgramStart::qtButtonsInTheSystemLanguage()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Заголовок"), QStringLiteral("Текст"),
        QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("ОК"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("ОК"));
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    // The print dialogs take theirs from the same catalogue.
    QCOMPARE(QCoreApplication::translate("QPrintPreviewDialog", "Print"), QStringLiteral("Печать"));
}

// The program's start reads the command line: it is given the program's name alone, and
// the test its own arguments.
int main(int argc, char *argv[])
{
    int startArgc = 1;
    QApplication app(startArgc, argv);
    if (desktop::startProgram(app, QStringLiteral("test_program_start"), { QStringLiteral("Проверка."), {} }) >= 0)
        return 2;
    TestProgramStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_start.moc"
