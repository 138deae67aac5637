#pragma once

#include "shell/outcome.h"

#include <QString>

#include <optional>

class QLocale;

// The infusion for the time of an operation and its split by kind of solution
// (window infus1frm).
namespace intraoperative_infusion
{

inline const QString breathingPrompt = QStringLiteral("Тип ВЛ при анестезии");
inline const QString traumaPrompt = QStringLiteral("Тип операционной травмы");

// The typed texts and list texts the computation reads.
struct Inputs {
    QString age {}; // years
    QString mass {}; // kg
    QString fastingHours {}; // hours of fasting before the operation
    QString breathing {}; // the list of breathing support during anaesthesia
    QString trauma {}; // the list of operative trauma
    QString operationHours {};
    QString ventilationHours {};
    QString bloodLoss {}; // ml
};

// The input a missing-input message asks for.
using Field = QString Inputs::*;

// In the order the window writes them; all are left alone when an input is missing.
struct Outputs {
    std::optional<QString> colloids; // ml
    std::optional<QString> bloodProducts; // ml
    std::optional<QString> total; // the whole infusion, ml
    std::optional<QString> crystalloids; // ml
    std::optional<QString> bloodVolume; // 70 ml/kg

    // Every output emptied, as a computation fault leaves them.
    static Outputs emptied();
};

desktop::Outcome<Outputs, Field> compute(const Inputs &inputs, const QLocale &locale);

// How each output is computed, as its tooltip says it.
struct Tooltips {
    QString colloids;
    QString bloodProducts;
    QString total;
    QString crystalloids;
    QString bloodVolume;
};
Tooltips tooltips(const QLocale &locale);

// The lists' starting prompts. "сбросить" empties every field and output and sets the
// lists back to them.
struct StartingTexts {
    QString breathing;
    QString trauma;
};
StartingTexts startingTexts();

} // namespace intraoperative_infusion
