#pragma once

#include "shell/form_update.h"

class QLocale;

// "САД": the mean arterial pressure from the answers to the systolic and the diastolic box,
// (S - D) / 3 + D held in single, written into `outputLabel`. An empty or cancelled answer
// reads as 0 and enters the formula as such.
FormUpdate meanArterialPressure(
    const QString &outputLabel, const QString &systolicAnswer, const QString &diastolicAnswer, const QLocale &locale);
