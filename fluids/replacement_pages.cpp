#include "fluids/replacement_pages.h"

#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/number_text.h"

namespace fluids
{

namespace
{

void writeVolumes(const CWaterElectrolits &model, const QLocale &locale, ReplacementPages &pages)
{
    // One ratio for the three kinds: a kind whose volume is not computed shows the ratio before it.
    double ratio = 0;
    for (int kind = 0; kind < solutionKindCount; ++kind) {
        const double volume = model.ReplacementVolume(kind, ratio);
        pages.volume[kind] = FormatNumber(NumberPattern::WholeOrEmpty, volume, locale);
        pages.ratio[kind] = QStringLiteral("1:") + FormatNumber(NumberPattern::WholeOrEmpty, ratio, locale);
    }
}

void writeGrowth(const CWaterElectrolits &model, const QLocale &locale, ReplacementPages &pages)
{
    for (int kind = 0; kind < solutionKindCount; ++kind) {
        const InterstitialGrowthResult growth = model.InterstitialGrowth(kind);
        // Colloids add nothing to the interstitial space, and their label says so with a 0.
        const NumberPattern pattern = kind == 2 ? NumberPattern::Whole : NumberPattern::WholeOrEmpty;
        pages.edema[kind] = FormatNumber(pattern, growth.growth, locale);
        pages.edemaPercent[kind] = FormatNumber(NumberPattern::UpToTwoDecimals, growth.percent, locale) + u'%';
    }
}

void writePlan(CWaterElectrolits &model, double startingHb, const QLocale &locale, ReplacementPages &pages)
{
    const ReplacementPlan plan = model.PlanReplacement(startingHb, locale);
    const auto whole = [&](double value) { return FormatNumber(NumberPattern::WholeOrEmpty, value, locale); };
    pages.hbEnd = FormatNumber(NumberPattern::UpToTwoDecimals, model.hb, locale);
    pages.crystalloids = whole(plan.crystalloids);
    pages.colloids = whole(plan.colloids);
    pages.infusionTotal = whole(checked::held(plan.colloids + plan.crystalloids));
    pages.redCellMass = whole(plan.redCellMass);
    pages.wholeBlood = whole(plan.wholeBlood);
    pages.bloodRatio = plan.ratioText;
}

} // namespace

void writeReplacementPages(
    CWaterElectrolits &model, const ReplacementEntry &entry, const QLocale &locale, ReplacementPages &pages)
{
    writeVolumes(model, locale, pages);
    writeGrowth(model, locale, pages);
    // Without Hb or Ht the page "кровопотеря" keeps the plan of the pick before.
    if (entry.hbText.isEmpty() || entry.htText.isEmpty())
        return;
    writePlan(model, ReadNumber(entry.hbText), locale, pages);
}

} // namespace fluids
