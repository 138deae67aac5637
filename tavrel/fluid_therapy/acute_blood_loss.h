#pragma once

#include "shell/form_update.h"

#include <QStringList>

class QLocale;

// The replacement of an acute blood loss, split by kind of solution (window hemorrfrm).
namespace AcuteBloodLoss
{

// Controls the computation reads and writes, by object name.
const QStringList &inputFields();
const QStringList &outputFields();

FormUpdate compute(const FormTexts &inputs, const QLocale &locale);

// The starting text of the sex list.
FormUpdate startingTexts();
// "сбросить": empties the fields and outputs and leaves the sex list without a choice,
// so that the next computation asks for one.
FormUpdate reset();

} // namespace AcuteBloodLoss
