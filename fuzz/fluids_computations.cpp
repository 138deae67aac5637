// The workbench's handlers, driven as a person would drive them with fuzzed texts in every
// box: "Да", a pick on the chart, the sector distribution and the four calculators.

#include "fluids/clswaterelectrolits.h"
#include "fluids/dilution_calculators.h"
#include "fluids/patient_setup.h"
#include "fluids/sector_distribution.h"
#include "fluids/shock_index_pick.h"
#include "fuzz_checks.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

// The labels mix words and figures ("Общий Объём Воды(60%) 42,0 л."): each figure in them
// must be one the display patterns write.
void checkText(const QString &text)
{
    static const QRegularExpression figure(QStringLiteral("[-+]?[0-9][0-9.,]*"));
    fuzz::require(!text.contains(QLatin1String("inf"), Qt::CaseInsensitive), "infinity shown", text);
    fuzz::require(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive), "not a number shown", text);
    for (QRegularExpressionMatchIterator it = figure.globalMatch(text); it.hasNext();)
        fuzz::require(it.next().capturedLength() <= 40, "runaway figure", text);
}

void checkTexts(std::initializer_list<std::optional<QString>> texts)
{
    for (const std::optional<QString> &text : texts) {
        if (text)
            checkText(*text);
    }
}

template <std::size_t N> void checkTexts(const std::array<std::optional<QString>, N> &texts)
{
    for (const std::optional<QString> &text : texts) {
        if (text)
            checkText(*text);
    }
}

void checkReadouts(const fluids::Readouts &readouts)
{
    checkTexts({ readouts.systolic, readouts.heartRate, readouts.shockIndex });
}

void checkPick(const fluids::PickedTexts &picked)
{
    checkTexts({ picked.lossPercent, picked.bloodLoss, picked.lossClass });
    checkReadouts(picked.readouts);
    const fluids::ReplacementPages &pages = picked.pages;
    for (const auto *perKind : { &pages.volume, &pages.ratio, &pages.edema, &pages.edemaPercent })
        checkTexts(*perKind);
    checkTexts({ pages.hbEnd, pages.crystalloids, pages.colloids, pages.infusionTotal, pages.redCellMass,
        pages.wholeBlood, pages.bloodRatio });
}

// A pointer can only be over the chart: the axis values stay within the axes.
double onAxis(const QString &text, double from, double to)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return from;
    return std::clamp(value, from, to);
}

} // namespace

// Fields, one a line: mass, height, sex ("м", "ж", anything else: none), Hb, Ht, heart rate
// and systolic pressure under the pointer, sector volume, then the calculators' two fields.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList field = fuzz::fieldTexts(data, size, 10);
    static const QLocale russian(QLocale::Russian, QLocale::Russia);

    // Every handler catches its own floating-point faults and shows their box: an error
    // that escapes would end the program, and ends the run here.
    fluids::CWaterElectrolits model;
    {
        const fluids::PatientEntry patient { field[0], field[1], field[2] == QStringLiteral("м"),
            field[2] == QStringLiteral("ж") };
        const fluids::PatientSetup setup = fluids::setUpPatient(model, patient, russian);
        const fluids::PatientBand &band = setup.outcome.outputs;
        checkTexts({ band.mass, band.totalWater, band.intracellular, band.extracellular, band.interstitial, band.plasma,
            band.bloodVolume });

        if (setup.done) {
            const fluids::ChartReading reading
                = fluids::readingAt(onAxis(field[5], 70, 143), onAxis(field[6], 30, 136));
            if (const std::optional<fluids::GuideLines> lines = fluids::followPointer(reading, russian))
                checkReadouts(lines->readouts.outputs);
            if (const std::optional<fluids::ShockIndexPick> pick
                = fluids::pickShockIndex(model, reading, fluids::ReplacementEntry { field[3], field[4] }, russian))
                checkPick(pick->outcome.outputs);
        }

        const fluids::SectorShares shares = fluids::distributeOverSectors(model, field[7], russian).outputs;
        for (const auto *perKind : { &shares.plasma, &shares.interstitial, &shares.cells })
            checkTexts(*perKind);
        for (int tag = 1; tag <= 4; ++tag) {
            if (const fluids::DilutionCalculator *calculator = fluids::dilutionCalculatorForTag(tag))
                checkText(
                    fluids::runDilutionCalculator(model, *calculator, field[8], field[9], russian).outputs.result);
        }
    }
    return 0;
}
