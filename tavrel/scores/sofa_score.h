#pragma once

#include "scores/score_table.h"
#include "shell/form_update.h"

#include <QStringList>

class QLocale;

// SOFA (window sofa): six organ rows, each scored as soon as an item of its list is
// picked, and their sum.
namespace SofaScore
{

// The six lists, top to bottom, with their items and starting texts.
const QList<ListContent> &lists();

// The points labels of the six rows, in the order they are added.
const QStringList &pointsLabels();

// An item was picked in `list`: the row's points label gets the item's points and Label16
// the sum of the six points labels. `points` holds their current captions.
FormUpdate pick(const QString &list, const QString &listText, const FormTexts &points, const QLocale &locale);

} // namespace SofaScore
