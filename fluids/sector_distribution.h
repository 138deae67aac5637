#pragma once

#include "fluids/form_update.h"

class CWaterElectrolits;
class QLocale;

// "сектора": how a volume of each kind of solution spreads over plasma, interstitial space
// and cells (lblSol0.., lblSol00.., lblSol01..). An empty volume does nothing.
FormUpdate DistributeOverSectors(const CWaterElectrolits &model, const QString &volumeText, const QLocale &locale);
