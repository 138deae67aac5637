/*
 * Scores the Glasgow Coma Scale for its windows. A fixed table of fifteen choices gives each
 * choice a group and its points. choose() writes the chosen group's score and recounts the total
 * from the three scores the window currently shows. The member pointers in Group let one choice
 * name both its field in Scores and its field in Outputs.
 */
#include "scores/glasgow_scale.h"

#include "shell/calc.h"
#include "shell/numeric_rules.h"

#include <QStringList>

#include <array>

namespace glasgow_scale
{
namespace
{

struct Group {
    QString Scores::*score;
    std::optional<QString> Outputs::*output;
};

constexpr Group eyes { &Scores::eyes, &Outputs::eyes };
constexpr Group motor { &Scores::motor, &Outputs::motor };
constexpr Group speech { &Scores::speech, &Outputs::speech };

struct Choice {
    Group group;
    int points;
};

// Kept in the order of the window's Option1 to Option15; the tooltips read their points from here
// as well.
constexpr std::array<Choice, choiceCount> choices { {
    { eyes, 4 },
    { eyes, 3 },
    { eyes, 2 },
    { eyes, 1 },
    { motor, 6 },
    { motor, 5 },
    { motor, 4 },
    { motor, 3 },
    { motor, 2 },
    { motor, 1 },
    { speech, 5 },
    { speech, 4 },
    { speech, 3 },
    { speech, 2 },
    { speech, 1 },
} };

} // namespace

desktop::Outcome<Outputs> choose(int choice, const Scores &scores, const QLocale &locale)
{
    // An index outside the table returns an empty outcome, which changes nothing.
    if (choice < 0 || choice >= choiceCount)
        return {};
    const Choice &chosen = choices[std::size_t(choice)];
    const Calc calc(locale);
    Outputs onFault;
    // On a fault only the chosen group's score and the total are emptied; the other two groups
    // stay unset and keep their text.
    onFault.*chosen.group.output = QString();
    onFault.total = QString();
    return guarded(onFault, [&]() -> desktop::Outcome<Outputs> {
        const QString groupScore = calc.singleText(chosen.points);
        Scores current = scores;
        // The new score replaces the chosen group's score before the sum: eyes "3", motor "6",
        // speech "4" and choice 10 (speech 5) give 14.
        current.*chosen.group.score = groupScore;

        double sum = 0;
        for (const QString &score : { current.eyes, current.motor, current.speech })
            sum += calc.number(score);

        Outputs out;
        out.*chosen.group.output = groupScore;
        out.total = calc.doubleText(sum);
        return { out, std::nullopt };
    });
}

Tooltips tooltips()
{
    const auto groupWords = [](const Group &group, const QString &name) {
        QStringList points;
        for (const Choice &choice : choices) {
            // A choice belongs to a group when it shares that group's Scores member, so the eyes
            // group lists "4, 3, 2, 1".
            if (choice.group.score == group.score)
                points << QString::number(choice.points);
        }
        return name + QStringLiteral(": баллы выбранного ответа, сверху вниз ") + points.join(QStringLiteral(", "));
    };
    return { groupWords(eyes, QStringLiteral("Открывание глаз")),
        groupWords(motor, QStringLiteral("Двигательная реакция")),
        groupWords(speech, QStringLiteral("Речевая реакция")),
        QStringLiteral("Сумма = глаза + двигательная реакция + речь") };
}

QString handedBackScore(const QString &totalText, const QLocale &locale)
{
    // The total is a whole number from 3 to 15 that this window wrote itself.
    return SingleText(ToSingle(NumberFromText(totalText)), locale);
}

QString handedBackTooltip()
{
    return QStringLiteral("Сумма шкалы комы Глазго, переданная её окном по кнопке выхода");
}

} // namespace glasgow_scale
