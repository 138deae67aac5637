/*
 * Builds a model from height, sex and mass; manOf70 is male, height 180, mass 70.
 */
#include "test_support.h"

using namespace fluids;

CWaterElectrolits patient(double height, bool male, double mass)
{
    CWaterElectrolits model;
    model.SetPatient(height, male, mass);
    return model;
}

CWaterElectrolits manOf70()
{
    return patient(180, true, 70);
}
