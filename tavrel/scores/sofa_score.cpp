#include "scores/sofa_score.h"

#include "shell/guarded_calc.h"

namespace SofaScore
{
namespace
{

struct OrganRow {
    QString list;
    QString pointsLabel;
    ScoreTable table;
    QString startingText;
};

const QList<OrganRow> &rows()
{
    static const QList<OrganRow> table {
        { QStringLiteral("Combo1"), QStringLiteral("Label9"),
            { { ">=400", 0 }, { "300-399", 1 }, { "200-299", 2 }, { "100-199", 3 }, { "<100", 4 } },
            QStringLiteral(">=400") },
        { QStringLiteral("Combo2"), QStringLiteral("Label10"),
            { { ">=150", 0 }, { "100-149", 1 }, { "50-99", 2 }, { "20-49", 3 }, { "<20", 4 } },
            QStringLiteral(">=150") },
        { QStringLiteral("Combo3"), QStringLiteral("Label11"),
            { { "<20", 0 }, { "20-32", 1 }, { "33-101", 2 }, { "102-204", 3 }, { ">204", 4 } }, QStringLiteral("<20") },
        { QStringLiteral("Combo4"), QStringLiteral("Label12"),
            { { ">=70", 0 }, { "<70 без инотропов", 1 }, { "добутамин в любой дозе", 2 },
                { "допамин <=5 мкгр\\кг\\мин", 2 }, { "допамин 5-15 мкгр\\кг\\мин", 3 },
                { "допамин >15 мкгр\\кг\\мин", 4 }, { "адреналин <=0.1 мкгр\\кг\\мин", 3 },
                { "адреналин >0.1 мкгр\\кг\\мин", 4 }, { "норадреналин <=0.1 мкгр\\кг\\мин", 3 },
                { "норадреналин >0.1 мкгр\\кг\\мин", 4 } },
            QStringLiteral(">=70") },
        { QStringLiteral("Combo5"), QStringLiteral("Label13"),
            { { "15", 0 }, { "13-14", 1 }, { "10-12", 2 }, { "6-9", 3 }, { "3-5", 4 } }, QStringLiteral("15") },
        { QStringLiteral("Combo6"), QStringLiteral("Label14"),
            { { "<100", 0 }, { "100-170", 1 }, { "171-299", 2 }, { "300-400", 3 }, { ">400", 4 },
                { "суточный диурез 200-499 мл", 3 }, { "суточный диурез <200 мл", 4 } },
            QStringLiteral("<100") },
    };
    return table;
}

} // namespace

const QList<ListContent> &lists()
{
    static const QList<ListContent> all = [] {
        QList<ListContent> contents;
        for (const OrganRow &row : rows())
            contents.append({ row.list, columnOf(row.table, &ScoreItem::text), row.startingText });
        return contents;
    }();
    return all;
}

const QStringList &pointsLabels()
{
    static const QStringList labels = columnOf(rows(), &OrganRow::pointsLabel);
    return labels;
}

FormUpdate pick(const QString &list, const QString &listText, const FormTexts &points, const QLocale &locale)
{
    const OrganRow *row = rowWith(rows(), &OrganRow::list, list);
    if (!row)
        return {};
    const QString sumLabel = QStringLiteral("Label16");
    const Calc calc(locale);
    return guardedComputation({ row->pointsLabel, sumLabel }, [&] {
        FormUpdate update;
        FormTexts current = points;
        // A text that is no item leaves the row's points as they were.
        if (const auto itemPoints = pointsOf(row->table, listText)) {
            const QString text = QString::number(*itemPoints);
            current.insert(row->pointsLabel, text);
            update.set(row->pointsLabel, text);
        }
        double sum = 0;
        for (const QString &label : pointsLabels())
            sum += calc.number(current.value(label));
        update.set(sumLabel, calc.singleText(sum));
        return update;
    });
}

} // namespace SofaScore
