#pragma once

#include "start_options.h"
#include "ui_splashunit.h"

#include <QDialog>
#include <QImage>

// The picture shown while the program starts: on top of everything, closed by its timer
// or at once by a click.
class TSplashForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int duration = 3000; // milliseconds

    // Takes the picture over: the window keeps the one decoded copy.
    explicit TSplashForm(QImage picture, QWidget *parent = nullptr);

    // What the command line and the program's folder call for at start: no splash, the
    // built-in picture or the picture file beside the program.
    struct Choice {
        SplashShown shown = SplashShown::None;
        QImage picture;
    };
    static Choice chooseAtStart(const QStringList &arguments, const QString &programFile);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    Ui::TSplashForm ui;
};
