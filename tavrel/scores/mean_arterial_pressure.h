#pragma once

#include "shell/outcome.h"

class QLocale;

struct MeanArterialPressure {
    std::optional<QString> pressure;
};

// "САД": the mean arterial pressure from the answers to the systolic and the diastolic box,
// (S - D) / 3 + D held in single. An empty or cancelled answer reads as 0 and enters the
// formula as such.
// The same formula in words, for the tooltip of the field it fills.
QString meanArterialPressureTooltip();

Outcome<MeanArterialPressure> meanArterialPressure(
    const QString &systolicAnswer, const QString &diastolicAnswer, const QLocale &locale);
