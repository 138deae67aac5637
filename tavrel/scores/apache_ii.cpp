/*
 * Scores APACHE II from the texts of seventeen lists. A static table gives the items and points of
 * the fourteen scored lists. lists() adds the FiO2, oliguria and Glasgow lists and every starting
 * text. compute() checks the Glasgow and age picks before computeGuarded adds up the points and
 * turns the total into a probability. The FiO2 and oliguria texts only steer which rows count and
 * how much, through constants that the tooltips also quote. alveolarArterialDifference feeds the
 * helper beside the (A-a)O2 list; compute never calls it.
 */
#include "scores/apache_ii.h"

#include "shell/calc.h"
#include "shell/numeric_rules.h"
#include "shell/required_inputs.h"
#include "shell/tooltip_text.h"

#include <algorithm>
#include <cmath>

namespace apache_ii
{
namespace
{

// A list that scores points by its items.
struct ScoredList {
    List list;
    ScoreTable table;
    // The item a list shows at first and after a reset. In this table each one is the item worth 0
    // points, so a freshly reset window scores 0 from these lists.
    QString startingText;
};

// Shared by the FiO2 list's items and starting text, scoresPaO2 and the score tooltip, so a change
// here moves all three together; noOliguria ties the oliguria list, the creatinine doubling and
// the tooltip the same way.
const QString lowFio2 = QStringLiteral("<0.5");
const QString noOliguria = QStringLiteral("нет");

const QList<ScoredList> &scoredLists()
{
    // Each row holds a list's items top to bottom with their points, and contentOf shows them in
    // this order. The item texts are only shown and compared; nothing here parses ranges out of
    // them.
    static const QList<ScoredList> table {
        { List::Temperature,
            { { "<=29.9", 4 }, { "30-31.9", 3 }, { "32-33.9", 2 }, { "34-35.9", 1 }, { "36-38.4", 0 },
                { "38.5-38.9", 1 }, { "39-40.9", 3 }, { ">=41", 4 } },
            QStringLiteral("36-38.4") },
        { List::MeanArterialPressure,
            { { "<=49", 4 }, { "50-69", 2 }, { "70-109", 0 }, { "110-129", 2 }, { "130-159", 3 }, { ">=160", 4 } },
            QStringLiteral("70-109") },
        { List::HeartRate,
            { { "<=39", 4 }, { "40-54", 3 }, { "55-69", 2 }, { "70-109", 0 }, { "110-139", 2 }, { "140-179", 3 },
                { ">=180", 4 } },
            QStringLiteral("70-109") },
        { List::RespiratoryRate,
            { { "<=5", 4 }, { "6-9", 2 }, { "10-11", 1 }, { "12-24", 0 }, { "25-34", 1 }, { "35-49", 3 },
                { ">=50", 4 } },
            QStringLiteral("12-24") },
        { List::PaO2, { { "<55", 4 }, { "55-60", 3 }, { "61-70", 1 }, { ">70", 0 } }, QStringLiteral(">70") },
        { List::AlveolarArterialDifference, { { "<200", 0 }, { "200-349", 2 }, { "350-499", 3 }, { ">=500", 4 } },
            QStringLiteral("<200") },
        { List::Ph,
            { { ">=7.7", 4 }, { "7.6-7.69", 3 }, { "7.5-7.59", 1 }, { "7.33-7.49", 0 }, { "7.25-7.32", 2 },
                { "7.15-7.25", 3 }, { "<7.15", 4 } },
            QStringLiteral("7.33-7.49") },
        { List::Sodium,
            { { ">=180", 4 }, { "160-179", 3 }, { "155-159", 2 }, { "150-154", 1 }, { "130-149", 0 }, { "120-129", 2 },
                { "111-119", 3 }, { "<=110", 4 } },
            QStringLiteral("130-149") },
        { List::Potassium,
            { { ">=7", 4 }, { "6-6.9", 3 }, { "5.5-5.9", 1 }, { "3.5-5.4", 0 }, { "3-3.4", 1 }, { "2.5-2.9", 2 },
                { "<2.5", 4 } },
            QStringLiteral("3.5-5.4") },
        { List::Creatinine, { { "<54", 2 }, { "54-129", 0 }, { "130-169", 2 }, { "170-304", 3 }, { ">=305", 4 } },
            QStringLiteral("54-129") },
        { List::Hematocrit,
            { { "<20", 4 }, { "20-29.9", 2 }, { "30-45.9", 0 }, { "46-49.9", 1 }, { "50-59.9", 2 }, { ">=60", 4 } },
            QStringLiteral("30-45.9") },
        { List::WhiteCells,
            { { "<1", 4 }, { "1-2.9", 2 }, { "3-14.9", 0 }, { "15-19.9", 1 }, { "20-39.9", 2 }, { ">40", 4 } },
            QStringLiteral("3-14.9") },
        { List::Age, { { "<=44", 0 }, { "45-54", 2 }, { "55-64", 3 }, { "65-74", 5 }, { ">=75", 6 } },
            QStringLiteral("<=44") },
        { List::ChronicDisease,
            { { "нет", 0 }, { "у неоперированного", 5 }, { "и плановая операция", 2 }, { "и экстренная операция", 5 } },
            QStringLiteral("нет") },
    };
    return table;
}

ListContent<List> contentOf(const ScoredList &list)
{
    // Turns a scored row into what a list shows: its item texts in table order and its starting
    // text, leaving the points behind.
    return { list.list, columnOf(list.table, &ScoreItem::text), list.startingText };
}

const ScoredList &scoredList(List list)
{
    // Dereferences the found row directly, so callers pass only lists that have a row in this
    // table; FiO2, oliguria and the Glasgow list have none.
    return *rowWith(scoredLists(), &ScoredList::list, list);
}

desktop::Outcome<Outputs, List> computeGuarded(const Inputs &in, const Calc &calc)
{
    // Points for a list's current text; where pointsOf yields no value, the list adds 0 instead of
    // failing.
    const auto points
        = [&](List list) -> float { return float(pointsOf(scoredList(list).table, in[list]).value_or(0)); };

    // Only one oxygenation row counts. With FiO2 "<0.5" the PaO2 points count; with any other
    // text, ">=0.5" included, the (A-a)O2 points count, and the other row's pick is ignored.
    const float oxygenation
        = scoresPaO2(in[List::Fio2]) ? points(List::PaO2) : points(List::AlveolarArterialDifference);
    // Creatinine points are doubled unless the oliguria list reads "нет"; e.g. "130-169" (2
    // points) with "есть" adds 4.
    const int renalFactor = TextEquals(in[List::Oliguria], noOliguria) ? 1 : 2;
    // The Glasgow text is read as a number and subtracted from 15: "15" adds 0, "8" adds 7, "3"
    // adds 12. compute has already checked that it is one of the items.
    const float comaPoints = calc.single(15 - calc.number(in[List::ComaScale]));

    // The first term is widened to double, so the whole sum is added in double and narrowed to
    // single only once, in total.
    const double sum = double(points(List::MeanArterialPressure)) + points(List::Temperature) + points(List::HeartRate)
        + points(List::RespiratoryRate) + oxygenation + points(List::Ph) + points(List::Sodium)
        + points(List::Potassium) + double(points(List::Creatinine)) * renalFactor + points(List::Hematocrit)
        + points(List::WhiteCells) + comaPoints + points(List::Age) + points(List::ChronicDisease);
    const float total = calc.single(sum);

    // x = 0.146 × total − 3.517, then e^x / (e^x + 1) as a percentage, each step held in single.
    // With every list at its starting text the total is 0, x = −3.517, e^x ≈ 0.0297 and the
    // probability is about 2.88 %. A total of 20 gives x = −0.597 and about 35.5 %.
    const float logit = calc.single(total * 0.146 - 3.517);
    const float odds = calc.single(std::exp(double(logit)));
    const float probability = calc.single(double(odds) / (double(odds) + 1) * 100);

    // The captions and the percent sign come with the values, so the window writes all five
    // outputs in Outputs order; success carries no message.
    return { { QStringLiteral("APACHE-II :"), calc.singleText(total), QStringLiteral("Вероятность летального исхода :"),
                 calc.singleText(probability), QStringLiteral("%") },
        std::nullopt };
}

} // namespace

const QList<ListContent<List>> &lists()
{
    // Built once, in the window's top-to-bottom order, which matches List; the three unscored
    // lists sit between the scored ones.
    static const QList<ListContent<List>> all = [] {
        const auto scored = [](List list) { return contentOf(scoredList(list)); };
        // The Glasgow items run from 15 down to 3, thirteen texts, starting at 15.
        QStringList comaItems;
        for (int score = 15; score >= 3; --score)
            comaItems.append(QString::number(score));
        return QList<ListContent<List>> {
            scored(List::Temperature),
            scored(List::MeanArterialPressure),
            scored(List::HeartRate),
            scored(List::RespiratoryRate),
            { List::Fio2, { QStringLiteral(">=0.5"), lowFio2 }, lowFio2 },
            scored(List::PaO2),
            scored(List::AlveolarArterialDifference),
            scored(List::Ph),
            scored(List::Sodium),
            scored(List::Potassium),
            { List::Oliguria, { QStringLiteral("есть"), noOliguria }, noOliguria },
            scored(List::Creatinine),
            scored(List::Hematocrit),
            scored(List::WhiteCells),
            { List::ComaScale, comaItems, QStringLiteral("15") },
            scored(List::Age),
            scored(List::ChronicDisease),
        };
    }();
    return all;
}

desktop::Outcome<Outputs, List> compute(const Inputs &inputs, const QLocale &locale)
{
    // Without a pick the coma points and the age points would be made up.
    const auto isItemOf = [&](List list) {
        // A text counts as picked only when it equals one of that list's items, so a typed or
        // emptied Glasgow or age text stops the computation.
        const ListContent<List> &content = *rowWith(lists(), &ListContent<List>::list, list);
        return std::any_of(content.items.begin(), content.items.end(),
            [&](const QString &item) { return TextEquals(inputs[list], item); });
    };
    // Glasgow is checked first, then age. A missing pick returns its message and names its list
    // for focus.
    if (const auto missing = firstMissing<List>({
            { List::ComaScale, !isItemOf(List::ComaScale), QStringLiteral("Выберите оценку по шкале Глазго!") },
            { List::Age, !isItemOf(List::Age), QStringLiteral("Выберите возраст!") },
        }))
        return missingInputOutcome<Outputs>(*missing);

    const Calc calc(locale);
    // The all-empty Outputs are what guarded falls back to in place of computeGuarded's result.
    return guarded(Outputs { QString(), QString(), QString(), QString(), QString() },
        [&] { return computeGuarded(inputs, calc); });
}

bool scoresPaO2(const QString &fio2Text)
{
    // Only the exact "<0.5" item selects PaO2; an empty or typed text selects (A-a)O2, the same
    // choice computeGuarded makes.
    return TextEquals(fio2Text, lowFio2);
}

// Beside the computations above and below: a changed constant there changes its words here.
Tooltips tooltips(const QLocale &locale)
{
    Tooltips tips;
    // The default FiO2 goes in as a locale-formatted number, the same 0.21 that
    // alveolarArterialDifference falls back to.
    tips.alveolarArterial = tooltipText(locale,
        QStringLiteral("(A-a)O2 = FiO2 × 713 − PaO2 − PaCO2; ответ 0 или пустой: FiO2 %1, PaO2 95, PaCO2 40"),
        { 0.21 });
    // Built from lowFio2 and noOliguria, so the tooltip quotes the same texts the computation
    // compares.
    tips.score = QStringLiteral("APACHE II = сумма баллов выбранных пунктов + (15 − ШКГ)\nоксигенация: PaO2 при FiO2 «")
        + lowFio2 + QStringLiteral("», иначе (A-a)O2; баллы креатинина × 2, если олигурия не «") + noOliguria
        + QStringLiteral("»");
    tips.probability = tooltipText(
        locale, QStringLiteral("Вероятность, % = eˣ / (eˣ + 1) × 100, x = %1 × APACHE II − %2"), { 0.146, 3.517 });
    return tips;
}

desktop::Outcome<AlveolarArterial> alveolarArterialDifference(
    const QString &fio2Answer, const QString &pao2Answer, const QString &paco2Answer, const QLocale &locale)
{
    const Calc calc(locale);
    return guarded(AlveolarArterial { QString() }, [&]() -> desktop::Outcome<AlveolarArterial> {
        // Each answer is read and held in single. One that reads as exactly 0 takes its default,
        // so zeros in all three boxes give 0.21 × 713 − 95 − 40 ≈ 14.73.
        const auto answerOr = [&](const QString &answer, float standard) {
            const float value = calc.single(calc.number(answer));
            return value == 0 ? standard : value;
        };
        const float fio2 = answerOr(fio2Answer, 0.21f);
        const float pao2 = answerOr(pao2Answer, 95);
        const float paco2 = answerOr(paco2Answer, 40);
        // E.g. FiO2 0.5, PaO2 80 and PaCO2 40 give 356.5 − 80 − 40 = 236.5; nothing here clamps a
        // negative result.
        const float difference = calc.single(double(fio2) * 713 - pao2 - paco2);

        return { { calc.singleText(difference) }, std::nullopt };
    });
}

} // namespace apache_ii
