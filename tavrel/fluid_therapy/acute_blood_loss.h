#pragma once

#include "shell/outcome.h"

#include <QString>

#include <optional>

class QLocale;

// The replacement of an acute blood loss, split by kind of solution (window hemorrfrm).
namespace acute_blood_loss
{

// The typed texts and the sex list the computation reads.
struct Inputs {
    QString mass {}; // kg
    QString sex {}; // the list: "женский" or "мужской"
    QString bloodLoss {}; // ml
};

// The input a missing-input message asks for.
using Field = QString Inputs::*;

// In the order the window writes them; all are left alone when an input is missing.
struct Outputs {
    std::optional<QString> colloids; // ml
    std::optional<QString> bloodProducts; // ml
    std::optional<QString> crystalloids; // ml
    std::optional<QString> replacement; // the whole replacement, ml
    std::optional<QString> bloodVolume; // expected circulating volume, ml
    std::optional<QString> lossPercent; // the loss, % of the circulating volume

    // Every output emptied, as a computation fault leaves them.
    static Outputs emptied();
};

desktop::Outcome<Outputs, Field> compute(const Inputs &inputs, const QLocale &locale);

// How each output is computed, as its tooltip says it.
struct Tooltips {
    QString colloids;
    QString bloodProducts;
    QString crystalloids;
    QString replacement;
    QString bloodVolume;
    QString lossPercent;
};
Tooltips tooltips(const QLocale &locale);

// The sex list's starting text. "сбросить" empties every field and output and leaves the
// sex list without a choice, so that the next computation asks for one.
struct StartingTexts {
    QString sex;
};
StartingTexts startingTexts();

} // namespace acute_blood_loss
