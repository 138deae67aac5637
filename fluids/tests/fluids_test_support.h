#pragma once

#include "fluids/clswaterelectrolits.h"

#include <QLocale>

// What the tests of the workbench's computations share.

// The figures of the tests are written with the decimal comma of the Russian settings.
inline const QLocale russian(QLocale::Russian, QLocale::Russia);

// A model set up by "Да" for a patient.
fluids::CWaterElectrolits patient(double height, bool male, double mass);

// The patient of most examples: a man of 180 cm and 70 kg, blood volume 4900 ml.
fluids::CWaterElectrolits manOf70();
