#include "scores/apache_ii.h"

#include "shell/guarded_calc.h"
#include "shell/numeric_rules.h"

#include <QHash>

#include <cmath>

namespace ApacheII
{
namespace
{

// A list that scores points by its items.
struct ScoredList {
    QString name;
    ScoreTable table;
    QString startingText;
};

const QString fio2List = QStringLiteral("fiif");
const QString lowFio2 = QStringLiteral("<0.5");
const QString oliguriaList = QStringLiteral("anur");
const QString noOliguria = QStringLiteral("нет");
const QString comaList = QStringLiteral("gsc");

const QList<ScoredList> &scoredLists()
{
    static const QList<ScoredList> table {
        { QStringLiteral("temp"),
            { { "<=29.9", 4 }, { "30-31.9", 3 }, { "32-33.9", 2 }, { "34-35.9", 1 }, { "36-38.4", 0 },
                { "38.5-38.9", 1 }, { "39-40.9", 3 }, { ">=41", 4 } },
            QStringLiteral("36-38.4") },
        { QStringLiteral("srad"),
            { { "<=49", 4 }, { "50-69", 2 }, { "70-109", 0 }, { "110-129", 2 }, { "130-159", 3 }, { ">=160", 4 } },
            QStringLiteral("70-109") },
        { QStringLiteral("ps"),
            { { "<=39", 4 }, { "40-54", 3 }, { "55-69", 2 }, { "70-109", 0 }, { "110-139", 2 }, { "140-179", 3 },
                { ">=180", 4 } },
            QStringLiteral("70-109") },
        { QStringLiteral("br"),
            { { "<=5", 4 }, { "6-9", 2 }, { "10-11", 1 }, { "12-24", 0 }, { "25-34", 1 }, { "35-49", 3 },
                { ">=50", 4 } },
            QStringLiteral("12-24") },
        { QStringLiteral("po"), { { "<55", 4 }, { "55-60", 3 }, { "61-70", 1 }, { ">70", 0 } }, QStringLiteral(">70") },
        { QStringLiteral("aao2"), { { "<200", 0 }, { "200-349", 2 }, { "350-499", 3 }, { ">=500", 4 } },
            QStringLiteral("<200") },
        { QStringLiteral("ph"),
            { { ">=7.7", 4 }, { "7.6-7.69", 3 }, { "7.5-7.59", 1 }, { "7.33-7.49", 0 }, { "7.25-7.32", 2 },
                { "7.15-7.25", 3 }, { "<7.15", 4 } },
            QStringLiteral("7.33-7.49") },
        { QStringLiteral("na"),
            { { ">=180", 4 }, { "160-179", 3 }, { "155-159", 2 }, { "150-154", 1 }, { "130-149", 0 }, { "120-129", 2 },
                { "111-119", 3 }, { "<=110", 4 } },
            QStringLiteral("130-149") },
        { QStringLiteral("kal"),
            { { ">=7", 4 }, { "6-6.9", 3 }, { "5.5-5.9", 1 }, { "3.5-5.4", 0 }, { "3-3.4", 1 }, { "2.5-2.9", 2 },
                { "<2.5", 4 } },
            QStringLiteral("3.5-5.4") },
        { QStringLiteral("creat"),
            { { "<54", 2 }, { "54-129", 0 }, { "130-169", 2 }, { "170-304", 3 }, { ">=305", 4 } },
            QStringLiteral("54-129") },
        { QStringLiteral("ht"),
            { { "<20", 4 }, { "20-29.9", 2 }, { "30-45.9", 0 }, { "46-49.9", 1 }, { "50-59.9", 2 }, { ">=60", 4 } },
            QStringLiteral("30-45.9") },
        { QStringLiteral("wbc"),
            { { "<1", 4 }, { "1-2.9", 2 }, { "3-14.9", 0 }, { "15-19.9", 1 }, { "20-39.9", 2 }, { ">40", 4 } },
            QStringLiteral("3-14.9") },
        { QStringLiteral("age"), { { "<=44", 0 }, { "45-54", 2 }, { "55-64", 3 }, { "65-74", 5 }, { ">=75", 6 } },
            QStringLiteral("<=44") },
        { QStringLiteral("dis"),
            { { "нет", 0 }, { "у неоперированного", 5 }, { "и плановая операция", 2 }, { "и экстренная операция", 5 } },
            QStringLiteral("нет") },
    };
    return table;
}

ListContent contentOf(const ScoredList &list)
{
    return { list.name, columnOf(list.table, &ScoreItem::text), list.startingText };
}

const ScoredList &scoredList(const QString &name)
{
    static const QHash<QString, const ScoredList *> byName = [] {
        QHash<QString, const ScoredList *> index;
        for (const ScoredList &list : scoredLists())
            index.insert(list.name, &list);
        return index;
    }();
    return *byName.value(name);
}

FormUpdate computeGuarded(const FormTexts &in, const Calc &calc)
{
    const auto points = [&](const char *list) -> float {
        const QString name = QString::fromLatin1(list);
        return float(pointsOf(scoredList(name).table, in.value(name)).value_or(0));
    };

    const float oxygenation = scoresPaO2(in.value(fio2List)) ? points("po") : points("aao2");
    const int renalFactor = TextEquals(in.value(oliguriaList), noOliguria) ? 1 : 2;
    const float comaPoints = calc.single(15 - calc.number(in.value(comaList)));

    const double sum = double(points("srad")) + points("temp") + points("ps") + points("br") + oxygenation
        + points("ph") + points("na") + points("kal") + double(points("creat")) * renalFactor + points("ht")
        + points("wbc") + comaPoints + points("age") + points("dis");
    const float total = calc.single(sum);

    const float logit = calc.single(total * 0.146 - 3.517);
    const float odds = calc.single(std::exp(double(logit)));
    const float probability = calc.single(double(odds) / (double(odds) + 1) * 100);

    FormUpdate update;
    update.set(QStringLiteral("Label19"), QStringLiteral("APACHE-II :"));
    update.set(QStringLiteral("Label20"), calc.singleText(total));
    update.set(QStringLiteral("Label21"), QStringLiteral("Вероятность летального исхода :"));
    update.set(QStringLiteral("Label22"), calc.singleText(probability));
    update.set(QStringLiteral("Label23"), QStringLiteral("%"));
    return update;
}

} // namespace

const QList<ListContent> &lists()
{
    static const QList<ListContent> all = [] {
        const auto scored = [](const char *name) { return contentOf(scoredList(QString::fromLatin1(name))); };
        QStringList comaItems;
        for (int score = 15; score >= 3; --score)
            comaItems.append(QString::number(score));
        return QList<ListContent> {
            scored("temp"),
            scored("srad"),
            scored("ps"),
            scored("br"),
            { fio2List, { QStringLiteral(">=0.5"), lowFio2 }, lowFio2 },
            scored("po"),
            scored("aao2"),
            scored("ph"),
            scored("na"),
            scored("kal"),
            { oliguriaList, { QStringLiteral("есть"), noOliguria }, noOliguria },
            scored("creat"),
            scored("ht"),
            scored("wbc"),
            { comaList, comaItems, QStringLiteral("15") },
            scored("age"),
            scored("dis"),
        };
    }();
    return all;
}

const QStringList &inputFields()
{
    static const QStringList names = columnOf(lists(), &ListContent::name);
    return names;
}

const QStringList &outputFields()
{
    static const QStringList labels { QStringLiteral("Label19"), QStringLiteral("Label20"), QStringLiteral("Label21"),
        QStringLiteral("Label22"), QStringLiteral("Label23") };
    return labels;
}

FormUpdate compute(const FormTexts &inputs, const QLocale &locale)
{
    const Calc calc(locale);
    return guardedComputation(outputFields(), [&] { return computeGuarded(inputs, calc); });
}

FormUpdate reset()
{
    FormUpdate update = startingTexts(lists());
    for (const QString &label : outputFields())
        update.set(label, QString());
    return update;
}

bool scoresPaO2(const QString &fio2Text)
{
    return TextEquals(fio2Text, lowFio2);
}

FormUpdate alveolarArterialDifference(
    const QString &fio2Answer, const QString &pao2Answer, const QString &paco2Answer, const QLocale &locale)
{
    const Calc calc(locale);
    const QString output = QStringLiteral("Label8");
    return guardedComputation({ output }, [&] {
        const auto answerOr = [&](const QString &answer, float standard) {
            const float value = calc.single(calc.number(answer));
            return value == 0 ? standard : value;
        };
        const float fio2 = answerOr(fio2Answer, 0.21f);
        const float pao2 = answerOr(pao2Answer, 95);
        const float paco2 = answerOr(paco2Answer, 40);
        const float difference = calc.single(double(fio2) * 713 - pao2 - paco2);

        FormUpdate update;
        update.set(output, calc.singleText(difference));
        return update;
    });
}

} // namespace ApacheII
