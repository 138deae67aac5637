/*
 * Draws a pulsing heart: a 120 ms timer, started in the constructor, steps through eight sizes and
 * asks for a repaint, and each paint scales one fixed path to that fraction of the widget's
 * shorter side, grey when disabled.
 */
#include "animated_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

// Relative heart sizes over one beat.
constexpr double beat[] = { 0.70, 0.78, 0.90, 0.80, 0.74, 0.70, 0.70, 0.70 };
constexpr int frameCount = int(std::size(beat));

} // namespace

AnimatedPicture::AnimatedPicture(QWidget *parent)
    : QWidget(parent)
{
    m_timer.setInterval(120);
    connect(&m_timer, &QTimer::timeout, this, &AnimatedPicture::nextFrame);
    start();
}

void AnimatedPicture::start()
{
    m_timer.start();
}

void AnimatedPicture::stop()
{
    m_timer.stop();
}

void AnimatedPicture::nextFrame()
{
    // Wraps from the eighth frame back to 0, so the beat repeats.
    m_frame = (m_frame + 1) % frameCount;
    update();
}

void AnimatedPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // For example, a 200 by 150 widget at frame 2 gives 150 × 0.90 = 135, and scaling by half of
    // it maps the path's -1 to 1 square onto 135 pixels.
    const double side = std::min(width(), height()) * beat[m_frame];
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(side / 2, side / 2);

    // Two lobes and a point, in a square from -1 to 1.
    QPainterPath heart;
    heart.moveTo(0, 0.9);
    heart.cubicTo(-1.4, -0.1, -0.7, -1.2, 0, -0.45);
    heart.cubicTo(0.7, -1.2, 1.4, -0.1, 0, 0.9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? QColor(200, 0, 0) : QColor(160, 160, 160));
    painter.drawPath(heart);
}
