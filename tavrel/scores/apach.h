#pragma once

#include "scores/apache_ii.h"
#include "scores/score_window.h"
#include "ui_apach.h"

// APACHE II: the score and the predicted probability of death, computed only on "с&читать".
class Apach : public ScoreWindow
{
    Q_OBJECT

public:
    explicit Apach(QWidget *parent = nullptr);
    ~Apach() override;

    QList<QWidget *> outputFields() const override;

protected:
    QList<QWidget *> inputsOf(const QList<QWidget *> &outputs) const override;

private:
    void Command1Click();
    void Command2Click();
    void Command3Click();
    void Command4Click();
    void Command5Click();
    void fiifLostFocus();
    // The oxygenation rows keep their places, the helpers' values and the results their room.
    void bindResults();
    void takeComaScore(const QString &score);
    void showOxygenationRows(bool pao2, bool alveolarArterial);
    QComboBox *listOf(apache_ii::List list) const;

    Ui::apach ui;
    OutputBindings<apache_ii::Outputs> m_outputs;
    QMetaObject::Connection m_focusWatch;
};
