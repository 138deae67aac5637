/*
 * Holds the dopamine dose-band pages in one static table of five bands, each pairing a list text
 * of the chooser with a page. pageForBand matches the chooser's text with TextEquals, while
 * pageNamed matches a window's object name with plain ==. Both return pointers into that table,
 * which live as long as the program. The last band, «любая», shows overview(), the three dose
 * paragraphs in one label.
 */
#include "dosing/dopamine_reference.h"

#include "shell/numeric_rules.h"

#include <QList>

#include <algorithm>

namespace dopamine_reference
{
namespace
{

struct Band {
    QString listText;
    Page page;
};

// All bands in one label: the runs of blanks push each paragraph onto a line of its own.
QString overview()
{
    // The two runs differ, 13 and 47 blanks, so changing a paragraph's wording can change how many
    // blanks it needs to push the next paragraph down.
    return QStringLiteral("1. До 5 мкгр/кг/мин- \"почечная доза\". Препарат воздействует на дофаминовые (D) "
                          "рецепторы, за счет чего расширяет периферические (почечные, мезентериальные и "
                          "др.) сосуды.")
        + QString(13, u' ')
        + QStringLiteral("2. 5-10 мкгр/кг/мин- \"инотропная доза\". Дофамин преимущественно воздействует на "
                         "бета-адренорецепторы сердца (бета-адреномиметик), что приводит к повышению ЧСС, "
                         "УО, МОК без влияния на периферические сосуды.")
        + QString(47, u' ')
        + QStringLiteral("3. 10-15 мкгр/кг/мин- \"вазопрессорная доза\". Препарат оказывает преимущественно "
                         "альфа-адреномиметический эффект (спазм периферических сосудов, повышение ОПСС).");
}

const QList<Band> &bands()
{
    // Built on the first call, so overview() runs once. Only the «>15» page has warning set. Every
    // window name differs, so pageNamed finds at most one page per name, and pageForBand takes the
    // first match in this order.
    static const QList<Band> table {
        { QStringLiteral("0-5"),
            { QStringLiteral("Form3"), QStringLiteral("Доза до 5 мкгр/кг/мин"),
                QStringLiteral("Вы указали дозу до 5 мкгр/кг/мин. Это т.н. \"почечная\" доза дофамина. Препарат "
                               "преимущественно воздействует на дофаминовые (D-) рецепторы, за счет чего "
                               "расширяет периферические артериолы (почечные, мезентериальные сосуды, сосуды "
                               "гол. мозга и др.), снижает ОПСС. Влияния на уровень АД, УО, МОК нет."),
                false } },
        { QStringLiteral("6-10"),
            { QStringLiteral("Form5"), QStringLiteral("Доза дофамина 5-10 мкгр/кг/мин"),
                QStringLiteral("5-10 мкгр/кг/мин- \"инотропная доза\". Дофамин является преимущественно "
                               "бета-адреномиметиком, всвязи с чем и оказывает положительное инотропное, дромо- "
                               "и батмотропное действие на миокард (повышение ЧСС, УО, МОК, АД). Влияния на "
                               "периферические сосуды практически нет."),
                false } },
        { QStringLiteral("10-15"),
            { QStringLiteral("Form6"), QStringLiteral("Доза дофамина 10-15 мкгр/кг/мин"),
                QStringLiteral("10-15 мкгр/кг/мин- \"вазопрессорная доза\". Дофамин воздействует на альфа- "
                               "адренорецерторы (альфа-адреномиметик), что приводит к спазму периферических "
                               "сосудов (артериол, капилляров). Повышается ОПСС, за счет чего происходит "
                               "повышение АД."),
                false } },
        { QStringLiteral(">15"),
            { QStringLiteral("Form7"), QStringLiteral("Внимание!!!"),
                QStringLiteral("Внимание! Вы попытались применить дозу дофамина выше предельно допустимой! Если "
                               "меньшие дозы не оказывают эффекта, то целесообразно добавить инфузию адреналина "
                               "и\\или мезатона и\\или норадреналина."),
                true } },
        { QStringLiteral("любая"), { QStringLiteral("Form1"), QStringLiteral("Дозы дофамина"), overview(), false } },
    };
    return table;
}

} // namespace

const Page *pageForBand(const QString &listText)
{
    const auto &table = bands();
    const auto found = std::find_if(
        table.begin(), table.end(), [&](const Band &band) { return TextEquals(listText, band.listText); });
    // Points at the page inside the band rather than the band, so callers see only the Page.
    return found == table.end() ? nullptr : &found->page;
}

// Unlike pageForBand, names are compared with ==, so case and spacing must match exactly.
const Page *pageNamed(const QString &window)
{
    const auto &table = bands();
    const auto found
        = std::find_if(table.begin(), table.end(), [&](const Band &band) { return band.page.window == window; });
    return found == table.end() ? nullptr : &found->page;
}

} // namespace dopamine_reference
