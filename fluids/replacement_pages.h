#pragma once

#include "fluids/form_update.h"

class CWaterElectrolits;
class QLocale;

// What the replacement steps of a pick read from the patient panel.
struct ReplacementEntry {
    QString hbText; // txtHbstart
    QString htText; // txtHtstart: only checked for being filled in
};

// The pages "инфузии" and "кровопотеря" after a pick: the volumes of each kind of solution
// with their ratios and the growth of the interstitial space, then, with both Hb and Ht
// filled in, the replacement plan. Throws FloatingPointError, leaving what it wrote.
void WriteReplacementPages(
    CWaterElectrolits &model, const ReplacementEntry &entry, const QLocale &locale, FormUpdate &update);
