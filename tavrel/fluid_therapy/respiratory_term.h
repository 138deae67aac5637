#pragma once

#include <QString>

class Calc;

// The texts of a breathing-support list; the plan windows spell them differently.
struct VentilationItems {
    QString warmedAndHumidified; // ventilation with a warmed, humidified gas mixture
    QString dryGas; // ventilation without warming and humidifying
    QString spontaneous; // no mechanical ventilation
};

// What a plan's breathing-support list shows until an item is picked.
inline const QString ventilationPrompt = QStringLiteral("Вентиляция легких");

// The items of the lists that plan a coming period.
const VentilationItems &expectedVentilationItems();

// Daily respiratory water loss B (ml, single) for the text of a breathing-support list:
// spontaneous breathing: (rate - 22) x mass, never below 0; warmed gas: (24 - hours) x 20;
// dry gas: hours x 42 + (24 - hours) x 20; any other text: 0.
float respiratoryTerm(const Calc &calc, const QString &listText, const VentilationItems &items, double ventilationHours,
    double breathingRate, float mass);

// How respiratoryTerm counts, as a line of the plans' tooltips.
QString respiratoryTermTooltip();

// A pick of the spontaneous item enables the breathing-rate field and greys out the
// ventilation hours; any other pick does the opposite.
bool breathesSpontaneously(const QString &listText, const VentilationItems &items);
