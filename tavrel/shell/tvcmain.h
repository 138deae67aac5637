#pragma once

#include "ui_tvcmain.h"

#include <QMainWindow>
#include <QTimer>

#include <utility>

// The main window: the menu that opens every calculator, the hot keys (from every window of the
// program, and by a click on their yellow boxes) and the clock.
class TvcMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TvcMain(QWidget *parent = nullptr);

private:
    void paintWithPalettes();
    void connectMenu();
    void connectHotKeyLabels();
    QList<std::pair<QLabel *, QAction *>> hotKeyLabels() const;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showClock();
    void endProgram();

    Ui::tvcmain ui;
    QList<QAction *> m_hotKeys;
    QTimer m_clockTimer;
};
