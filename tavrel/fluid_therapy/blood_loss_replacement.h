#pragma once

class Calc;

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
