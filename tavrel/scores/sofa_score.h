#pragma once

#include "scores/score_table.h"
#include "shell/outcome.h"

#include <array>

class QLocale;

// SOFA (window sofa): six organ rows, each scored as soon as an item of its list is
// picked, and their sum.
namespace sofa_score
{

// The rows, top to bottom, in the order their points are added.
enum class Organ { Respiration, Coagulation, Liver, Circulation, NervousSystem, Kidneys };
inline constexpr std::size_t organCount = 6;

// The six lists with their items and starting texts.
const QList<ListContent<Organ>> &lists();

struct Inputs {
    Organ organ; // the row whose list was picked
    QString listText; // that list's text after the pick
    std::array<QString, organCount> points; // every row's points as shown, by Organ
};

struct Outputs {
    std::optional<QString> points; // the picked row's
    std::optional<QString> sum;
};

// An item was picked: the row's points become the item's (a text that is no item leaves
// them), and the sum is taken over the six rows.
desktop::Outcome<Outputs> pick(const Inputs &inputs, const QLocale &locale);

// How a row's points and the sum are counted, from the rows' tables, for tooltips.
QString pointsTooltip(Organ organ);
QString sumTooltip();

} // namespace sofa_score
