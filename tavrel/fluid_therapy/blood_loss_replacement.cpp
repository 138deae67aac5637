/*
 * Splits a blood loss into a replacement volume and its blood-product, colloid and crystalloid
 * parts, using one table of bands. The same table is turned into tooltip text, so the computation
 * and its explanation read from the same numbers. A band limit is either a fixed number of
 * millilitres or a rate per kilogram; a per-kg limit is multiplied by the mass and rounded to
 * single precision through Calc. Each band whose condition holds overwrites the parts. The tooltip
 * functions walk the bands in table order.
 */
#include "fluid_therapy/blood_loss_replacement.h"

#include "shell/calc.h"
#include "shell/tooltip_text.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace
{

// Infinity lets the first band start below any loss and lets the last band have no upper limit.
// The tooltip recognises that last band by std::isinf on its upper ml.
constexpr double unbounded = std::numeric_limits<double>::infinity();

// A band limit: a fixed volume (ml), or a volume per kg of body mass that is rounded to
// single precision before it is compared.
struct Limit {
    double ml;
    double mlPerKg;
};

constexpr Limit fixedMl(double ml)
{
    return { ml, 0 };
}
constexpr Limit perKg(double mlPerKg)
{
    return { 0, mlPerKg };
}

struct Band {
    Limit above; // the loss is greater than this
    Limit upTo; // and at most this
    // totalFactor multiplies the loss. The three shares multiply the total, and in every row they
    // add up to 1.
    double totalFactor;
    double bloodShare;
    double colloidShare;
    double crystalloidShare;
};

// Shares of the stored total; the first two bands replace with solutions alone.
constexpr Band bands[] = {
    { fixedMl(-unbounded), fixedMl(200), 1.0, 0.0, 0.0, 1.0 },
    { fixedMl(200), perKg(10), 1.0, 0.0, 0.5, 0.5 },
    { perKg(10), perKg(20), 1.3, 0.5, 0.25, 0.25 },
    { perKg(20), perKg(30), 1.5, 0.4, 0.3, 0.3 },
    { perKg(30), perKg(35), 2.0, 0.4, 0.3, 0.3 },
    { perKg(35), fixedMl(unbounded), 2.5, 0.4, 0.3, 0.3 },
};

// A limit with mlPerKg of zero is fixed and returns ml unchanged, including ±infinity. Otherwise
// it returns mass × mlPerKg in single precision: mass 70 with perKg(10) gives 700.
double limitFor(const Calc &calc, const Limit &limit, float mass)
{
    return limit.mlPerKg == 0 ? limit.ml : calc.single(mass * limit.mlPerKg);
}

} // namespace

// Example with mass 70 and loss 1000: only the third band holds (700 < 1000 ≤ 1400). That gives a
// total of 1300, with 650 blood products, 325 colloids and 325 crystalloids. A NaN loss matches no
// band, so every part stays 0.
ReplacementParts BloodLossReplacement(const Calc &calc, float mass, float loss)
{
    ReplacementParts parts;
    for (const Band &band : bands) {
        // The lower limit is exclusive and the upper limit inclusive, so a loss of exactly 200 ml
        // falls in the first band.
        if (loss > limitFor(calc, band.above, mass) && loss <= limitFor(calc, band.upTo, mass)) {
            parts.total = calc.single(loss * band.totalFactor);
            parts.bloodProducts = calc.single(parts.total * band.bloodShare);
            parts.colloids = calc.single(parts.total * band.colloidShare);
            parts.crystalloids = calc.single(parts.total * band.crystalloidShare);
        }
    }
    return parts;
}

namespace
{

QString limitTooltip(const QLocale &locale, const Limit &limit)
{
    return limit.mlPerKg == 0 ? QStringLiteral("%1 мл").arg(tooltipNumber(locale, limit.ml))
                              : QStringLiteral("%1 мл/кг").arg(tooltipNumber(locale, limit.mlPerKg));
}

double bandValue(const Band &band, ReplacementPart part)
{
    switch (part) {
    case ReplacementPart::Total:
        return band.totalFactor;
    case ReplacementPart::BloodProducts:
        return band.bloodShare;
    case ReplacementPart::Colloids:
        return band.colloidShare;
    case ReplacementPart::Crystalloids:
        return band.crystalloidShare;
    }
    // Reached only for a value outside the four enumerators.
    return 0;
}

} // namespace

// For Total this lists each band's factor on the loss; for a part it lists that part's share of
// the total. Each band is phrased by its place: the first with "при потере до", the unbounded last
// with "свыше" and its lower limit, the rest with "до" and the upper limit.
QString replacementBandsTooltip(const QLocale &locale, ReplacementPart part)
{
    QStringList words;
    for (const Band &band : bands) {
        const QString value = tooltipNumber(locale, bandValue(band, part));
        if (words.isEmpty())
            words << QStringLiteral("%1 при потере до %2").arg(value, limitTooltip(locale, band.upTo));
        else if (std::isinf(band.upTo.ml))
            words << QStringLiteral("%1 — свыше %2").arg(value, limitTooltip(locale, band.above));
        else
            words << QStringLiteral("%1 — до %2").arg(value, limitTooltip(locale, band.upTo));
    }
    return words.join(QStringLiteral(", "));
}

QString replacementPartTooltip(const QLocale &locale, const QString &name, ReplacementPart part)
{
    // Two lines: the part's shares band by band, then the replacement's factors on the loss.
    return name + QStringLiteral(" = замещение × доля: ") + replacementBandsTooltip(locale, part)
        + QStringLiteral("\nзамещение = потеря × ") + replacementBandsTooltip(locale, ReplacementPart::Total);
}
