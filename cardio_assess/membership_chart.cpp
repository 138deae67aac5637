#include "membership_chart.h"

#include "cylinder_shading.h"
#include "number_rules.h"

#include <QLocale>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>

// The chart is handed over at construction: a chart set later would leave the view's first,
// default chart behind, no longer owned by anyone.
MembershipChart::MembershipChart(QWidget *parent) : QChartView(new QChart, parent), bars_(new QBarSet(QString()))
{
    QChart *chart = this->chart();
    chart->legend()->hide();
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());

    QLinearGradient shading = cylinderShading(0, 1);
    shading.setCoordinateMode(QGradient::ObjectMode);
    bars_->setBrush(shading);
    bars_->setPen(QPen(barColour.darker(250)));

    auto *series = new QBarSeries;
    series->setObjectName(QStringLiteral("Series1"));
    series->setBarWidth(0.6);
    series->append(bars_);
    chart->addSeries(series);

    // The classes 1 to 4 sit in the middle of unit steps, as on an axis from 0.5 to 4.5.
    auto *classes = new QBarCategoryAxis;
    classes->append({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    classes->setTitleText(QStringLiteral("Класс"));
    chart->addAxis(classes, Qt::AlignBottom);
    series->attachAxis(classes);

    auto *membership = new QValueAxis;
    membership->setRange(0, 1);
    membership->setTickCount(11);
    // No label format: the default one already shows a decimal and, unlike a format, it needs
    // no regular expressions at start-up.
    membership->setTruncateLabels(false); // the eleven labels stand close, but each fits

    chart->addAxis(membership, Qt::AlignLeft);
    series->attachAxis(membership);

    setRenderHint(QPainter::Antialiasing);
}

void MembershipChart::showMemberships(const Memberships &memberships)
{
    removeBars();
    for (double membership : memberships)
        bars_->append(membership);
}

void MembershipChart::removeBars()
{
    bars_->remove(0, bars_->count());
    viewport()->update();
}

void MembershipChart::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    if (chart()->series().isEmpty())
        return;
    QAbstractSeries *series = chart()->series().constFirst();
    const QLocale locale;
    const QFontMetricsF metrics(painter->font());
    painter->setPen(Qt::black);
    for (int i = 0; i < bars_->count(); ++i) {
        const QPointF top = chart()->mapToPosition(QPointF(i, bars_->at(i)), series);
        const QString mark = markText(bars_->at(i), locale);
        const double width = metrics.horizontalAdvance(mark) + 6;
        const QRectF box(top.x() - width / 2, top.y() - metrics.height() - 4, width, metrics.height() + 2);
        painter->fillRect(box, QColor(255, 255, 225));
        painter->drawRect(box);
        painter->drawText(box, Qt::AlignCenter, mark);
    }
}
