#pragma once

#include "shell/form_update.h"

#include <QStringList>

class QLocale;

// The water balance of a period of hours (window hbalans).
namespace WaterBalance
{

// The option chosen in the frame "Дыхание".
enum class Breathing { Spontaneous, HumidifiedVentilation, DryVentilation };

// Controls the computation reads and writes, by object name.
const QStringList &inputFields();
const QStringList &outputFields();

FormUpdate compute(const FormTexts &inputs, Breathing breathing, const QLocale &locale);

// The starting texts of the age list, the temperature and the hours.
FormUpdate startingTexts();
// "очистить форму": empties the fields and sets the temperature and the hours back;
// the age list, the breathing option and the outputs keep what they show.
FormUpdate clearing();

} // namespace WaterBalance
