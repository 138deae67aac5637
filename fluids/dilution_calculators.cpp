#include "fluids/dilution_calculators.h"

#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/number_text.h"

namespace
{

using Target = DilutionCalculator::Target;

constexpr DilutionCalculator calculators[] = {
    { 1, "txtGG1", "txtGG2", "lblGG1", &CWaterElectrolits::HbAfterDilution, Target::Any },
    { 2, "txtGG3", "txtGG4", "lblGG2", &CWaterElectrolits::VolumeToDilute, Target::Below },
    { 3, "txtGG5", "txtGG6", "lblGG3", &CWaterElectrolits::HbAfterRemoval, Target::Any },
    { 4, "txtGG7", "txtGG8", "lblGG4", &CWaterElectrolits::VolumeToConcentrate, Target::Above },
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

const DilutionCalculator *DilutionCalculatorForTag(int tag)
{
    for (const DilutionCalculator &calculator : calculators) {
        if (calculator.tag == tag)
            return &calculator;
    }
    return nullptr;
}

FormUpdate RunDilutionCalculator(const CWaterElectrolits &model, const DilutionCalculator &calculator,
    const QString &firstText, const QString &secondText, const QLocale &locale)
{
    FormUpdate update;
    const QString result = QString::fromLatin1(calculator.resultLabel);
    update.set(result, QString());
    if (firstText.isEmpty() || secondText.isEmpty()) {
        update.message = inputErrorMessage();
        return update;
    }
    const double a = ReadNumber(firstText);
    const double b = ReadNumber(secondText);
    if (targetOnTheWrongSide(calculator.target, a, b)) {
        update.message = inputErrorMessage();
        return update;
    }
    try {
        update.set(result, FormatNumber(NumberPattern::WholeOrEmpty, (model.*calculator.operation)(a, b), locale));
    } catch (const FloatingPointError &error) {
        update.message = floatingPointMessage(error.fault);
    }
    return update;
}
