#pragma once

#include "desktop/chart_view.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class QPrinter;

// A small program for playback's own tests: one of every kind of window and control that
// scenarios act on and read.

class SampleMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit SampleMain(QWidget *parent = nullptr);

private:
    void showAbout();
    void showPreview();
    static void paintPages(QPrinter *printer);

    QLabel *m_status = nullptr;
    int m_aboutCount = 0;
};

class FormWindow : public QWidget
{
    Q_OBJECT
public:
    explicit FormWindow(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *addLabel(const QString &name);
};

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

// A plain line and dot chart on fixed axes (x 0 to 10, y 0 to 100) that shows the axis
// values under the pointer, as the programs' charts do.
class ValueChartView : public desktop::ChartView
{
    Q_OBJECT
public:
    ValueChartView(QLabel *moveLabel, QLabel *pressLabel, QWidget *parent = nullptr);

    QRectF plotArea() const override;
    QPointF positionOf(QPointF values) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString valuesAt(QPointF position) const;

    QLabel *m_moveLabel;
    QLabel *m_pressLabel;
};

class ChartWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ChartWindow(QWidget *parent = nullptr);
};
