#include "splashunit.h"

#include "splash_picture.h"
#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace
{
constexpr int bevel = 5; // the line width of the raised frame Bevel1 round the picture
}

TSplashForm::TSplashForm(QImage picture, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    ui.setupUi(this);
    // The window is the picture with the bevel round it, as its layout sizes it.
    ui.Image1->setPixmap(QPixmap::fromImage(std::move(picture)));
    fixSizeFromLayout(this);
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
    // Decoded no larger than the screen can show with the bevel round it.
    QSize bounds;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        bounds = screen->availableSize() - QSize(2 * bevel, 2 * bevel);
    if (std::optional<QImage> file = readSplashPicture(splashPicturePath(programFile), bounds.expandedTo(QSize(1, 1))))
        return { SplashShown::File, std::move(*file) };
    return { SplashShown::BuiltIn, builtInSplashPicture() };
}
