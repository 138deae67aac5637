#include "dosing/dopamine_calculator.h"

#include "shell/guarded_calc.h"
#include "shell/numeric_rules.h"

#include <QList>

#include <algorithm>

namespace DopamineCalculator
{
namespace
{

struct ColumnFields {
    QStringList textBoxes;
    QStringList results;
};

const ColumnFields &fieldsOf(Column column)
{
    static const ColumnFields rate { { QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"),
                                         QStringLiteral("Text4") },
        { QStringLiteral("Label8"), QStringLiteral("Label9"), QStringLiteral("Label10") } };
    static const ColumnFields dose { { QStringLiteral("Text5"), QStringLiteral("Text6"), QStringLiteral("Text7"),
                                         QStringLiteral("Text8") },
        { QStringLiteral("Label16") } };
    static const ColumnFields concentration { { QStringLiteral("Text9"), QStringLiteral("Text10") },
        { QStringLiteral("Label20") } };
    switch (column) {
    case Column::InfusionRate:
        return rate;
    case Column::ReceivedDose:
        return dose;
    case Column::Concentration:
        break;
    }
    return concentration;
}

const QString modeList = QStringLiteral("Combo1");

float input(const FormTexts &in, const Calc &calc, const char *field)
{
    return calc.single(calc.number(in.value(QString::fromLatin1(field))));
}

// Dose D mcg/kg/min, Q mg of dopamine in S ml, body mass W kg. The drops assume 20 drops per ml.
FormUpdate infusionRate(const FormTexts &in, const Calc &calc)
{
    const float dose = input(in, calc, "Text1"), mg = input(in, calc, "Text2"), ml = input(in, calc, "Text3"),
                kg = input(in, calc, "Text4");
    const float rate = calc.single(calc.quotient(kg * double(dose) * 60 * ml, mg * 1000.0));
    FormUpdate update;
    update.set(QStringLiteral("Label8"), calc.singleText(rate));
    update.set(QStringLiteral("Label9"), calc.singleText(rate / 3.0));
    update.set(QStringLiteral("Label10"), calc.singleText(rate * 24.0));
    return update;
}

// Rate R ml/h, Q mg of dopamine in S ml, body mass W kg.
FormUpdate receivedDose(const FormTexts &in, const Calc &calc)
{
    const float rate = input(in, calc, "Text5"), mg = input(in, calc, "Text6"), ml = input(in, calc, "Text7"),
                kg = input(in, calc, "Text8");
    const double dose = calc.quotient(mg / 10.0 * (rate / 10.0) * 1000, kg / 10.0 * 60 * (ml / 10.0));
    FormUpdate update;
    update.set(QStringLiteral("Label16"), calc.singleText(dose));
    return update;
}

struct ConcentrationMode {
    QString text;
    QString xCaption, yCaption, resultCaption;
    double (*result)(const Calc &, float x, float y);
};

const QList<ConcentrationMode> &concentrationModes()
{
    const QString mg = QStringLiteral("милиграммы");
    const QString ml = QStringLiteral("милилитры");
    const QString percent = QStringLiteral("проценты");
    const auto milligrams = [](const Calc &, float volume, float strength) { return double(strength) * volume * 10; };
    const auto perTenfold
        = [](const Calc &calc, float amount, float divisor) { return calc.quotient(amount, divisor * 10.0); };
    static const QList<ConcentrationMode> table {
        { QStringLiteral("Расчет к-ва мг."), ml, percent, mg, milligrams },
        { QStringLiteral("Расчет к-ва мл."), mg, percent, ml, perTenfold },
        { QStringLiteral("Расчет концентрации (%)"), mg, ml, QStringLiteral("концентрация (%)"), perTenfold },
    };
    return table;
}

const ConcentrationMode *concentrationModeFor(const QString &listText)
{
    const auto &modes = concentrationModes();
    const auto found = std::find_if(
        modes.begin(), modes.end(), [&](const ConcentrationMode &mode) { return TextEquals(listText, mode.text); });
    return found == modes.end() ? nullptr : &*found;
}

bool anyEmpty(const FormTexts &in, const QStringList &fields)
{
    return std::any_of(fields.begin(), fields.end(), [&](const QString &field) { return in.value(field).isEmpty(); });
}

} // namespace

QStringList inputFields(Column column)
{
    QStringList fields = fieldsOf(column).textBoxes;
    if (column == Column::Concentration)
        fields.append(modeList);
    return fields;
}

FormUpdate compute(Column column, const FormTexts &inputs, const QLocale &locale)
{
    const ColumnFields &fields = fieldsOf(column);
    // A text of blanks is not empty: it reads as 0.
    if (anyEmpty(inputs, fields.textBoxes))
        return {};
    const Calc calc(locale);
    switch (column) {
    case Column::InfusionRate:
        return guardedComputation(fields.results, [&] { return infusionRate(inputs, calc); });
    case Column::ReceivedDose:
        return guardedComputation(fields.results, [&] { return receivedDose(inputs, calc); });
    case Column::Concentration:
        break;
    }
    const ConcentrationMode *mode = concentrationModeFor(inputs.value(modeList));
    if (!mode)
        return {};
    return guardedComputation(fields.results, [&] {
        FormUpdate update;
        update.set(QStringLiteral("Label20"),
            calc.singleText(mode->result(calc, input(inputs, calc, "Text9"), input(inputs, calc, "Text10"))));
        return update;
    });
}

FormUpdate reset(Column column)
{
    const ColumnFields &fields = fieldsOf(column);
    FormUpdate update;
    for (const QString &field : fields.textBoxes + fields.results)
        update.set(field, QString());
    return update;
}

FormUpdate concentrationCaptions(const QString &listText)
{
    FormUpdate update;
    if (const ConcentrationMode *mode = concentrationModeFor(listText)) {
        update.set(QStringLiteral("Label17"), mode->xCaption);
        update.set(QStringLiteral("Label18"), mode->yCaption);
        update.set(QStringLiteral("Label19"), mode->resultCaption);
    }
    return update;
}

} // namespace DopamineCalculator
