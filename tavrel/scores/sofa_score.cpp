/*
 * Holds the SOFA tables and turns a pick into a row's points and the sum. rows() is the single
 * source: lists() derives the list contents from it once, and pick and pointsTooltip look a row up
 * by organ. pick takes the row's points from the picked text when that text is an item, keeps the
 * other rows' shown points, and adds all six.
 */
#include "scores/sofa_score.h"

#include "shell/calc.h"

namespace sofa_score
{
namespace
{

struct OrganRow {
    Organ organ;
    ScoreTable table;
    QString startingText;
};

const QList<OrganRow> &rows()
{
    // The rows follow Organ's order, so lists() comes out top to bottom. Each starting text is the
    // row's 0-point item.
    static const QList<OrganRow> table {
        { Organ::Respiration, { { ">=400", 0 }, { "300-399", 1 }, { "200-299", 2 }, { "100-199", 3 }, { "<100", 4 } },
            QStringLiteral(">=400") },
        { Organ::Coagulation, { { ">=150", 0 }, { "100-149", 1 }, { "50-99", 2 }, { "20-49", 3 }, { "<20", 4 } },
            QStringLiteral(">=150") },
        { Organ::Liver, { { "<20", 0 }, { "20-32", 1 }, { "33-101", 2 }, { "102-204", 3 }, { ">204", 4 } },
            QStringLiteral("<20") },
        { Organ::Circulation,
            { { ">=70", 0 }, { "<70 без инотропов", 1 }, { "добутамин в любой дозе", 2 },
                { "допамин <=5 мкгр\\кг\\мин", 2 }, { "допамин 5-15 мкгр\\кг\\мин", 3 },
                { "допамин >15 мкгр\\кг\\мин", 4 }, { "адреналин <=0.1 мкгр\\кг\\мин", 3 },
                { "адреналин >0.1 мкгр\\кг\\мин", 4 }, { "норадреналин <=0.1 мкгр\\кг\\мин", 3 },
                { "норадреналин >0.1 мкгр\\кг\\мин", 4 } },
            QStringLiteral(">=70") },
        { Organ::NervousSystem, { { "15", 0 }, { "13-14", 1 }, { "10-12", 2 }, { "6-9", 3 }, { "3-5", 4 } },
            QStringLiteral("15") },
        { Organ::Kidneys,
            { { "<100", 0 }, { "100-170", 1 }, { "171-299", 2 }, { "300-400", 3 }, { ">400", 4 },
                { "суточный диурез 200-499 мл", 3 }, { "суточный диурез <200 мл", 4 } },
            QStringLiteral("<100") },
    };
    return table;
}

} // namespace

const QList<ListContent<Organ>> &lists()
{
    // Built once on the first call, and the returned reference stays valid afterwards.
    static const QList<ListContent<Organ>> all = [] {
        QList<ListContent<Organ>> contents;
        for (const OrganRow &row : rows())
            contents.append({ row.organ, columnOf(row.table, &ScoreItem::text), row.startingText });
        return contents;
    }();
    return all;
}

desktop::Outcome<Outputs> pick(const Inputs &in, const QLocale &locale)
{
    const OrganRow *row = rowWith(rows(), &OrganRow::organ, in.organ);
    // An organ with no row gives a default outcome and writes nothing.
    if (!row)
        return {};
    const Calc calc(locale);
    return guarded(Outputs { QString(), QString() }, [&]() -> desktop::Outcome<Outputs> {
        Outputs out;
        // A copy of the shown points, so that only the picked row's entry is replaced.
        std::array<QString, organCount> current = in.points;
        // A text that is no item leaves the row's points as they were.
        if (const auto itemPoints = pointsOf(row->table, in.listText)) {
            const QString text = QString::number(*itemPoints);
            current[std::size_t(in.organ)] = text;
            out.points = text;
        }
        double sum = 0;
        // For example, rows showing 0, 2, 0, 3, 1 and 0 after picking "50-99" for coagulation add
        // up to 6.
        for (const QString &points : current)
            sum += calc.number(points);
        // The sum is always written, even when the text was no item and the row's points stayed.
        out.sum = calc.singleText(sum);
        return { out, std::nullopt };
    });
}

} // namespace sofa_score

namespace sofa_score
{

QString pointsTooltip(Organ organ)
{
    const OrganRow *row = rowWith(rows(), &OrganRow::organ, organ);
    // An organ without a row gets an empty tooltip.
    return row ? QStringLiteral("Баллы выбранного пункта: ") + scoreTableTooltip(row->table) : QString();
}

QString sumTooltip()
{
    return QStringLiteral("Сумма баллов шести систем");
}

} // namespace sofa_score
