/*
 * Holds the clinical lookup tables, each a function-local static built on first use and read
 * through lookup and isItem. Text tables map a list's text to a factor or share. Band tables map a
 * number to the first band whose bound holds, so their order matters. The tooltip functions walk
 * the same tables, so their words follow any changed value. The factor getters dereference
 * lookup's optional, which the tables' otherwise values keep filled for any text, even unlisted
 * ones.
 */
#include "nutrition/nutrition_factors.h"

#include "nutrition/lookup_tables.h"
#include "shell/tooltip_text.h"

#include <QStringList>

namespace trofic
{

namespace
{

// Any unlisted text gives 0.0f through otherwise. The needs computation rejects such a text with
// isActivityItem before a factor is taken.
const TextTable<float> &activityTable()
{
    static const TextTable<float> table {
        {
            { QStringLiteral("постельный режим"), 1.1f },
            { QStringLiteral("палатный режим"), 1.2f },
            { QStringLiteral("общий режим"), 1.3f },
        },
        0.0f,
    };
    return table;
}

} // namespace

bool isActivityItem(const QString &listText)
{
    return isItem(activityTable(), listText);
}

float activityFactor(const QString &listText)
{
    // Never empty, since the table has an otherwise value. An unlisted text gives 0.
    return *lookup(activityTable(), listText);
}

namespace
{

// The QString() row gives an empty choice the factor 1.0, which also makes it an item for
// isInjuryItem. Several entries share a factor, such as 1.6 and 1.7.
const TextTable<float> &injuryTable()
{
    static const TextTable<float> table {
        {
            { QStringLiteral("небольшие операции"), 1.1f },
            { QStringLiteral("переломы костей"), 1.2f },
            { QStringLiteral("большие операции"), 1.3f },
            { QStringLiteral("перитонит"), 1.4f },
            { QStringLiteral("сепсис"), 1.5f },
            { QStringLiteral("множественные травмы"), 1.6f },
            { QStringLiteral("ЧМТ"), 1.7f },
            { QStringLiteral("ожоги до 30%"), 1.6f },
            { QStringLiteral("ожоги 30-50%"), 1.7f },
            { QStringLiteral("ожоги 50-70%"), 1.8f },
            { QStringLiteral("ожоги 70-90%"), 1.9f },
            { QStringLiteral("панкреатит"), 1.7f },
            // Deliberately the factor of a major operation, not 1.
            { QStringLiteral("ничего вышеперечисленного"), 1.3f },
            { QString(), 1.0f },
        },
        0.0f,
    };
    return table;
}

} // namespace

bool isInjuryItem(const QString &listText)
{
    return isItem(injuryTable(), listText);
}

float injuryFactor(const QString &listText)
{
    return *lookup(injuryTable(), listText);
}

namespace
{

// Any unlisted text, including an empty one and "до 37*С", gives 1.0 through otherwise.
const TextTable<float> &thermalTable()
{
    static const TextTable<float> table {
        {
            { QStringLiteral("до 38*С"), 1.1f },
            { QStringLiteral("до 39*С"), 1.2f },
            { QStringLiteral("до 40*С"), 1.3f },
            { QStringLiteral("до 41*С"), 1.4f },
        },
        1.0f,
    };
    return table;
}

} // namespace

float thermalFactor(const QString &listText)
{
    return *lookup(thermalTable(), listText);
}

// Example: 38.5 passes 37 and 38 and stops at 39, giving "до 39*С". A value of 37 or below gives
// "до 37*С", which the thermal table maps to 1.0. Above 41 the empty text results, which also maps
// to 1.0.
QString thermalItemHolding(double celsius)
{
    // Each item holds the temperatures above the one before it, up to its own.
    static const struct {
        double highest;
        const char *item;
    } items[] = { { 37, "до 37*С" }, { 38, "до 38*С" }, { 39, "до 39*С" }, { 40, "до 40*С" }, { 41, "до 41*С" } };
    for (const auto &[highest, item] : items) {
        if (celsius <= highest)
            return QString::fromUtf8(item);
    }
    return QString();
}

namespace
{

// With no otherwise value, an unlisted text yields none. The needs computation then keeps its
// earlier lipid, and the mixed computation uses 0. Both "нет" and the empty text give 0.33.
const TextTable<double> &lipidShareTable()
{
    static const TextTable<double> table {
        {
            { QStringLiteral("нет"), 0.33 },
            { QString(), 0.33 },
            { QStringLiteral("компенсированная"), 0.33 },
            { QStringLiteral("субкомпенсированная"), 0.44 },
            { QStringLiteral("декомпенсированная"), 0.5 },
        },
        std::nullopt,
    };
    return table;
}

} // namespace

std::optional<double> lipidShare(const QString &listText)
{
    return lookup(lipidShareTable(), listText);
}

namespace
{

// The first band with x ≥ bound gives the factor. So 100 % gives 1.0, 85 % gives 1.1, 72 % gives
// 1.2, and 65 %, below every bound, gives 1.3.
const BandsAtLeast<float> &weightStateTable()
{
    static const BandsAtLeast<float> table { { { 90, 1.0f }, { 80, 1.1f }, { 70, 1.2f } }, 1.3f };
    return table;
}

} // namespace

float weightStateFactor(double actualOverRecommendedPercent)
{
    return lookup(weightStateTable(), actualOverRecommendedPercent);
}

namespace
{

// Bounds are inclusive and ascending, and the first band with x ≤ bound wins. So 22.9 gives
// "Эйтрофия", 20 gives "Пониженное питание", and 45, past every bound, gives the otherwise text.
const BandsAtMost<QString> &nutritionalStateTable()
{
    static const BandsAtMost<QString> table {
        {
            { 15, QStringLiteral("Гипотрофия 3 степени") },
            { 17, QStringLiteral("Гипотрофия 2 степени") },
            { 19, QStringLiteral("Гипотрофия 1 степени") },
            { 20, QStringLiteral("Пониженное питание") },
            { 25, QStringLiteral("Эйтрофия") },
            { 30, QStringLiteral("Повышенное питание") },
            { 35, QStringLiteral("Ожирение 1 степени") },
            { 40, QStringLiteral("Ожирение 2 степени") },
        },
        QStringLiteral("Ожирение 3 степени"),
    };
    return table;
}

} // namespace

QString nutritionalState(float bodyMassIndex)
{
    return lookup(nutritionalStateTable(), bodyMassIndex);
}

QStringList nutritionalStates()
{
    QStringList states;
    // The bands are listed in table order, with the otherwise text added last, which is from the
    // lowest band up.
    for (const auto &[bound, state] : nutritionalStateTable().bands)
        states << state;
    return states << nutritionalStateTable().otherwise;
}

namespace
{

// An age of 65 gives 30 ml/kg, 70 gives 25, and 80 gives 20.
const BandsAtMost<double> &waterPerKgTable()
{
    static const BandsAtMost<double> table { { { 65, 30 }, { 75, 25 } }, 20 };
    return table;
}

} // namespace

double waterPerKg(double age)
{
    return lookup(waterPerKgTable(), age);
}

namespace
{

const TextTable<SexConstants> &sexTable()
{
    // Any other text: no basal metabolism, and the recommended mass is height - 100.
    static const TextTable<SexConstants> table {
        {
            { QStringLiteral("мужской"), { 13.7, 66, 5, 6.8, 0.2 } },
            { QStringLiteral("женский"), { 9.6, 655, 1.8, 4.7, 0.4 } },
        },
        SexConstants {},
    };
    return table;
}

} // namespace

bool isSexItem(const QString &listText)
{
    return isItem(sexTable(), listText);
}

// Unlisted sexes get the all-zero constants. The needs computation checks isSexItem first.
SexConstants sexConstants(const QString &listText)
{
    return *lookup(sexTable(), listText);
}

} // namespace trofic

