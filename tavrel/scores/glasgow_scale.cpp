#include "scores/glasgow_scale.h"

#include "scores/score_table.h"
#include "shell/guarded_calc.h"
#include "shell/numeric_rules.h"

namespace GlasgowScale
{
namespace
{

struct Choice {
    QString option;
    QString scoreLabel; // the group's hidden score label
    int points;
};

const QString eyes = QStringLiteral("Label3");
const QString motor = QStringLiteral("Label4");
const QString speech = QStringLiteral("Label5");
const QString total = QStringLiteral("Label2");

const QList<Choice> &choices()
{
    static const QList<Choice> table {
        { QStringLiteral("Option1"), eyes, 4 },
        { QStringLiteral("Option2"), eyes, 3 },
        { QStringLiteral("Option3"), eyes, 2 },
        { QStringLiteral("Option4"), eyes, 1 },
        { QStringLiteral("Option5"), motor, 6 },
        { QStringLiteral("Option6"), motor, 5 },
        { QStringLiteral("Option7"), motor, 4 },
        { QStringLiteral("Option8"), motor, 3 },
        { QStringLiteral("Option9"), motor, 2 },
        { QStringLiteral("Option10"), motor, 1 },
        { QStringLiteral("Option11"), speech, 5 },
        { QStringLiteral("Option12"), speech, 4 },
        { QStringLiteral("Option13"), speech, 3 },
        { QStringLiteral("Option14"), speech, 2 },
        { QStringLiteral("Option15"), speech, 1 },
    };
    return table;
}

} // namespace

const QStringList &options()
{
    static const QStringList names = columnOf(choices(), &Choice::option);
    return names;
}

const QStringList &scoreLabels()
{
    static const QStringList labels { eyes, motor, speech };
    return labels;
}

FormUpdate choose(const QString &option, const FormTexts &scores, const QLocale &locale)
{
    const Choice *choice = rowWith(choices(), &Choice::option, option);
    if (!choice)
        return {};
    const Calc calc(locale);
    return guardedComputation({ choice->scoreLabel, total }, [&] {
        const QString groupScore = calc.singleText(choice->points);
        FormTexts current = scores;
        current.insert(choice->scoreLabel, groupScore);

        double sum = 0;
        for (const QString &label : scoreLabels())
            sum += calc.number(current.value(label));

        FormUpdate update;
        update.set(choice->scoreLabel, groupScore);
        update.set(total, calc.doubleText(sum));
        return update;
    });
}

QString handedBackScore(const QString &totalText, const QLocale &locale)
{
    // The total is a whole number from 3 to 15 that this window wrote itself.
    return SingleText(ToSingle(NumberFromText(totalText)), locale);
}

} // namespace GlasgowScale
