#include "splashunit.h"

#include "splash_picture.h"
#include "window_placement.h"

#include <QTimer>

namespace
{
constexpr int bevel = 5;
}

TSplashForm::TSplashForm(const QImage &picture, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    ui.setupUi(this);
    ui.Image1->setPixmap(QPixmap::fromImage(picture));
    ui.Image1->setGeometry(bevel, bevel, picture.width(), picture.height());
    ui.Bevel1->setGeometry(0, 0, picture.width() + 2 * bevel, picture.height() + 2 * bevel);
    setFixedSize(ui.Bevel1->size());
    setModal(true);
    centreOnScreen(this);

    QTimer::singleShot(duration, Qt::PreciseTimer, this, &QDialog::accept);
}

void TSplashForm::mousePressEvent(QMouseEvent *)
{
    accept();
}

TSplashForm::Choice TSplashForm::chooseAtStart(const QStringList &arguments, const QString &programFile)
{
    if (splashSuppressed(arguments))
        return {};
    if (std::optional<QImage> file = readSplashPicture(splashPicturePath(programFile)))
        return { SplashShown::File, *file };
    return { SplashShown::BuiltIn, builtInSplashPicture() };
}
