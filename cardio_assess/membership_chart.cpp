#include "membership_chart.h"

#include "cylinder_shading.h"
#include "number_rules.h"

#include <QLocale>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace
{
constexpr double barHalfWidth = 0.3; // in classes
}

// The chart is handed over at construction: a chart set later would leave the view's first,
// default chart behind, no longer owned by anyone.
MembershipChart::MembershipChart(QWidget *parent)
    : QChartView(new QChart, parent)
    , m_bars(new QLineSeries)
{
    QChart *chart = this->chart();
    chart->legend()->hide();
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());

    // The points are drawn as bars by the view, not joined by lines.
    m_bars->setObjectName(QStringLiteral("Series1"));
    m_bars->setPen(Qt::NoPen);
    chart->addSeries(m_bars);

    auto *classes = new QValueAxis;
    classes->setRange(0.5, 4.5);
    classes->setTickType(QValueAxis::TicksDynamic);
    classes->setTickAnchor(1);
    classes->setTickInterval(1);
    classes->setLabelFormat(QStringLiteral("%.0f"));
    classes->setTitleText(QStringLiteral("Класс"));
    chart->addAxis(classes, Qt::AlignBottom);
    m_bars->attachAxis(classes);

    auto *membership = new QValueAxis;
    membership->setRange(0, 1);
    membership->setTickCount(11);
    membership->setTruncateLabels(false); // the eleven labels stand close, but each fits
    chart->addAxis(membership, Qt::AlignLeft);
    m_bars->attachAxis(membership);

    setRenderHint(QPainter::Antialiasing);
}

void MembershipChart::showMemberships(const Memberships &memberships)
{
    removeBars();
    for (std::size_t k = 0; k < memberships.size(); ++k)
        m_bars->append(double(k + 1), memberships[k]);
    viewport()->update();
}

void MembershipChart::removeBars()
{
    m_bars->clear();
    viewport()->update();
}

void MembershipChart::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    painter->save();
    for (const QPointF &bar : m_bars->points())
        drawBar(*painter, bar);
    painter->restore();
}

void MembershipChart::drawBar(QPainter &painter, const QPointF &bar) const
{
    const auto scenePoint
        = [this](double x, double y) { return chart()->mapToScene(chart()->mapToPosition(QPointF(x, y), m_bars)); };
    const QPointF topLeft = scenePoint(bar.x() - barHalfWidth, bar.y());
    const QPointF bottomRight = scenePoint(bar.x() + barHalfWidth, 0);
    const QRectF body(topLeft, bottomRight);
    const double capHeight = body.width() / 5;

    if (body.height() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(cylinderShading(body.left(), body.right()));
        painter.drawRect(body);
        painter.setPen(QPen(barColour.darker(200), 1));
        painter.setBrush(barColour.lighter(120));
        painter.drawEllipse(QRectF(body.left(), body.top() - capHeight / 2, body.width(), capHeight));
    }

    const QString mark = markText(bar.y(), QLocale());
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(mark) + 6;
    const QRectF box(
        body.center().x() - width / 2, body.top() - capHeight / 2 - metrics.height() - 4, width, metrics.height() + 2);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, mark);
}
