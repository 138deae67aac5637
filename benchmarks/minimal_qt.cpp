#include <QApplication>
#include <QLabel>

namespace
{

// Ends once its window is drawn, as the programs do when they play an empty scenario: a
// window is shown when it is on the screen. (Quitting from a timer of 0 ms would end before
// the first paint, and leave out of the comparison what every program spends on it.)
class Label : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Label label(QStringLiteral("Минимальная программа"));
    label.show();
    return app.exec();
}
