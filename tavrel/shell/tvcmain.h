#pragma once

#include "ui_tvcmain.h"

#include <QMainWindow>
#include <QTimer>

// The main window: the menu that opens every calculator, the hot keys and the clock.
class TvcMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TvcMain(QWidget *parent = nullptr);

private:
    void paintWithPalettes();
    void connectMenu();
    void showClock();
    void endProgram();

    Ui::tvcmain ui;
    QTimer m_clockTimer;
};
