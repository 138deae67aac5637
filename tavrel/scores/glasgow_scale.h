#pragma once

#include "shell/form_update.h"

#include <QStringList>

class QLocale;

// The Glasgow Coma Scale (windows gsc, gscap, gscsofa): one choice in each of three groups;
// the group's points go into its hidden score label, the total into Label2.
namespace GlasgowScale
{

// The option buttons, top to bottom, eyes, then motor response, then speech.
const QStringList &options();

// The hidden score labels the total is read from (eyes, motor, speech).
const QStringList &scoreLabels();

// A choice was selected: writes its group's score label and the total. `scores` holds the
// current texts of the score labels.
FormUpdate choose(const QString &option, const FormTexts &scores, const QLocale &locale);

// What gscap and gscsofa hand back on closing: the total as a single, e.g. "8".
QString handedBackScore(const QString &totalText, const QLocale &locale);

} // namespace GlasgowScale
