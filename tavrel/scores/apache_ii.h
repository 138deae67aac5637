#pragma once

#include "scores/score_table.h"
#include "shell/outcome.h"

#include <array>

class QLocale;

// APACHE II (window apach): seventeen lists, their points added up into the score, and the
// predicted probability of death from the score alone.
namespace apache_ii
{

// The lists, top to bottom.
enum class List {
    Temperature,
    MeanArterialPressure,
    HeartRate,
    RespiratoryRate,
    Fio2, // which of the two oxygenation rows scores
    PaO2,
    AlveolarArterialDifference,
    Ph,
    Sodium,
    Potassium,
    Oliguria, // doubles the creatinine points
    Creatinine,
    Hematocrit,
    WhiteCells,
    ComaScale, // a number: 15 minus it are the points
    Age,
    ChronicDisease,
};
inline constexpr std::size_t listCount = 17;

// Every list with its items and starting text.
const QList<ListContent<List>> &lists();

// The lists' current texts, by List.
struct Inputs {
    std::array<QString, listCount> texts;

    QString &operator[](List list) { return texts[std::size_t(list)]; }
    const QString &operator[](List list) const { return texts[std::size_t(list)]; }
};

// The score and the probability with their captions, in the order the window writes them.
struct Outputs {
    std::optional<QString> scoreCaption, score, probabilityCaption, probability, percent;
};

// "с&читать": the score and the probability from the lists' current texts. A value that
// cannot be shown empties every output. A Glasgow or age list whose text is none of its
// items changes no output, asks for a pick and names the list (`focus`).
desktop::Outcome<Outputs, List> compute(const Inputs &inputs, const QLocale &locale);

// The FiO2 list reading "<0.5" makes PaO2 the oxygenation row; any other text, (A-a)O2.
bool scoresPaO2(const QString &fio2Text);

// How the score, the probability and the (A-a) helper are computed, as their tooltips say it.
struct Tooltips {
    QString alveolarArterial, score, probability;
};
Tooltips tooltips(const QLocale &locale);

struct AlveolarArterial {
    std::optional<QString> difference;
};

// "(A-a)": FiO2 × 713 − PaO2 − PaCO2 from the three answers; an answer that reads as 0
// stands for FiO2 0.21, PaO2 95, PaCO2 40.
desktop::Outcome<AlveolarArterial> alveolarArterialDifference(
    const QString &fio2Answer, const QString &pao2Answer, const QString &paco2Answer, const QLocale &locale);

} // namespace apache_ii
