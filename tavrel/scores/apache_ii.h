#pragma once

#include "scores/score_table.h"
#include "shell/form_update.h"

#include <QStringList>

class QLocale;

// APACHE II (window apach): seventeen lists, their points added up into the score, and the
// predicted probability of death from the score alone.
namespace ApacheII
{

// Every list of the window, top to bottom, with its items and starting text.
const QList<ListContent> &lists();

// The list names the computation reads, and the result labels it writes.
const QStringList &inputFields();
const QStringList &outputFields();

// "с&читать": the score and the probability from the lists' current texts.
FormUpdate compute(const FormTexts &inputs, const QLocale &locale);

// "&заново": the starting texts of the lists again, and every result label emptied.
FormUpdate reset();

// The FiO2 list reading "<0.5" makes PaO2 the oxygenation row; any other text, (A-a)O2.
bool scoresPaO2(const QString &fio2Text);

// "(A-a)": FiO2 × 713 − PaO2 − PaCO2 into Label8, from the three answers; an answer that
// reads as 0 stands for FiO2 0.21, PaO2 95, PaCO2 40.
FormUpdate alveolarArterialDifference(
    const QString &fio2Answer, const QString &pao2Answer, const QString &paco2Answer, const QLocale &locale);

} // namespace ApacheII
