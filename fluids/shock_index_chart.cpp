#include "fluids/shock_index_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>

namespace
{

struct AxisLayout {
    double from;
    double to;
    // The share of the plotting rectangle that the range from..to spans: the heart-rate axis
    // ends at 96 % of the width, the pressure axis 5 % of the height below the top. The rest
    // of the rectangle lies beyond the last tick and still reads as values.
    double share;
    const char16_t *title;
    Qt::Alignment side;
};

constexpr AxisLayout heartRateAxis { 70, 140, 0.96, u"ЧСС [1/мин]", Qt::AlignBottom };
constexpr AxisLayout systolicAxis { 30, 130, 0.95, u"АД систолическоех [мм. рт.]", Qt::AlignLeft };

QValueAxis *makeAxis(const AxisLayout &layout)
{
    auto *axis = new QValueAxis;
    axis->setRange(layout.from, layout.from + (layout.to - layout.from) / layout.share);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(layout.from);
    axis->setTickInterval(10);
    axis->setMinorTickCount(0);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    QFont labelFont = axis->labelsFont();
    labelFont.setBold(true);
    axis->setLabelsFont(labelFont);
    axis->setGridLinePen(QPen(Qt::black, 1));
    axis->setLinePen(QPen(Qt::black, 1));
    axis->setTitleText(QString::fromUtf16(layout.title));
    return axis;
}

QLineSeries *makeGuide(const QString &name)
{
    auto *series = new QLineSeries;
    series->setObjectName(name);
    series->setPen(QPen(Qt::red, 1, Qt::DotLine));
    return series;
}

} // namespace

ShockIndexChart::ShockIndexChart(QWidget *parent)
    // Made with its chart: a chart set later would leave the view's default one behind.
    : QChartView(new QChart, parent)
    , m_pickedPoint(new QScatterSeries)
    , m_verticalGuide(makeGuide(QStringLiteral("Series2")))
    , m_horizontalGuide(makeGuide(QStringLiteral("Series3")))
{
    QChart *chart = this->chart();
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    QLinearGradient background(0, 0, 1, 0);
    background.setCoordinateMode(QGradient::ObjectBoundingMode);
    background.setColorAt(0, QColor(192, 192, 192));
    background.setColorAt(1, QColor(232, 232, 232));
    chart->setBackgroundBrush(background);
    chart->setPlotAreaBackgroundVisible(false);

    m_pickedPoint->setObjectName(QStringLiteral("Series1"));
    m_pickedPoint->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    m_pickedPoint->setMarkerSize(10);
    m_pickedPoint->setColor(Qt::red);
    m_pickedPoint->setBorderColor(Qt::red);
    m_pickedPoint->setPointLabelsVisible(false);

    QValueAxis *heartRate = makeAxis(heartRateAxis);
    QValueAxis *systolic = makeAxis(systolicAxis);
    chart->addAxis(heartRate, heartRateAxis.side);
    chart->addAxis(systolic, systolicAxis.side);
    for (QXYSeries *series : { static_cast<QXYSeries *>(m_pickedPoint), static_cast<QXYSeries *>(m_verticalGuide),
             static_cast<QXYSeries *>(m_horizontalGuide) }) {
        chart->addSeries(series);
        series->attachAxis(heartRate);
        series->attachAxis(systolic);
    }

    // Positions of the view, of its viewport and of the chart are then all the same.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCursor(Qt::CrossCursor);
    // The chart is no input: a pick leaves the focus in the field where it was.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

bool ShockIndexChart::isInsidePlot(const QPointF &position) const
{
    const QRectF plot = chart()->plotArea();
    return plot.left() < position.x() && position.x() < plot.right() && plot.top() < position.y()
        && position.y() < plot.bottom();
}

QPointF ShockIndexChart::axisValuesAt(const QPointF &position) const
{
    return chart()->mapToValue(position, m_pickedPoint);
}

void ShockIndexChart::setGuideLines(const QList<QPointF> &vertical, const QList<QPointF> &horizontal)
{
    m_verticalGuide->replace(vertical);
    m_horizontalGuide->replace(horizontal);
}

void ShockIndexChart::clearGuideLines()
{
    if (m_verticalGuide->count() > 0)
        m_verticalGuide->clear();
    if (m_horizontalGuide->count() > 0)
        m_horizontalGuide->clear();
}

void ShockIndexChart::setPickedPoint(const QPointF &point)
{
    m_pickedPoint->replace(QList<QPointF> { point });
}

bool ShockIndexChart::event(QEvent *event)
{
    // A scroll area leaves mouse events sent to itself rather than to its viewport unhandled;
    // the chart takes them either way.
    switch (event->type()) {
    case QEvent::MouseMove:
        mouseMoveEvent(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonPress:
        mousePressEvent(static_cast<QMouseEvent *>(event));
        return true;
    default:
        return QChartView::event(event);
    }
}

void ShockIndexChart::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(event->position());
}

void ShockIndexChart::mousePressEvent(QMouseEvent *event)
{
    emit pointerPressed(event->position());
}

void ShockIndexChart::mouseReleaseEvent(QMouseEvent *event)
{
    // The chart has no rubber band or other mouse action of its own.
    event->accept();
}
