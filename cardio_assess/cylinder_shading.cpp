#include "cylinder_shading.h"

QLinearGradient cylinderShading(double left, double right)
{
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0.0, barColour.darker(220));
    gradient.setColorAt(0.35, barColour.lighter(140));
    gradient.setColorAt(1.0, barColour.darker(260));
    return gradient;
}
