#pragma once

#include "shell/form_update.h"

#include <QStringList>

class QLocale;

// The infusion for the time of an operation and its split by kind of solution
// (window infus1frm).
namespace IntraoperativeInfusion
{

inline const QString breathingPrompt = QStringLiteral("Тип ВЛ при анестезии");
inline const QString traumaPrompt = QStringLiteral("Тип операционной травмы");

// Controls the computation reads and writes, by object name.
const QStringList &inputFields();
const QStringList &outputFields();

FormUpdate compute(const FormTexts &inputs, const QLocale &locale);

// The starting texts of the lists; also what "сбросить" sets them to.
FormUpdate startingTexts();
// "сбросить": empties the fields and outputs and sets the lists back to their prompts.
FormUpdate reset();

} // namespace IntraoperativeInfusion
