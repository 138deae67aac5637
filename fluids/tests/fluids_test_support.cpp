/*
 * Builds test models: one set up by SetPatient for any patient, and the 180 cm, 70 kg man.
 */
#include "fluids_test_support.h"

fluids::CWaterElectrolits patient(double height, bool male, double mass)
{
    fluids::CWaterElectrolits model;
    model.SetPatient(height, male, mass);
    return model;
}

fluids::CWaterElectrolits manOf70()
{
    return patient(180, true, 70);
}
