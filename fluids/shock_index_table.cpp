#include "fluids/shock_index_table.h"

#include "fluids/number_text.h"

#include <QStringList>

#include <cmath>

#include <iterator>
#include <limits>

namespace fluids
{

namespace
{

struct FractionRow {
    double shockIndexFrom;
    double lossFraction;
};

// The first row whose bound the index reaches, from the top.
constexpr FractionRow fractionRows[] = {
    { 2.0, 0.55 },
    { 1.9, 0.52 },
    { 1.8, 0.50 },
    { 1.7, 0.48 },
    { 1.6, 0.45 },
    { 1.5, 0.40 },
    { 1.4, 0.35 },
    { 1.3, 0.30 },
    { 1.2, 0.25 },
    { 1.1, 0.24 },
    { 1.0, 0.20 },
    { 0.9, 0.18 },
    { 0.85, 0.15 },
    { 0.78, 0.10 },
};

struct ClassRow {
    double fractionFrom;
    std::int32_t number;
    const char16_t *text;
    Rgb colour;
};

// Class I starts at the smallest fraction above zero; only a fraction of exactly 0 is class 0.
constexpr ClassRow classRows[] = {
    // Red darkened to 4.5 : 1 on the window's grey: the gravest class is read first.
    { 0.4, 4, u"класс IV \n (массивная)", { 204, 0, 0 } },
    { 0.3, 3, u"класс III \n (большая)", { 255, 0, 255 } },
    { 0.15, 2, u"класс II \n (средняя)", { 128, 0, 128 } },
    { std::numeric_limits<double>::denorm_min(), 1, u"класс I \n (малая)", { 128, 0, 0 } },
    { -std::numeric_limits<double>::infinity(), 0, u"нет", { 0, 0, 0 } },
};

} // namespace

double lossFractionForShockIndex(double shockIndex)
{
    for (const FractionRow &row : fractionRows) {
        if (shockIndex >= row.shockIndexFrom)
            return row.lossFraction;
    }
    return 0.0;
}

LossClass lossClassForFraction(double lossFraction)
{
    for (const ClassRow &row : classRows) {
        if (lossFraction >= row.fractionFrom)
            return { row.number, QString::fromUtf16(row.text), row.colour };
    }
    // A fraction that is not a number reaches no row; the arithmetic never produces one.
    const ClassRow &none = *std::prev(std::end(classRows));
    return { none.number, QString::fromUtf16(none.text), none.colour };
}

QString lossPercentTableTooltip(const QLocale &locale)
{
    QStringList words;
    for (auto row = std::rbegin(fractionRows); row != std::rend(fractionRows); ++row) {
        words << QStringLiteral("%1 от %2")
                     .arg(constantText(row->lossFraction * 100, locale), constantText(row->shockIndexFrom, locale));
    }
    return words.join(QStringLiteral(", "));
}

QString lossClassTableTooltip(const QLocale &locale)
{
    QStringList words;
    for (auto row = std::rbegin(classRows); row != std::rend(classRows); ++row) {
        const QString name = QString::fromUtf16(row->text).simplified();
        if (std::isinf(row->fractionFrom))
            words << name + QStringLiteral(" при 0");
        else if (row->fractionFrom < std::numeric_limits<double>::min())
            words << name + QStringLiteral(" — больше 0");
        else
            words << name + QStringLiteral(" — от %1 %").arg(constantText(row->fractionFrom * 100, locale));
    }
    return words.join(QStringLiteral(", "));
}

} // namespace fluids
