/*
 * Declares a custom-painted widget that owns a QTimer and an integer frame counter starting at 0;
 * isRunning reports whether that timer is active.
 */
#pragma once

#include <QTimer>
#include <QWidget>

// A small beating heart that decorates the windows.
class AnimatedPicture : public QWidget
{
    Q_OBJECT

public:
    explicit AnimatedPicture(QWidget *parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void nextFrame();

    QTimer m_timer;
    int m_frame = 0;
};
