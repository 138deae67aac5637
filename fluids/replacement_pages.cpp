#include "fluids/replacement_pages.h"

#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/number_text.h"
#include "fluids/solution_kinds.h"

namespace
{

QString numbered(const char *name, int kind, const char *suffix = "")
{
    return QString::fromLatin1(name) + QString::number(kind) + QString::fromLatin1(suffix);
}

void writeVolumes(const CWaterElectrolits &model, const QLocale &locale, FormUpdate &update)
{
    // One ratio for the three kinds: a kind whose volume is not computed shows the ratio before it.
    double ratio = 0;
    for (int kind = 0; kind < solutionKindCount; ++kind) {
        const double volume = model.ReplacementVolume(kind, ratio);
        update.set(numbered("lblSolVolum", kind), FormatNumber(NumberPattern::WholeOrEmpty, volume, locale));
        update.set(numbered("lblRatio", kind),
            QStringLiteral("1:") + FormatNumber(NumberPattern::WholeOrEmpty, ratio, locale));
    }
}

void writeGrowth(const CWaterElectrolits &model, const QLocale &locale, FormUpdate &update)
{
    for (int kind = 0; kind < solutionKindCount; ++kind) {
        const InterstitialGrowthResult growth = model.InterstitialGrowth(kind);
        // Colloids add nothing to the interstitial space, and their label says so with a 0.
        const NumberPattern pattern = kind == 2 ? NumberPattern::Whole : NumberPattern::WholeOrEmpty;
        update.set(numbered("lblEdema", kind), FormatNumber(pattern, growth.growth, locale));
        update.set(numbered("lblEdema", kind, "0"),
            FormatNumber(NumberPattern::UpToTwoDecimals, growth.percent, locale) + u'%');
    }
}

void writePlan(CWaterElectrolits &model, double startingHb, const QLocale &locale, FormUpdate &update)
{
    const ReplacementPlan plan = model.PlanReplacement(startingHb, locale);
    const auto whole = [&](double value) { return FormatNumber(NumberPattern::WholeOrEmpty, value, locale); };
    update.set(QStringLiteral("lblHbEnd"), FormatNumber(NumberPattern::UpToTwoDecimals, model.hb, locale));
    update.set(QStringLiteral("lblInfuz1"), whole(plan.crystalloids));
    update.set(QStringLiteral("lblInfuz2"), whole(plan.colloids));
    update.set(QStringLiteral("lblInfuz3"), whole(checked::held(plan.colloids + plan.crystalloids)));
    update.set(QStringLiteral("lblBloodAdd1"), whole(plan.redCellMass));
    update.set(QStringLiteral("lblBloodAdd"), whole(plan.wholeBlood));
    update.set(QStringLiteral("lblBloodAdd2"), plan.ratioText);
}

} // namespace

void WriteReplacementPages(
    CWaterElectrolits &model, const ReplacementEntry &entry, const QLocale &locale, FormUpdate &update)
{
    writeVolumes(model, locale, update);
    writeGrowth(model, locale, update);
    // Without Hb or Ht the page "кровопотеря" keeps the plan of the pick before.
    if (entry.hbText.isEmpty() || entry.htText.isEmpty())
        return;
    writePlan(model, ReadNumber(entry.hbText), locale, update);
}
