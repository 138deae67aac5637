#pragma once

#include "shell/outcome.h"

#include <QString>

class QLocale;

// The Glasgow Coma Scale (windows gsc, gscap, gscsofa): one choice in each of three groups;
// the group's points go into its hidden score, the total beside them.
namespace glasgow_scale
{

// The choices, top to bottom, eyes, then motor response, then speech: `choose` takes a
// choice by its place in this order, 0 for the first.
inline constexpr int choiceCount = 15;

// The hidden scores of the three groups, as the window shows them.
struct Scores {
    QString eyes, motor, speech;
};

// The chosen group's score (the other two stay), then the total.
struct Outputs {
    std::optional<QString> eyes, motor, speech;
    std::optional<QString> total;
};

// A choice was selected: its group's score and the total of `scores` with it.
desktop::Outcome<Outputs> choose(int choice, const Scores &scores, const QLocale &locale);

// What gscap and gscsofa hand back on closing: the total as a single, e.g. "8".
QString handedBackScore(const QString &totalText, const QLocale &locale);
// What the handed-back score is, for the tooltip of the field that takes it.
QString handedBackTooltip();

// How the groups' scores and the total are counted, from the choices' table, for tooltips.
struct Tooltips {
    QString eyes, motor, speech, total;
};
Tooltips tooltips();

} // namespace glasgow_scale
