#include "nutrition/nutrition_factors.h"

#include "nutrition/lookup_tables.h"

namespace trofic
{

float activityFactor(const QString &listText)
{
    static const TextTable<float> table {
        {
            { QStringLiteral("постельный режим"), 1.1f },
            { QStringLiteral("палатный режим"), 1.2f },
            { QStringLiteral("общий режим"), 1.3f },
        },
        0.0f,
    };
    return *lookup(table, listText);
}

float injuryFactor(const QString &listText)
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
    return *lookup(table, listText);
}

float thermalFactor(const QString &listText)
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
    return *lookup(table, listText);
}

std::optional<double> lipidShare(const QString &listText)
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
    return lookup(table, listText);
}

float weightStateFactor(double actualOverRecommendedPercent)
{
    static const BandsAtLeast<float> table { { { 90, 1.0f }, { 80, 1.1f }, { 70, 1.2f } }, 1.3f };
    return lookup(table, actualOverRecommendedPercent);
}

namespace
{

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
    for (const auto &[bound, state] : nutritionalStateTable().bands)
        states << state;
    return states << nutritionalStateTable().otherwise;
}

double waterPerKg(double age)
{
    static const BandsAtMost<double> table { { { 65, 30 }, { 75, 25 } }, 20 };
    return lookup(table, age);
}

SexConstants sexConstants(const QString &listText)
{
    // Any other text: no basal metabolism, and the recommended mass is height - 100.
    static const TextTable<SexConstants> table {
        {
            { QStringLiteral("мужской"), { 13.7, 66, 5, 6.8, 0.2 } },
            { QStringLiteral("женский"), { 9.6, 655, 1.8, 4.7, 0.4 } },
        },
        SexConstants {},
    };
    return *lookup(table, listText);
}

} // namespace trofic
