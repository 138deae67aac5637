#include "fluids/clswaterelectrolits.h"

#include "fluids/floating_point_fault.h"
#include "fluids/number_text.h"
#include "fluids/shock_index_table.h"

#include <QLocale>

namespace {

// (height − 100) − (height − 152) × k, k 0.2 for a man and 0.4 for a woman; negative below
// about 87 cm (man) and 65 cm (woman), and used as it comes.
double idealMass(double heightCm, bool isMale)
{
    const long double k = isMale ? 0.2L : 0.4L;
    return checked::held((heightCm - 100.0L) - (heightCm - 152.0L) * k);
}

double bodyMassIndex(double heightCm, double typedMass)
{
    if (heightCm == 0 || typedMass == 0)
        return 0.0;
    const double metres = checked::held(0.01L * heightCm);
    return checked::held(checked::quotient(typedMass, static_cast<long double>(metres) * metres));
}

struct CompartmentLabel
{
    Compartment compartment;
    const char16_t *prefix;
    double CWaterElectrolits::*volume;
    const char16_t *suffix;
};

constexpr CompartmentLabel compartmentLabels[] = {
    {Compartment::TotalWater, u"Общий Объём Воды(60%) ", &CWaterElectrolits::totalWater, u" л."},
    {Compartment::Intracellular, u" \n внутриклеточный \n (40%) \n", &CWaterElectrolits::intracellular, u" л."},
    {Compartment::Extracellular, u"внеклеточный (20%) ", &CWaterElectrolits::extracellular, u" л."},
    {Compartment::Interstitial, u"интерстициальный (16%) \n", &CWaterElectrolits::interstitial, u" л."},
    {Compartment::Plasma, u"плазма \n (4%) \n", &CWaterElectrolits::plasma, u" л."},
    {Compartment::BloodVolume, u"ОЦК  ", &CWaterElectrolits::bloodVolume, u" мл."},
};

} // namespace

void CWaterElectrolits::SetPatient(double heightCm, bool isMale, double typedMass)
{
    height = heightCm;
    male = isMale;
    mass = bodyMassIndex(heightCm, typedMass) >= 40 ? idealMass(heightCm, isMale) : typedMass;

    totalWater = checked::held(0.6L * mass);
    intracellular = checked::held(0.4L * mass);
    extracellular = checked::held(0.2L * mass);
    interstitial = checked::held(0.16L * mass);
    plasma = checked::held(0.04L * mass);
    // With no mass there is no new blood volume to tell; the last one stays.
    if (mass != 0)
        bloodVolume = checked::held((male ? 70.0L : 65.0L) * mass);
}

QString CWaterElectrolits::CompartmentText(Compartment compartment, const QLocale &locale) const
{
    for (const CompartmentLabel &label : compartmentLabels) {
        if (label.compartment == compartment) {
            return QString::fromUtf16(label.prefix)
                   + FormatNumber(NumberPattern::UpToTwoDecimals, this->*label.volume, locale)
                   + QString::fromUtf16(label.suffix);
        }
    }
    return QString();
}

void CWaterElectrolits::EstimateBloodLoss(double hr, double sbp)
{
    heartRate = hr;
    systolic = sbp;
    if (systolic != 0 && heartRate != 0)
        shockIndex = checked::held(checked::quotient(heartRate, systolic));
    if (shockIndex == 0)
        return;
    lossFraction = LossFractionForShockIndex(shockIndex);
    bloodLoss = checked::held(static_cast<long double>(bloodVolume) * lossFraction);
    remainingVolume = checked::held(static_cast<long double>(bloodVolume) - bloodLoss);
    lossClass = LossClassForFraction(lossFraction).number;
}
