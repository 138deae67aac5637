/*
 * Maps each calculator button's Tag to a model operation and runs it on the two typed fields.
 * dilutionCalculatorForTag finds the entry in a fixed four-entry table, and
 * dilutionCalculatorTooltip uses that same lookup. runDilutionCalculator checks the fields in a
 * fixed order (both non-empty, the required one not reading as 0, the target on the allowed side).
 * Only then does it call the operation through its member pointer and format the result. A
 * FloatingPointError becomes the fault's box.
 */
#include "fluids/dilution_calculators.h"

#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/missing_input.h"
#include "fluids/number_text.h"

namespace fluids
{

namespace
{

using Target = DilutionCalculator::Target;
using Field = DilutionCalculator::Field;

// A value of 0 to dilute or concentrate, or a target of 0 to dilute to, would give a
// made-up volume or value.
constexpr DilutionCalculator calculators[] = {
    { 1, &CWaterElectrolits::HbAfterDilution, Target::Any, Field::First },
    { 2, &CWaterElectrolits::VolumeToDilute, Target::Below, Field::Second },
    { 3, &CWaterElectrolits::HbAfterRemoval, Target::Any, Field::First },
    { 4, &CWaterElectrolits::VolumeToConcentrate, Target::Above, Field::First },
};

// Equal values are refused by both Below and Above: a start of 120 with a target of 120 fails
// either check.
bool targetOnTheWrongSide(Target target, double start, double wanted)
{
    switch (target) {
    case Target::Below:
        return wanted >= start;
    case Target::Above:
        return start >= wanted;
    case Target::Any:
        break;
    }
    // Only Target::Any reaches here, so it never refuses a pair.
    return false;
}

} // namespace

const DilutionCalculator *dilutionCalculatorForTag(int tag)
{
    // The tags are 1 to 4 and distinct, so the first match is the only one.
    for (const DilutionCalculator &calculator : calculators) {
        if (calculator.tag == tag)
            return &calculator;
    }
    return nullptr;
}

desktop::Outcome<DilutionResult, Field> runDilutionCalculator(const CWaterElectrolits &model,
    const DilutionCalculator &calculator, const QString &firstText, const QString &secondText, const QLocale &locale)
{
    desktop::Outcome<DilutionResult, Field> outcome;
    // No focus is set for an empty field, so the focus stays where it was.
    if (firstText.isEmpty() || secondText.isEmpty()) {
        outcome.message = inputErrorMessage();
        return outcome;
    }
    // Only the field that this calculator divides or scales by is tested for reading as 0.
    if (isMissingNumber(calculator.required == Field::First ? firstText : secondText)) {
        outcome.message = inputErrorMessage();
        outcome.focus = calculator.required;
        return outcome;
    }
    const double a = ReadNumber(firstText);
    const double b = ReadNumber(secondText);
    // a is the first field (the starting value) and b the second (a volume or the target).
    if (targetOnTheWrongSide(calculator.target, a, b)) {
        outcome.message = inputErrorMessage();
        return outcome;
    }
    try {
        outcome.outputs.result = FormatNumber(NumberPattern::WholeOrEmpty, (model.*calculator.operation)(a, b), locale);
    } catch (const FloatingPointError &error) {
        // outputs.result is still empty here, so the window clears the result label.
        outcome.message = floatingPointMessage(error.fault);
    }
    return outcome;
}

QString dilutionCalculatorTooltip(int tag)
{
    const DilutionCalculator *calculator = dilutionCalculatorForTag(tag);
    return calculator ? calculatorTooltip(calculator->operation) : QString();
}

} // namespace fluids