namespace trofic
{
namespace
{

// Shows the table's empty-text rows, such as those of the injury and lipid tables, as a word and
// not as nothing.
QString itemName(const QString &item)
{
    return item.isEmpty() ? QStringLiteral("пусто") : item;
}

// Items are given in table order. The "иначе" part appears only when the table has an otherwise
// value, so the lipid-share tooltip has none.
template <class Value> QString textTableTooltip(const TextTable<Value> &table, const QLocale &locale)
{
    QStringList words;
    for (const auto &[item, value] : table.items)
        words << itemName(item) + u' ' + tooltipNumber(locale, value);
    if (table.otherwise)
        words << QStringLiteral("иначе ") + tooltipNumber(locale, *table.otherwise);
    return words.join(QStringLiteral("; "));
}

} // namespace

QString activityFactorsTooltip(const QLocale &locale)
{
    return textTableTooltip(activityTable(), locale);
}

QString injuryFactorsTooltip(const QLocale &locale)
{
    return textTableTooltip(injuryTable(), locale);
}

QString thermalFactorsTooltip(const QLocale &locale)
{
    return textTableTooltip(thermalTable(), locale);
}

QString lipidSharesTooltip(const QLocale &locale)
{
    return textTableTooltip(lipidShareTable(), locale);
}

QString weightStateFactorsTooltip(const QLocale &locale)
{
    QStringList words;
    for (const auto &[bound, factor] : weightStateTable().bands)
        words << QStringLiteral("от %1 % %2").arg(tooltipNumber(locale, bound), tooltipNumber(locale, factor));
    // The otherwise factor applies below the lowest bound, 70 %.
    words << QStringLiteral("ниже ") + tooltipNumber(locale, weightStateTable().otherwise);
    return words.join(QStringLiteral("; "));
}

QString nutritionalStatesTooltip(const QLocale &locale)
{
    QStringList words;
    for (const auto &[bound, state] : nutritionalStateTable().bands)
        words << QStringLiteral("до %1 %2").arg(tooltipNumber(locale, bound), state);
    // The otherwise state applies above the highest bound, 40.
    words << QStringLiteral("выше ") + nutritionalStateTable().otherwise;
    return words.join(QStringLiteral("; "));
}

QString waterPerKgTooltip(const QLocale &locale)
{
    QStringList words;
    for (const auto &[bound, perKg] : waterPerKgTable().bands)
        words << QStringLiteral("%1 мл/кг при возрасте до %2 лет включительно")
                     .arg(tooltipNumber(locale, perKg), tooltipNumber(locale, bound));
    // The otherwise amount applies past the last age bound, 75.
    words << QStringLiteral("%1 — старше").arg(tooltipNumber(locale, waterPerKgTable().otherwise));
    return words.join(QStringLiteral("; "));
}

QString basalMetabolismTooltip(const QLocale &locale)
{
    QStringList words;
    // Only the listed sexes are described. The all-zero fallback has no formula here.
    for (const auto &[sex, c] : sexTable().items) {
        words << QStringLiteral("%1: масса × %2 + %3 + рост × %4 − возраст × %5")
                     .arg(sex, tooltipNumber(locale, c.perKg), tooltipNumber(locale, c.base),
                         tooltipNumber(locale, c.perCm), tooltipNumber(locale, c.perYear));
    }
    return words.join(QStringLiteral("; "));
}

QString recommendedMassTooltip(const QLocale &locale)
{
    QStringList words;
    for (const auto &[sex, c] : sexTable().items)
        words << QStringLiteral("%1 × %2").arg(sex, tooltipNumber(locale, c.heightShare));
    // The shared part of the formula comes first, then each listed sex with its share.
    return QStringLiteral("рост − 100 − (рост − 152) × доля: ") + words.join(QStringLiteral("; "));
}

} // namespace trofic
