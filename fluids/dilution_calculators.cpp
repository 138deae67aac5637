#include "fluids/dilution_calculators.h"

#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/number_text.h"

namespace
{

using Target = DilutionCalculator::Target;

constexpr DilutionCalculator calculators[] = {
    { 1, &CWaterElectrolits::HbAfterDilution, Target::Any },
    { 2, &CWaterElectrolits::VolumeToDilute, Target::Below },
    { 3, &CWaterElectrolits::HbAfterRemoval, Target::Any },
    { 4, &CWaterElectrolits::VolumeToConcentrate, Target::Above },
};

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
    return false;
}

} // namespace

const DilutionCalculator *dilutionCalculatorForTag(int tag)
{
    for (const DilutionCalculator &calculator : calculators) {
        if (calculator.tag == tag)
            return &calculator;
    }
    return nullptr;
}

Outcome<DilutionResult> runDilutionCalculator(const CWaterElectrolits &model, const DilutionCalculator &calculator,
    const QString &firstText, const QString &secondText, const QLocale &locale)
{
    Outcome<DilutionResult> outcome;
    if (firstText.isEmpty() || secondText.isEmpty()) {
        outcome.message = inputErrorMessage();
        return outcome;
    }
    const double a = ReadNumber(firstText);
    const double b = ReadNumber(secondText);
    if (targetOnTheWrongSide(calculator.target, a, b)) {
        outcome.message = inputErrorMessage();
        return outcome;
    }
    try {
        outcome.outputs.result = FormatNumber(NumberPattern::WholeOrEmpty, (model.*calculator.operation)(a, b), locale);
    } catch (const FloatingPointError &error) {
        outcome.message = floatingPointMessage(error.fault);
    }
    return outcome;
}

QString dilutionCalculatorTooltip(int tag)
{
    const DilutionCalculator *calculator = dilutionCalculatorForTag(tag);
    return calculator ? calculatorTooltip(calculator->operation) : QString();
}
