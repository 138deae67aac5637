#pragma once

#include <QString>

#include <cstdint>

class QLocale;

namespace fluids
{

// The sectors over which an infused volume spreads.
enum class Sector { Plasma, Interstitial, Cells };

// What PlanReplacement proposes; hb itself is stored in the model.
struct ReplacementPlan {
    double crystalloids = 0; // ml
    double colloids = 0; // ml, negative when the blood added exceeds the loss
    double wholeBlood = 0; // ml
    double redCellMass = 0; // ml
    QString ratioText; // "[кровопотеря мл]:[кровь мл]=2,5", empty without blood
};

struct InterstitialGrowthResult {
    double growth = 0; // ml
    double percent = 0; // of the interstitial volume
};

// The compartments that CompartmentText describes.
enum class Compartment { TotalWater, Intracellular, Extracellular, Interstitial, Plasma, BloodVolume };

// (height − 100) − (height − 152) × k, k 0.2 for a man and 0.4 for a woman: the mass taken
// for a body-mass index of 40 or more. It is not above zero up to 87 cm (man) and about
// 65,3 cm (woman), heights the patient panel refuses.
double idealMass(double heightCm, bool isMale);

// The patient model of the workbench: height, sex and effective body mass, the body-water
// compartments and the circulating blood volume derived from them, and the blood-loss and
// haemoglobin values that the chart and the tab pages add. The main window owns one for the
// whole run; every handler reads and writes it. Plain arithmetic: operations that meet a
// floating-point fault throw FloatingPointError (floating_point_fault.h) and leave the
// fields they set before it.
class CWaterElectrolits
{
public:
    CWaterElectrolits() = default;
    virtual ~CWaterElectrolits() = default;

    // Height (cm), sex and typed mass (kg): the effective mass (the ideal mass from a body-mass
    // index of 40), the compartments and, for a non-zero mass, the blood volume. Leaves the
    // blood-loss fields and hb alone.
    void SetPatient(double heightCm, bool isMale, double typedMass);

    // "Общий Объём Воды(60%) 42,0 л." and the like, with the locale's decimal separator.
    QString CompartmentText(Compartment compartment, const QLocale &locale) const;

    // Heart rate and systolic pressure picked on the chart: the shock index, the loss as a
    // fraction of the blood volume by the shock-index table, the loss in ml, what remains and
    // the class of the loss.
    void EstimateBloodLoss(double hr, double sbp);

    // The kinds of solution, numbered as on the pages: 0 is 5 % glucose, 1 crystalloids,
    // 2 colloids (solution_kinds.h).

    // The volume of a kind that restores the lost blood volume; 0 without a loss or a
    // patient. Writes the ratio of that volume to the loss into `ratio` only when the volume
    // is computed.
    double ReplacementVolume(int kind, double &ratio) const;
    // How much that volume swells the interstitial space, in ml and in percent of it.
    InterstitialGrowthResult InterstitialGrowth(int kind) const;
    // The starting haemoglobin diluted by the replacement, stored in hb, and the plan that
    // adds blood when it falls below 80 g/l.
    ReplacementPlan PlanReplacement(double startingHb, const QLocale &locale);

    // The part of a volume (ml) of a kind of solution that ends up in a sector.
    double SectorShare(double volume, Sector sector, int kind) const;

    // The dilution and concentration calculators, on the blood volume.
    double HbAfterDilution(double value, double addedVolume) const;
    double VolumeToDilute(double startingValue, double target) const;
    double HbAfterRemoval(double value, double removedVolume) const;
    double VolumeToConcentrate(double startingValue, double target) const;

    double height = 0; // cm
    double mass = 0; // kg, effective
    bool male = true;
    double hb = 0; // g/l: the starting value, then the value after replacement
    double bloodLoss = 0; // ml
    double heartRate = 0; // 1/min
    double systolic = 0; // mm Hg
    double totalWater = 0; // l
    double intracellular = 0; // l
    double extracellular = 0; // l
    double interstitial = 0; // l
    double plasma = 0; // l
    double bloodVolume = 0; // ml
    double shockIndex = 0;
    double lossFraction = 0; // of bloodVolume
    std::int32_t lossClass = 0; // 0 to 4
    double remainingVolume = 0; // ml
};

// How the model's figures are computed, in the words of the workbench's tooltips; each is
// written beside the constants it quotes.
struct PatientTooltips {
    QString mass, totalWater, intracellular, extracellular, interstitial, plasma, bloodVolume;
};
PatientTooltips patientTooltips(const QLocale &locale);

// The pages "инфузии" and "кровопотеря": for a kind of solution (numbered as on the pages)
// its volume, its ratio to the loss and the growth of the interstitial space; then the plan.
QString replacementVolumeTooltip(int kind, const QLocale &locale);
QString replacementRatioTooltip();
QString interstitialGrowthTooltip(int kind, const QLocale &locale);
QString interstitialGrowthPercentTooltip();
struct PlanTooltips {
    QString hbEnd, crystalloids, colloids, infusionTotal, redCellMass, wholeBlood, bloodRatio;
};
PlanTooltips planTooltips(const QLocale &locale);

// The page "сектора": the part of the typed volume of a kind that ends up in a sector.
QString sectorShareTooltip(Sector sector, int kind, const QLocale &locale);

// A calculator of the page "калькулятор", by the operation it runs.
QString calculatorTooltip(double (CWaterElectrolits::*operation)(double, double) const);

} // namespace fluids
