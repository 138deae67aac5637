/*
 * Computes a patient's body-water compartments, blood volume, estimated blood loss, a fluid and
 * blood replacement plan and dilution calculators, together with Russian tooltip texts that state
 * each formula. SetPatient must run first: it fills the compartment volumes and blood volume that
 * every later method reads. EstimateBloodLoss then sets bloodLoss and remainingVolume, which
 * ReplacementVolume, InterstitialGrowth and PlanReplacement use; PlanReplacement also overwrites
 * hb. Some tooltips read the same named constants as the computations, while others repeat the
 * factors as literals, so a changed factor must be changed in both places.
 */
#include "fluids/clswaterelectrolits.h"

#include "fluids/floating_point_fault.h"
#include "fluids/number_text.h"
#include "fluids/shock_index_table.h"
#include "fluids/solution_kinds.h"

#include <QLocale>

namespace fluids
{

namespace
{

// Mass over height in metres squared; 0 when either input is 0, so an unfilled form never selects
// the ideal mass. Example: 170 cm and 120 kg give 120 / 2.89 ≈ 41.5.
double bodyMassIndex(double heightCm, double typedMass)
{
    if (heightCm == 0 || typedMass == 0)
        return 0.0;
    const double metres = checked::held(0.01 * heightCm);
    return checked::held(checked::quotient(typedMass, metres * metres));
}

// One row of the compartment text table: the label before the number, a pointer to the member
// holding the volume, and the unit after it.
struct CompartmentLabel {
    Compartment compartment;
    const char16_t *prefix;
    double CWaterElectrolits::*volume;
    const char16_t *suffix;
};

// The water compartments are in litres; blood volume is in millilitres, since SetPatient derives
// it per kilogram.
constexpr CompartmentLabel compartmentLabels[] = {
    { Compartment::TotalWater, u"Общий Объём Воды(60%) ", &CWaterElectrolits::totalWater, u" л." },
    { Compartment::Intracellular, u" \n внутриклеточный \n (40%) \n", &CWaterElectrolits::intracellular, u" л." },
    { Compartment::Extracellular, u"внеклеточный (20%) ", &CWaterElectrolits::extracellular, u" л." },
    { Compartment::Interstitial, u"интерстициальный (16%) \n", &CWaterElectrolits::interstitial, u" л." },
    { Compartment::Plasma, u"плазма \n (4%) \n", &CWaterElectrolits::plasma, u" л." },
    { Compartment::BloodVolume, u"ОЦК  ", &CWaterElectrolits::bloodVolume, u" мл." },
};

} // namespace

// Example: 180 cm gives 80 − 28 × 0.2 = 74.4 for a man and 80 − 28 × 0.4 = 68.8 for a woman; below
// 152 cm the second term adds mass.
double idealMass(double heightCm, bool isMale)
{
    const double k = isMale ? 0.2 : 0.4;
    return checked::held((heightCm - 100.0) - (heightCm - 152.0) * k);
}

void CWaterElectrolits::SetPatient(double heightCm, bool isMale, double typedMass)
{
    height = heightCm;
    male = isMale;
    // At an index of 40 or more the ideal mass replaces the typed one for every compartment below:
    // 170 cm, 120 kg, male gives 70 − 18 × 0.2 = 66.4 kg.
    mass = bodyMassIndex(heightCm, typedMass) >= 40 ? idealMass(heightCm, isMale) : typedMass;

    // Fixed shares of the mass in litres; 70 kg gives 42, 28, 14, 11.2 and 2.8, and a male blood
    // volume of 4900 ml.
    totalWater = checked::held(0.6 * mass);
    intracellular = checked::held(0.4 * mass);
    extracellular = checked::held(0.2 * mass);
    interstitial = checked::held(0.16 * mass);
    plasma = checked::held(0.04 * mass);
    // With no mass there is no new blood volume to tell; the last one stays.
    if (mass != 0)
        bloodVolume = checked::held((male ? 70.0 : 65.0) * mass);
}

PatientTooltips patientTooltips(const QLocale &locale)
{
    // Each factor is a literal that has to match the one SetPatient uses, formatted with
    // constantText for the given locale.
    const auto share = [&](const char16_t *name, double factor) {
        return QString::fromUtf16(name) + QStringLiteral(", л = вес × ") + constantText(factor, locale);
    };
    PatientTooltips tips;
    tips.mass = QStringLiteral("Вес = введённая масса; при индексе массы тела (масса / рост в м²) от 40 — "
                               "(рост − 100) − (рост − 152) × %1 у мужчин, × %2 у женщин")
                    .arg(constantText(0.2, locale), constantText(0.4, locale));
    tips.totalWater = share(u"Общий объём воды", 0.6);
    tips.intracellular = share(u"Внутриклеточный объём", 0.4);
    tips.extracellular = share(u"Внеклеточный объём", 0.2);
    tips.interstitial = share(u"Интерстициальный объём", 0.16);
    tips.plasma = share(u"Плазма", 0.04);
    tips.bloodVolume = QStringLiteral("ОЦК, мл = вес × 70 мл/кг у мужчин, × 65 у женщин");
    return tips;
}

QString CWaterElectrolits::CompartmentText(Compartment compartment, const QLocale &locale) const
{
    // Linear search; the volume is read through the row's member pointer and shown with at most
    // two decimals, and a compartment missing from the table yields an empty string.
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
    // A zero rate or pressure keeps the previous shock index; if that is still 0 the method
    // returns, leaving the loss figures from any earlier call. Example: 120 / 100 gives 1.2.
    if (systolic != 0 && heartRate != 0)
        shockIndex = checked::held(checked::quotient(heartRate, systolic));
    if (shockIndex == 0)
        return;
    lossFraction = lossFractionForShockIndex(shockIndex);
    // Example with a fraction of 0.3: 4900 ml of blood volume gives 1470 ml lost and 3430 ml
    // remaining.
    bloodLoss = checked::held(bloodVolume * lossFraction);
    remainingVolume = checked::held(bloodVolume - bloodLoss);
    lossClass = lossClassForFraction(lossFraction).number;
}

namespace
{

// Replacement plan constants: the volume added to the blood volume for the dilution and the
// crystalloids, the haemoglobin below which blood is added and the one it aims at.
constexpr double extraVolume = 600;
constexpr double bloodThresholdHb = 80;
constexpr double targetHb = 100;

// Share of a kind of solution in a sector as one quotient: part / whole.
double shareOf(const CWaterElectrolits &model, int kind, Sector sector)
{
    // Part over whole of the fraction solutionShare gives for this kind and sector.
    const SectorFraction fraction = solutionShare(model, kind, sector);
    return checked::quotient(fraction.part, fraction.whole);
}

} // namespace

QString replacementVolumeTooltip(int kind, const QLocale &locale)
{
    // Built from solutionShareTooltip, so the share shown is stated by the same function as the
    // other share tooltips.
    return QStringLiteral("Объём, мл = кровопотеря / доля раствора в плазме (")
        + solutionShareTooltip(kind, Sector::Plasma, locale) + QStringLiteral(")");
}

QString replacementRatioTooltip()
{
    return QStringLiteral("1 : объём раствора / кровопотеря");
}

QString interstitialGrowthTooltip(int kind, const QLocale &locale)
{
    return QStringLiteral("Прирост, мл = объём раствора для восполнения × доля в интерстиции (")
        + solutionShareTooltip(kind, Sector::Interstitial, locale) + QStringLiteral(")");
}

QString interstitialGrowthPercentTooltip()
{
    return QStringLiteral("Прирост, % = прирост, мл / (интерстициальный объём, л × 1000) × 100");
}

PlanTooltips planTooltips(const QLocale &locale)
{
    const QString deficit
        = QStringLiteral("V = остаток ОЦК + кровопотеря + %1 мл, Hb1 = Hb × остаток ОЦК / V; при Hb1 ниже %2 г/л "
                         "d = %3 × V × (%4 − Hb1) / 1000")
              .arg(constantText(extraVolume, locale), constantText(bloodThresholdHb, locale), constantText(1.5, locale),
                  constantText(targetHb, locale));
    PlanTooltips tips;
    tips.hbEnd
        = QStringLiteral("Hb конечный = Hb1, а с добавленной кровью (V × Hb1 / 1000 + d) / ((V + d / %1) / 1000)\n")
              .arg(constantText(0.4, locale))
        + deficit;
    tips.crystalloids = QStringLiteral("Кристаллоиды, мл = %1 / (интерстициальный объём / внеклеточный объём)")
                            .arg(constantText(extraVolume, locale));
    tips.colloids = QStringLiteral("Коллоиды, мл = кровопотеря; при Hb1 ниже %1 г/л — кровопотеря − кровь\n")
                        .arg(constantText(bloodThresholdHb, locale))
        + deficit;
    tips.infusionTotal = QStringLiteral("Σ = кристаллоиды + коллоиды");
    tips.redCellMass = QStringLiteral("Эр. масса, мл = d / %1\n").arg(constantText(0.7, locale)) + deficit;
    tips.wholeBlood = QStringLiteral("Кровь, мл = d / %1\n").arg(constantText(0.4, locale)) + deficit;
    tips.bloodRatio = QStringLiteral("Кровопотеря / кровь, с одним знаком после запятой; только когда кровь добавлена");
    return tips;
}

// Divides the loss by the plasma share. Example: 1000 ml with a share of 0.25 gives 4000 ml and a
// ratio of 4. The early return leaves ratio untouched, so callers must set it beforehand.
double CWaterElectrolits::ReplacementVolume(int kind, double &ratio) const
{
    if (bloodLoss == 0 || totalWater == 0 || extracellular == 0)
        return 0.0;
    const double volume = checked::held(checked::quotient(bloodLoss, shareOf(*this, kind, Sector::Plasma)));
    ratio = checked::held(checked::quotient(volume, bloodLoss));
    return volume;
}

// Recomputes the same volume as ReplacementVolume, then takes its interstitial share; interstitial
// volume is in litres, hence × 1000. Example: 1120 ml over 11.2 l is 10%.
InterstitialGrowthResult CWaterElectrolits::InterstitialGrowth(int kind) const
{
    if (bloodLoss == 0 || totalWater == 0 || extracellular == 0)
        return {};
    const double volume = checked::held(checked::quotient(bloodLoss, shareOf(*this, kind, Sector::Plasma)));
    InterstitialGrowthResult result;
    result.growth = checked::held(volume * shareOf(*this, kind, Sector::Interstitial));
    result.percent = checked::held(checked::quotient(result.growth, interstitial * 1000.0) * 100);
    return result;
}

ReplacementPlan CWaterElectrolits::PlanReplacement(double startingHb, const QLocale &locale)
{
    hb = startingHb;
    // With SetPatient's shares this is always 0.16 / 0.2 = 0.8, so crystalloids come to 600 / 0.8
    // = 750 ml.
    const double r = checked::quotient(interstitial, extracellular);
    const double v = checked::held(extraVolume + remainingVolume + bloodLoss);
    // Example: 3430 ml remaining and 1470 ml lost give V = 5500; a starting Hb of 120 becomes 120
    // × 3430 / 5500 ≈ 74.8, which is below 80, so blood is planned.
    hb = checked::held(checked::quotient(0.001 * remainingVolume * hb, 0.001 * v));

    ReplacementPlan plan;
    plan.crystalloids = checked::held(checked::quotient(extraVolume, r));
    // At or above the threshold no blood is added: hb keeps Hb1 and colloids replace the whole
    // loss.
    if (hb >= bloodThresholdHb) {
        plan.colloids = bloodLoss;
        return plan;
    }
    const double t1 = checked::held(0.001 * v * hb);
    const double t2 = checked::held(0.001 * v * targetHb);
    double d = checked::held(t2 - t1);
    // Grams needed to raise V to 100 g/l, times 1.5: in the example 1.5 × (550 − 411.6) = 207.6.
    d = checked::held(1.5 * d);
    // Divided by 0.4 and 0.7, giving 519 ml of whole blood and about 296.6 ml of red cells in the
    // example.
    plan.wholeBlood = checked::held(d / 0.4);
    plan.redCellMass = checked::held(d / 0.7);
    const double u = checked::held(d / 0.4 + v);
    // Final Hb over the volume enlarged by the whole blood: 619.2 / 6.019 ≈ 102.9.
    hb = checked::held(checked::quotient(t1 + d, 0.001 * u));
    // Example: 1470 − 519 = 951 ml; a whole-blood volume above the loss makes this negative.
    plan.colloids = checked::held(bloodLoss - plan.wholeBlood);
    if (plan.wholeBlood != 0) {
        // Example ratio 1470 / 519 ≈ 2.8 with one decimal; left empty when no blood is added.
        plan.ratioText = QStringLiteral("[кровопотеря мл]:[кровь мл]=")
            + FormatNumber(
                NumberPattern::OneDecimal, checked::held(checked::quotient(bloodLoss, plan.wholeBlood)), locale);
    }
    return plan;
}

double CWaterElectrolits::SectorShare(double volume, Sector sector, int kind) const
{
    // Cells need only total water; the other sectors also need the extracellular volume, else 0.
    const bool noCompartments = sector == Sector::Cells ? totalWater == 0 : (totalWater == 0 || extracellular == 0);
    if (noCompartments)
        return 0.0;
    const SectorFraction fraction = solutionShare(*this, kind, sector);
    return checked::held(checked::quotient(volume * fraction.part, fraction.whole));
}

QString sectorShareTooltip(Sector sector, int kind, const QLocale &locale)
{
    return QStringLiteral("Объём раствора × ") + solutionShareTooltip(kind, sector, locale);
}

QString calculatorTooltip(double (CWaterElectrolits::*operation)(double, double) const)
{
    // Matched by member pointer; any other operation gets an empty string.
    if (operation == &CWaterElectrolits::HbAfterDilution)
        return QStringLiteral("После = (1 − добавленный объём / ОЦК) × до");
    if (operation == &CWaterElectrolits::VolumeToDilute)
        return QStringLiteral("Объём, мл = (1 − конечное / начальное) × ОЦК");
    if (operation == &CWaterElectrolits::HbAfterRemoval)
        return QStringLiteral("После = ОЦК × до / (ОЦК − удалённый объём)");
    if (operation == &CWaterElectrolits::VolumeToConcentrate)
        return QStringLiteral("Объём, мл = (1 − начальное / конечное) × ОЦК");
    return QString();
}

double CWaterElectrolits::HbAfterDilution(double value, double addedVolume) const
{
    // Example: 5000 ml of blood, 1000 ml added, Hb 120 gives (1 − 0.2) × 120 = 96.
    const double diluted = checked::held(checked::quotient(addedVolume, bloodVolume));
    return checked::held((1 - diluted) * value);
}

double CWaterElectrolits::VolumeToDilute(double startingValue, double target) const
{
    if (startingValue == 0)
        return 0.0;
    // Inverse of HbAfterDilution: from 120 to 96 with 5000 ml gives (1 − 0.8) × 5000 = 1000 ml.
    return checked::held((1 - checked::quotient(target, startingValue)) * bloodVolume);
}

double CWaterElectrolits::HbAfterRemoval(double value, double removedVolume) const
{
    // Both sides are scaled to litres, which cancels: 5000 ml, Hb 120 and 1000 ml removed give 600
    // / 4 = 150.
    const double numerator = checked::held(0.001 * bloodVolume * value);
    const double denominator = checked::held((bloodVolume - removedVolume) * 0.001);
    return checked::held(checked::quotient(numerator, denominator));
}

double CWaterElectrolits::VolumeToConcentrate(double startingValue, double target) const
{
    if (target == 0)
        return 0.0;
    // Inverse of HbAfterRemoval: from 120 to 150 with 5000 ml gives (1 − 0.8) × 5000 = 1000 ml.
    return checked::held((1 - checked::quotient(startingValue, target)) * bloodVolume);
}

} // namespace fluids
