#pragma once

#include "ui_abouthypovol.h"

#include <QWidget>

// The about window: made hidden with the main window, shown (not modal) from its menu.
class TAboutHypoVol : public QWidget
{
    Q_OBJECT

public:
    explicit TAboutHypoVol(QWidget *parent = nullptr);

private:
    Ui::TAboutHypoVol ui;
};
