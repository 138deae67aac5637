#pragma once

#include "shell/outcome.h"

class QLocale;

struct MeanArterialPressure {
    std::optional<QString> pressure;
};

// "САД": the mean arterial pressure from the answers to the systolic and the diastolic box,
// (S - D) / 3 + D held in single. A cancelled box (no answer) changes nothing and says
// nothing; an answer that reads as 0 changes nothing and asks for both pressures.
// The same formula in words, for the tooltip of the field it fills.
QString meanArterialPressureTooltip();

desktop::Outcome<MeanArterialPressure> meanArterialPressure(
    const std::optional<QString> &systolicAnswer, const std::optional<QString> &diastolicAnswer, const QLocale &locale);
