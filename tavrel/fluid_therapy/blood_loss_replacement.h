#pragma once

#include <QString>

class Calc;
class QLocale;

// The replacement of a blood loss and its split by kind of solution (ml, single).
struct ReplacementParts {
    float total = 0; // R
    float bloodProducts = 0; // Pb: red cells and fresh frozen plasma
    float colloids = 0; // Pc
    float crystalloids = 0; // Pk
};

// Splits the replacement of a blood loss `loss` (ml) of a patient of body mass `mass` (kg)
// by bands of the loss relative to the mass. Every band whose condition holds overwrites
// the parts, so the last one decides: a patient under 20 kg can have a small loss taken
// out of the first band by a later one, and with no mass any positive loss is in the last.
ReplacementParts BloodLossReplacement(const Calc &calc, float mass, float loss);

// A figure of the split, for its tooltip.
enum class ReplacementPart { Total, BloodProducts, Colloids, Crystalloids };

// The bands of BloodLossReplacement in words, from its own table: for the total the factor
// on the loss, for a part its share of the total, band by band ("1 при потере до 200 мл,
// 1 — до 10 мл/кг, 1,3 — до 20 мл/кг, ...").
QString replacementBandsTooltip(const QLocale &locale, ReplacementPart part);

// "Коллоиды = замещение × доля: ...", with the line of the replacement's bands under it.
QString replacementPartTooltip(const QLocale &locale, const QString &name, ReplacementPart part);
