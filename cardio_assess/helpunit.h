#pragma once

#include "ui_helpunit.h"

#include <QDialog>

// The fixed explanatory text of the program, shown modally from "Справка".
class THelpForm : public QDialog
{
    Q_OBJECT

public:
    explicit THelpForm(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sizeTextBox();
    void BitBtn1Click();

    Ui::THelpForm ui;
};
