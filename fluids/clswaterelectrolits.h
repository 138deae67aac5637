#pragma once

#include <QString>

#include <cstdint>

class QLocale;

// The compartments that CompartmentText describes.
enum class Compartment { TotalWater, Intracellular, Extracellular, Interstitial, Plasma, BloodVolume };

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
