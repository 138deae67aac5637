#pragma once

#include "ui_aboutunit.h"

#include <QDialog>

// The product and version, shown modally from "About".
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *parent = nullptr);

private:
    void BitBtn1Click();

    Ui::TAboutForm ui;
};
