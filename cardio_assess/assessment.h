#pragma once

#include "class_membership.h"
#include "desktop/outcome.h"

#include <QString>

#include <optional>

class QLocale;

// The cardiovascular adaptation assessment of the main window ("   Расчет").
namespace assessment
{

enum class Sex { Male, Female };
enum class Build { Asthenic, Normosthenic, Hypersthenic };

// The texts of the input boxes and the choices, as the window holds them.
struct Inputs {
    QString systolic; // Edit3
    QString diastolic; // Edit4
    QString pulse; // Edit2
    QString mass; // Edit5
    QString height; // Edit6
    QString age; // Edit10
    Sex sex = Sex::Male;
    Build build = Build::Normosthenic;
};

struct Results {
    QString expectedSystolic; // Edit7
    QString expectedDiastolic; // Edit8
    QString optimalMass; // Edit9
    QString kerdoIndex; // Edit11
    QString kerdoRating; // Label14
    Memberships memberships {};
};

// The box of an input that cannot be read or lies outside its admissible range.
inline const desktop::Message inputError { QStringLiteral("Ошибка ввода."), QStringLiteral("Error"),
    desktop::Message::Icon::Stop };

// Empty when a number cannot be read or lies outside its admissible range.
std::optional<Results> assess(const Inputs &inputs, const QLocale &locale);

// How each result is computed, as its tooltip says it; `memberships` is the chart's.
struct Tooltips {
    QString expectedSystolic;
    QString expectedDiastolic;
    QString optimalMass;
    QString kerdoIndex;
    QString kerdoRating;
    QString memberships;
};
Tooltips tooltips(const QLocale &locale);

// The verbal rating of a Kerdo index against the bounds that diastolic pressure and pulse set.
QString kerdoRating(double kerdo, int diastolic, int pulse);

} // namespace assessment
