// The whole assessment ("   Расчет") on fuzzed texts in its six boxes and fuzzed choices.

#include "assessment.h"
#include "fuzz_checks.h"

#include <QLocale>

#include <cmath>

// Fields, one a line: systolic, diastolic, pulse, mass, height, age, then the choices: the
// first character of the last line picks the sex and the build.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList field = fuzz::fieldTexts(data, size, 7);
    const int choice = field[6].isEmpty() ? 0 : field[6].front().unicode();
    assessment::Inputs inputs { field[0], field[1], field[2], field[3], field[4], field[5],
        choice % 2 ? assessment::Sex::Female : assessment::Sex::Male, assessment::Build(choice / 2 % 3) };

    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (const QLocale &locale : { russian, QLocale::c() }) {
        const std::optional<assessment::Results> results = assessment::assess(inputs, locale);
        if (!results)
            continue; // the window empties its outputs and shows "Ошибка ввода."
        for (const QString &text :
            { results->expectedSystolic, results->expectedDiastolic, results->optimalMass, results->kerdoIndex }) {
            fuzz::requireDisplayable(text, true, "assessment figure");
        }
        static const QStringList ratings { QStringLiteral("Ваготония"), QStringLiteral("Симпатикотония"),
            QStringLiteral("Нормальный баланс") };
        fuzz::require(ratings.contains(results->kerdoRating), "unknown rating", results->kerdoRating);
        for (const double membership : results->memberships)
            fuzz::require(membership >= 0 && membership <= 1, "membership outside 0..1", QString::number(membership));
    }
    return 0;
}
