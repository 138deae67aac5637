#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Минимальная программа"));
    label.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
