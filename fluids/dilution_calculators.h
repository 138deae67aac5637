#pragma once

#include "fluids/input_error.h"

class QLocale;

namespace fluids
{

class CWaterElectrolits;

// One of the four calculators of the page "калькулятор", chosen by its button's Tag.
struct DilutionCalculator {
    int tag;
    double (CWaterElectrolits::*operation)(double, double) const;
    // Which side of the starting value the target must lie on; none for the two calculators
    // that take a value and a volume.
    enum class Target { Any, Below, Above } target;
    // The field the calculator divides or scales by, which may not read as 0.
    enum class Field { First, Second } required;
};

// The calculator of a Tag, or null for a Tag other than 1 to 4.
const DilutionCalculator *dilutionCalculatorForTag(int tag);

// How the calculator of a Tag computes its result, for its label's tooltip.
QString dilutionCalculatorTooltip(int tag);

// The calculator's result label: emptied first, so that an error leaves it empty.
struct DilutionResult {
    QString result;
};

// Reads the two fields: an empty one, the required one reading as 0 (the focus then goes to
// it) or a target on the wrong side gives the input-error box; otherwise the result as a
// whole number.
desktop::Outcome<DilutionResult, DilutionCalculator::Field> runDilutionCalculator(const CWaterElectrolits &model,
    const DilutionCalculator &calculator, const QString &firstText, const QString &secondText, const QLocale &locale);

} // namespace fluids
