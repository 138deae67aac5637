#include "fluid_therapy/field_values.h"

#include "shell/guarded_calc.h"

double numberIn(const Calc &calc, const FormTexts &inputs, const QString &field)
{
    return calc.number(inputs.value(field));
}

float singleIn(const Calc &calc, const FormTexts &inputs, const QString &field)
{
    return calc.single(numberIn(calc, inputs, field));
}

void emptyFields(FormUpdate &update, const QStringList &fields)
{
    for (const QString &field : fields)
        update.set(field, QString());
}
