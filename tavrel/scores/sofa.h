#pragma once

#include "scores/score_window.h"
#include "scores/sofa_score.h"
#include "ui_sofa.h"

#include <array>

// SOFA: each organ row is scored as soon as an item of its list is picked.
class Sofa : public ScoreWindow
{
    Q_OBJECT

public:
    explicit Sofa(QWidget *parent = nullptr);

    QList<QWidget *> outputFields() const override;

protected:
    QList<QWidget *> inputsOf(const QList<QWidget *> &outputs) const override;
    // A helper's pick scores the row at once, as the doctor's does.
    void helperPicked(QComboBox *list) override;

private:
    void ComboClick(sofa_score::Organ organ);
    QComboBox *listOf(sofa_score::Organ organ) const;
    QLabel *pointsOf(sofa_score::Organ organ) const;
    void Command1Click();
    void Command2Click();
    void takeComaScore(const QString &score);

    Ui::sofa ui;
    std::array<OutputBindings<sofa_score::Outputs>, sofa_score::organCount> m_rowOutputs;
};
