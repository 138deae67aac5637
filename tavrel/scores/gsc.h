#pragma once

#include "scores/glasgow_scale.h"
#include "shell/calculator_window.h"
#include "ui_gsc.h"

// The Glasgow Coma Scale. One design serves three windows, which differ only in what
// their "закрыть" hands back: gsc hands nothing on, gscap and gscsofa hand the coma score
// to whichever APACHE II or SOFA window opened them and is still open.
class GlasgowWindow : public CalculatorWindow
{
    Q_OBJECT

signals:
    // "закрыть" was pressed: the total as it is handed back, e.g. "8".
    void closedWithScore(const QString &score);

protected:
    GlasgowWindow(const QString &name, QWidget *parent);

private:
    void OptionClick(int choice);
    void Command1Click();

    Ui::gsc ui;
    OutputBindings<glasgow_scale::Outputs> m_outputs;
};

// Opened from the main window; hands nothing on.
class Gsc : public GlasgowWindow
{
    Q_OBJECT

public:
    explicit Gsc(QWidget *parent = nullptr);
};

// Opened by "GSC" of APACHE II.
class GscAp : public GlasgowWindow
{
    Q_OBJECT

public:
    explicit GscAp(QWidget *parent = nullptr);
};

// Opened by "GSC" of SOFA.
class GscSofa : public GlasgowWindow
{
    Q_OBJECT

public:
    explicit GscSofa(QWidget *parent = nullptr);
};
