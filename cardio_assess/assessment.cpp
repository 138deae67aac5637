/*
 * Turns the window's input texts into result texts. assess reads six numbers and rejects any that
 * is unreadable or out of range. It then derives the expected pressures from body mass index, the
 * optimal mass, the class memberships, and the Kerdo index with its rating. optimalMass computes
 * from constant tables that tooltips also describes, so a change to a table reaches both.
 */
#include "assessment.h"

#include "number_rules.h"

#include <QLocale>
#include <QStringList>

#include <cstddef>
#include <limits>

namespace assessment
{
namespace
{

// An infinite bound makes a range one-sided: the systolic pressure has no lower limit and the
// diastolic none upper.
constexpr double unbounded = std::numeric_limits<double>::infinity();

struct Range {
    double value;
    double lowest;
    double highest;
};

// Both bounds are inclusive: a systolic pressure of 250 passes, 251 fails.
bool allWithin(std::initializer_list<Range> ranges)
{
    for (const Range &range : ranges) {
        if (range.value < range.lowest || range.value > range.highest)
            return false;
    }
    return true;
}

struct MassFormula {
    Sex key;
    double factor;
    double offset;
};

constexpr MassFormula massFormulas[] = {
    { Sex::Male, 0.25, 45 },
    { Sex::Female, 0.225, 40.5 },
};

// The share of the optimal mass that a build takes off or adds.
constexpr double buildShare = 0.07;

// -1 takes buildShare off the optimal mass, +1 adds it.
struct BuildCorrection {
    Build key;
    int direction;
};

constexpr BuildCorrection buildCorrections[] = {
    { Build::Asthenic, -1 },
    { Build::Normosthenic, 0 },
    { Build::Hypersthenic, +1 },
};

// Every enumerator has its row; the return after the loop only satisfies the compiler.
template <typename Entry, std::size_t N, typename Key> const Entry &rowFor(const Entry (&table)[N], Key key)
{
    for (const Entry &entry : table) {
        if (entry.key == key)
            return entry;
    }
    return table[0];
}

// With height 172, age 30 and male sex the base is 96, so 96 × 0.25 + 45 = 69; an asthenic build
// takes 4.83 off, giving 64.17, rounded to 64.
double optimalMass(int height, double age, Sex sex, Build build)
{
    // Ages above 50 count as 50; a fractional age below that is kept as read.
    const double countedAge = age <= 50 ? age : 50;
    const MassFormula &formula = rowFor(massFormulas, sex);
    // The mass is rounded before the build correction, and the correction is rounded again, as the
    // tooltip states.
    double mass = roundHalfEven((3 * height - 450 + countedAge) * formula.factor + formula.offset);
    const int direction = rowFor(buildCorrections, build).direction;
    if (direction != 0)
        mass = roundHalfEven(mass + direction * (mass * buildShare));
    return mass;
}

} // namespace

// Beside the computations above and built from their tables: a changed constant there
// changes its words here.
Tooltips tooltips(const QLocale &locale)
{
    const auto number = [&](double value) { return constantText(value, locale); };
    Tooltips tips;
    const QString bodyMassIndex = QStringLiteral("; ИМТ = вес / (рост в м)²");
    // The coefficients in these tooltips, here and for the adaptation index below, are literals
    // repeated from assess rather than shared constants, so a change to a formula needs the same
    // change in both places.
    tips.expectedSystolic
        = QStringLiteral("Систолическое АД = %1 × (ИМТ − 24) × 2 + 125, округлённое до целого").arg(number(1.2))
        + bodyMassIndex;
    tips.expectedDiastolic
        = QStringLiteral("Диастолическое АД = %1 × (ИМТ − 24) × 2 + 80, округлённое до целого").arg(number(0.8))
        + bodyMassIndex;

    QStringList formulas;
    for (const MassFormula &formula : massFormulas) {
        formulas << QStringLiteral("× %1 + %2 %3")
                        .arg(number(formula.factor), number(formula.offset),
                            formula.key == Sex::Male ? QStringLiteral("у мужчин") : QStringLiteral("у женщин"));
    }
    QStringList corrections;
    for (const BuildCorrection &correction : buildCorrections) {
        // Only rows with a nonzero direction give a phrase; its sign comes from the direction and
        // its percentage from buildShare × 100, which is 7.
        if (correction.direction != 0) {
            corrections << QStringLiteral("%1 %2%3 %")
                               .arg(correction.key == Build::Asthenic ? QStringLiteral("астеник")
                                                                      : QStringLiteral("гиперстеник"),
                                   correction.direction < 0 ? QStringLiteral("−") : QStringLiteral("+"),
                                   number(buildShare * 100));
        }
    }
    tips.optimalMass = QStringLiteral("Оптимальный вес = (3 × рост − 450 + возраст) ")
        + formulas.join(QStringLiteral(", "))
        + QStringLiteral(", округлённый; возраст старше 50 считается 50\nконституция: ")
        + corrections.join(QStringLiteral(", ")) + QStringLiteral(" от него, снова с округлением");
    tips.kerdoIndex = QStringLiteral("Индекс Кердо = (1 − диаст. АД / пульс) × 100, округлённый до целого");
    tips.kerdoRating
        = QStringLiteral("Ваготония: индекс ниже −13 × диаст. АД × пульс / 4900; симпатикотония: выше 10 × "
                         "диаст. АД × пульс / 4900; иначе нормальный баланс");
    tips.memberships = QStringLiteral("Индекс адаптации = %1 × пульс + %2 × (сист. АД + возраст) + %3 × диаст. АД + %4 "
                                      "× (вес − рост) − %5\nклассы сменяются: ")
                           .arg(number(0.011), number(0.014), number(0.008), number(0.009), number(0.27))
        + classTransitionsTooltip(locale);
    return tips;
}

// Both bounds scale with diastolic × pulse: for 80 and 70 the product is 5600, so vagotonia lies
// below −14.86 and sympathicotonia above 11.43; an index equal to a bound rates as balance.
QString kerdoRating(double kerdo, int diastolic, int pulse)
{
    // Whole products, exact in double for any pressure and pulse and never an int overflow.
    const double product = double(diastolic) * pulse;
    const double vagotonicBound = (-13 * product) / 4900;
    const double sympathicotonicBound = (10 * product) / 4900;
    if (kerdo < vagotonicBound)
        return QStringLiteral("Ваготония");
    if (kerdo > sympathicotonicBound)
        return QStringLiteral("Симпатикотония");
    return QStringLiteral("Нормальный баланс");
}

std::optional<Results> assess(const Inputs &inputs, const QLocale &locale)
{
    // All six texts are read before any is checked; only the age is a decimal read in the locale,
    // and one failure empties the result.
    const std::optional<int> systolicRead = readWholeNumber(inputs.systolic);
    const std::optional<int> diastolicRead = readWholeNumber(inputs.diastolic);
    const std::optional<int> pulseRead = readWholeNumber(inputs.pulse);
    const std::optional<int> massRead = readWholeNumber(inputs.mass);
    const std::optional<int> heightRead = readWholeNumber(inputs.height);
    const std::optional<double> ageRead = readDecimalNumber(inputs.age, locale);
    if (!systolicRead || !diastolicRead || !pulseRead || !massRead || !heightRead || !ageRead)
        return std::nullopt;

    const int systolic = *systolicRead;
    const int diastolic = *diastolicRead;
    const int pulse = *pulseRead;
    const int mass = *massRead;
    const int height = *heightRead;
    const double age = *ageRead;
    // The difference is taken in double: two extreme 32-bit values would overflow an int.
    if (!allWithin({ { double(systolic), -unbounded, 250 }, { double(diastolic), 30, unbounded },
            { double(systolic) - diastolic, 10, unbounded }, { double(pulse), 40, 150 }, { double(mass), 30, 200 },
            { double(height), 100, 250 }, { age, 13, 130 } }))
        return std::nullopt;

    Results results;
    // For 70 kg and 175 cm the index is 22.86 and the excess −2.29, so the expected pressures are
    // 122.26 and 78.17, rounded to 122 and 78.
    const double heightInMetres = height / 100.0;
    const double bodyMassIndex = mass / (heightInMetres * heightInMetres);
    const double excess = (bodyMassIndex - 24) * 2;
    results.expectedSystolic = wholeNumberText(roundHalfEven(1.2 * excess + 125));
    results.expectedDiastolic = wholeNumberText(roundHalfEven(0.8 * excess + 80));

    results.optimalMass = wholeNumberText(optimalMass(height, age, inputs.sex, inputs.build));

    // For pulse 70, pressures 120 and 80, age 30, mass 70 and height 175 this gives 2.295, below
    // the first transition, so class 1 holds fully.
    const double adaptationIndex
        = 0.011 * pulse + 0.014 * (systolic + age) + 0.008 * diastolic + 0.009 * (mass - height) - 0.27;
    results.memberships = classMembership(adaptationIndex);

    // The rating uses the unrounded index: for 80 and 70 it is −14.29, shown as −14, and since it
    // lies above the −14.86 bound it rates as balance.
    const double kerdo = (1 - double(diastolic) / pulse) * 100;
    results.kerdoIndex = wholeNumberText(roundHalfEven(kerdo));
    results.kerdoRating = kerdoRating(kerdo, diastolic, pulse);
    return results;
}

} // namespace assessment
