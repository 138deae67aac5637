/*
 * Checks the assessment's functions with data-driven Qt Test cases. They cover full assessments of
 * worked examples and of inputs on and just beyond each admissible bound, reading of whole and
 * decimal numbers, half-to-even rounding, the four-class membership curves, the Kerdo rating
 * bounds, the mark format, and the splash switch and picture path. Each pair of slots builds a
 * table in its _data part, and the other slot checks it one row per run. Assessments use a Russian
 * locale, so the comma is the decimal separator that reads.
 */
#include "assessment.h"
#include "number_rules.h"
#include "start_options.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <initializer_list>
#include <utility>

using assessment::Build;
using assessment::Inputs;
using assessment::Sex;

// These make Inputs and Memberships storable in QVariant, which QTest columns and QFETCH need.
Q_DECLARE_METATYPE(assessment::Inputs)
Q_DECLARE_METATYPE(Memberships)

namespace
{

// Its decimal separator is the comma, which the age rows with "40,5" and "12,99" rely on and which
// makes "40.5" unreadable.
const QLocale russian(QLocale::Russian, QLocale::Russia);

// Texts go in the order of the Inputs fields; sex and build default to male and normosthenic, the
// case most worked examples use.
Inputs patient(const char *systolic, const char *diastolic, const char *pulse, const char *mass, const char *height,
    const char *age, Sex sex = Sex::Male, Build build = Build::Normosthenic)
{
    return Inputs { QString::fromUtf8(systolic), QString::fromUtf8(diastolic), QString::fromUtf8(pulse),
        QString::fromUtf8(mass), QString::fromUtf8(height), QString::fromUtf8(age), sex, build };
}

// The first worked example with some of its texts replaced.
Inputs examplePatientWith(std::initializer_list<std::pair<QString Inputs::*, const char *>> changes)
{
    // Starting from the first worked example means each range row differs in just the fields it
    // names. For example, {&I::pulse, "39"} keeps pressures 120/80, mass 70, height 170 and age
    // 45.
    Inputs inputs = patient("120", "80", "70", "70", "170", "45");
    for (const auto &[field, text] : changes)
        inputs.*field = QString::fromUtf8(text);
    return inputs;
}

void compareMemberships(const Memberships &actual, const Memberships &expected)
{
    // Walks the actual classes and indexes the expected ones alike, so both must have the same
    // size. Each difference must stay under 1e-9, and the message prints both values to 17
    // significant digits, with classes counted from 1.
    for (std::size_t k = 0; k < actual.size(); ++k) {
        const QByteArray message = QByteArray("class ") + QByteArray::number(qulonglong(k + 1)) + ": got "
            + QByteArray::number(actual[k], 'g', 17) + ", expected " + QByteArray::number(expected[k], 'g', 17);
        QVERIFY2(std::fabs(actual[k] - expected[k]) < 1e-9, message.constData());
    }
}

} // namespace

class TestAssessment : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void admissibleRanges_data();
    void admissibleRanges();
    void wholeNumberReading_data();
    void wholeNumberReading();
    void decimalReading_data();
    void decimalReading();
    void roundingHalvesToEven_data();
    void roundingHalvesToEven();
    void membershipCurves_data();
    void membershipCurves();
    void neighbouringMembershipsAddUpToOne();
    void kerdoRatingOnItsBounds_data();
    void kerdoRatingOnItsBounds();
    void markPattern_data();
    void markPattern();
    void splashSwitch_data();
    void splashSwitch();
    void splashPictureBesideTheProgram();
};

void TestAssessment::workedExamples_data()
{
    QTest::addColumn<Inputs>("inputs");
    // Edit7, Edit8, Edit9, Edit11, Label14: expected pressures, optimal mass, Kerdo index and rating.
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<Memberships>("memberships");

    const QString normal = QStringLiteral("Нормальный баланс");
    // The expected Kerdo values equal 100 × (1 − diastolic / pulse) rounded: 80 / 70 gives -14.29
    // and so -14, 70 / 90 gives 22.2 and 22, and 70 / 60 gives -16.67 and -17.
    QTest::newRow("man 45, strain beginning")
        << patient("120", "80", "70", "70", "170", "45") << QStringList { "126", "80", "71", "-14", normal }
        << Memberships { 0.03125, 0.96875, 0, 0 };
    QTest::newRow("man 42, optimal mass 70.5 rounds to even")
        << patient("120", "80", "70", "70", "170", "42") << QStringList { "126", "80", "70", "-14", normal }
        << Memberships { 0.755, 0.245, 0, 0 };
    // The expected 65 and 75 equal 70 × 0.93 = 65.1 and 70 × 1.07 = 74.9 rounded, 70 being the
    // optimal mass shown for the man of 42. These are the same values as two of the rounding rows
    // below.
    QTest::newRow("asthenic takes 7 % off")
        << patient("120", "80", "70", "70", "170", "42", Sex::Male, Build::Asthenic)
        << QStringList { "126", "80", "65", "-14", normal } << Memberships { 0.755, 0.245, 0, 0 };
    QTest::newRow("hypersthenic adds 7 %")
        << patient("120", "80", "70", "70", "170", "42", Sex::Male, Build::Hypersthenic)
        << QStringList { "126", "80", "75", "-14", normal } << Memberships { 0.755, 0.245, 0, 0 };
    QTest::newRow("woman 40") << patient("120", "80", "70", "70", "170", "40", Sex::Female)
                              << QStringList { "126", "80", "63", "-14", normal } << Memberships { 1, 0, 0, 0 };
    QTest::newRow("sympathicotonia, between classes 2 and 3")
        << patient("140", "70", "90", "80", "175", "50") << QStringList { "130", "83", "76", "22", "Симпатикотония" }
        << Memberships { 0, 0.6171875, 0.3828125, 0 };
    QTest::newRow("vagotonia, class 1 alone")
        << patient("110", "70", "60", "60", "165", "30") << QStringList { "120", "77", "64", "-17", "Ваготония" }
        << Memberships { 1, 0, 0, 0 };
    QTest::newRow("age 70 counts as 50, 72.5 rounds to even")
        << patient("120", "80", "70", "70", "170", "70") << QStringList { "126", "80", "72", "-14", normal }
        << Memberships { 0, 1, 0, 0 };
    // Diastolic 100 with pulse 140 gives 100 × (1 − 100 / 140) = 28.57, shown as 29, and the row
    // expects that still to rate as normal balance.
    QTest::newRow("Kerdo index exactly on the upper bound")
        << patient("120", "100", "140", "70", "170", "45") << QStringList { "126", "80", "71", "29", normal }
        << Memberships { 0, 0, 0.71875, 0.28125 };
    QTest::newRow("age with the regional separator")
        << patient("120", "80", "70", "70", "170", "40,5") << QStringList { "126", "80", "70", "-14", normal }
        << Memberships { 0.9846875, 0.0153125, 0, 0 };
}

void TestAssessment::workedExamples()
{
    QFETCH(Inputs, inputs);
    // assess gives no result for inadmissible inputs. The five texts are compared as one list, so
    // a mismatch shows all of them at once.
    const std::optional<assessment::Results> results = assessment::assess(inputs, russian);
    QVERIFY(results.has_value());
    QTEST((QStringList { results->expectedSystolic, results->expectedDiastolic, results->optimalMass,
              results->kerdoIndex, results->kerdoRating }),
        "outputs");
    QFETCH(Memberships, memberships);
    compareMemberships(results->memberships, memberships);
}

// Each bound is checked from both sides: the rows come in pairs one step inside and one step
// outside, with ages stepping by 0,01 because the age is a decimal.
void TestAssessment::admissibleRanges_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<bool>("admissible");

    using I = Inputs;
    QTest::newRow("pressures 250/240") << examplePatientWith({ { &I::systolic, "250" }, { &I::diastolic, "240" } })
                                       << true;
    QTest::newRow("systolic 251") << examplePatientWith({ { &I::systolic, "251" }, { &I::diastolic, "100" } }) << false;
    QTest::newRow("pressures 40/30") << examplePatientWith({ { &I::systolic, "40" }, { &I::diastolic, "30" } }) << true;
    QTest::newRow("diastolic 29") << examplePatientWith({ { &I::systolic, "120" }, { &I::diastolic, "29" } }) << false;
    // 120 over 111 keeps both pressures inside their own ranges, so only the difference of 9 can
    // reject this row.
    QTest::newRow("pressure difference 9")
        << examplePatientWith({ { &I::systolic, "120" }, { &I::diastolic, "111" } }) << false;
    // The two extremes differ by more than a 32-bit integer can hold.
    QTest::newRow("extreme 32-bit pressures")
        << examplePatientWith({ { &I::systolic, "-2147483648" }, { &I::diastolic, "2147483647" } }) << false;
    QTest::newRow("pulse 40") << examplePatientWith({ { &I::pulse, "40" } }) << true;
    QTest::newRow("pulse 39") << examplePatientWith({ { &I::pulse, "39" } }) << false;
    QTest::newRow("pulse 150") << examplePatientWith({ { &I::pulse, "150" } }) << true;
    QTest::newRow("pulse 151") << examplePatientWith({ { &I::pulse, "151" } }) << false;
    QTest::newRow("mass 30") << examplePatientWith({ { &I::mass, "30" } }) << true;
    QTest::newRow("mass 29") << examplePatientWith({ { &I::mass, "29" } }) << false;
    QTest::newRow("mass 200") << examplePatientWith({ { &I::mass, "200" } }) << true;
    QTest::newRow("mass 201") << examplePatientWith({ { &I::mass, "201" } }) << false;
    QTest::newRow("height 100") << examplePatientWith({ { &I::height, "100" } }) << true;
    QTest::newRow("height 99") << examplePatientWith({ { &I::height, "99" } }) << false;
    QTest::newRow("height 250") << examplePatientWith({ { &I::height, "250" } }) << true;
    QTest::newRow("height 251") << examplePatientWith({ { &I::height, "251" } }) << false;
    QTest::newRow("age 13") << examplePatientWith({ { &I::age, "13" } }) << true;
    QTest::newRow("age 12,99") << examplePatientWith({ { &I::age, "12,99" } }) << false;
    QTest::newRow("age 130") << examplePatientWith({ { &I::age, "130" } }) << true;
    QTest::newRow("age 130,01") << examplePatientWith({ { &I::age, "130,01" } }) << false;
    // Under the Russian locale a full stop is not a decimal separator.
    QTest::newRow("age with a full stop") << examplePatientWith({ { &I::age, "40.5" } }) << false;
    // A fractional mass is refused outright, unlike a fractional age.
    QTest::newRow("fractional mass") << examplePatientWith({ { &I::mass, "70.5" } }) << false;
    QTest::newRow("empty mass") << examplePatientWith({ { &I::mass, "" } }) << false;
    QTest::newRow("empty age") << examplePatientWith({ { &I::age, "" } }) << false;
    // 99999999999 is beyond the 32-bit range, so reading the pulse itself fails.
    QTest::newRow("pulse beyond 32 bits") << examplePatientWith({ { &I::pulse, "99999999999" } }) << false;
    // 1e400 exceeds the largest double.
    QTest::newRow("age beyond double") << examplePatientWith({ { &I::age, "1e400" } }) << false;
}

void TestAssessment::admissibleRanges()
{
    QFETCH(Inputs, inputs);
    QTEST(assessment::assess(inputs, russian).has_value(), "admissible");
}

// Whole numbers accept blanks before an optional sign but none after the sign or the digits. Only
// ASCII digits are accepted, and only values within 32 bits: 2147483647 reads and 2147483648 does
// not.
void TestAssessment::wholeNumberReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("value");

    QTest::newRow("digits") << "70" << true << 70;
    QTest::newRow("leading blank") << " 70" << true << 70;
    QTest::newRow("plus sign") << "+70" << true << 70;
    QTest::newRow("minus sign") << "-70" << true << -70;
    QTest::newRow("blanks before the sign") << "  -5" << true << -5;
    QTest::newRow("largest 32-bit") << "2147483647" << true << 2147483647;
    QTest::newRow("decimal point") << "70.5" << false << 0;
    QTest::newRow("decimal comma") << "70,5" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blank only") << " " << false << 0;
    QTest::newRow("sign only") << "+" << false << 0;
    QTest::newRow("trailing blank") << "70 " << false << 0;
    QTest::newRow("blank inside") << "7 0" << false << 0;
    QTest::newRow("blank after the sign") << "- 7" << false << 0;
    QTest::newRow("exponent") << "7e1" << false << 0;
    QTest::newRow("hexadecimal") << "0x46" << false << 0;
    QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
    QTest::newRow("non-Latin digits") << QStringLiteral("٧٠") << false << 0;
}

// Compares a reading with the columns "readable" and "value" of the current row.
template <typename Number> void compareReading(const std::optional<Number> &value)
{
    // QFETCH works inside this helper because it reads the row the running test slot is on.
    QFETCH(bool, readable);
    QCOMPARE(value.has_value(), readable);
    // The value is taken only when present, since dereferencing an empty optional is undefined.
    // The value column's type must match Number: int for whole readings and double for decimal
    // ones.
    if (readable)
        QTEST(*value, "value");
}

void TestAssessment::wholeNumberReading()
{
    QFETCH(QString, text);
    compareReading(readWholeNumber(text));
}

// Decimal reading follows the locale's separator and accepts an exponent in either letter case
// with an optional sign. It also accepts a missing digit run on one side of the separator. It
// refuses group separators, infinity, out-of-range values and trailing blanks.
void TestAssessment::decimalReading_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("value");

    const QLocale c = QLocale::c();
    QTest::newRow("ru: comma") << russian << "40,5" << true << 40.5;
    QTest::newRow("ru: full stop") << russian << "40.5" << false << 0.0;
    QTest::newRow("ru: whole") << russian << "40" << true << 40.0;
    QTest::newRow("ru: leading blank") << russian << " 40" << true << 40.0;
    QTest::newRow("ru: trailing blank") << russian << "40 " << false << 0.0;
    QTest::newRow("ru: exponent") << russian << "4,05e1" << true << 40.5;
    QTest::newRow("ru: capital exponent, signed") << russian << "4050E-2" << true << 40.5;
    QTest::newRow("ru: no digits before the comma") << russian << ",5" << true << 0.5;
    QTest::newRow("ru: no digits after the comma") << russian << "5," << true << 5.0;
    QTest::newRow("ru: comma alone") << russian << "," << false << 0.0;
    QTest::newRow("ru: exponent without digits") << russian << "1e" << false << 0.0;
    QTest::newRow("ru: negative") << russian << "-20" << true << -20.0;
    // U+00A0 is the no-break space, the group separator of the Russian locale.
    QTest::newRow("ru: group separator") << russian << QStringLiteral("1\u00a0000") << false << 0.0;
    QTest::newRow("ru: empty") << russian << "" << false << 0.0;
    QTest::newRow("ru: infinity") << russian << "inf" << false << 0.0;
    QTest::newRow("ru: beyond double") << russian << "1e400" << false << 0.0;
    QTest::newRow("C: full stop") << c << "40.5" << true << 40.5;
    QTest::newRow("C: comma") << c << "40,5" << false << 0.0;
}

void TestAssessment::decimalReading()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    compareReading(readDecimalNumber(text, locale));
}

void TestAssessment::roundingHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Halves go to the even neighbour, so 70.5 gives 70 while 71.5 and 72.5 both give 72.
    QTest::newRow("70.5 down to even") << 70.5 << "70";
    QTest::newRow("71.5 up to even") << 71.5 << "72";
    QTest::newRow("72.5 down to even") << 72.5 << "72";
    QTest::newRow("65.1") << 65.1 << "65";
    QTest::newRow("74.9") << 74.9 << "75";
    QTest::newRow("-14.29") << -14.2857 << "-14";
    QTest::newRow("-16.67") << -16.667 << "-17";
    QTest::newRow("-2.5 to even") << -2.5 << "-2";
    // Rounding -0.5 or -0.4 yields a negative zero, which the text must still show as 0 without a
    // sign.
    QTest::newRow("-0.5 gives 0, not -0") << -0.5 << "0";
    QTest::newRow("-0.4 gives 0, not -0") << -0.4 << "0";
}

void TestAssessment::roundingHalvesToEven()
{
    QFETCH(double, value);
    QTEST(wholeNumberText(roundHalfEven(value)), "text");
}

void TestAssessment::membershipCurves_data()
{
    QTest::addColumn<double>("index");
    QTest::addColumn<Memberships>("memberships");

    // Each transition spans 0.08 of the index: 2.48 to 2.56, 3.05 to 3.13 and 3.45 to 3.53. The
    // curves are S-shaped, not straight. At 2.50 the index is 0.02 / 0.08 = 0.25 of the way
    // through, and the rising class gets 2 × 0.25² = 0.125 while the falling one keeps 0.875. At
    // the middle both get 0.5.
    QTest::newRow("2.00 below class 2") << 2.00 << Memberships { 1, 0, 0, 0 };
    QTest::newRow("2.48 first bound") << 2.48 << Memberships { 1, 0, 0, 0 };
    QTest::newRow("2.50") << 2.50 << Memberships { 0.875, 0.125, 0, 0 };
    QTest::newRow("2.52 middle") << 2.52 << Memberships { 0.5, 0.5, 0, 0 };
    QTest::newRow("2.54") << 2.54 << Memberships { 0.125, 0.875, 0, 0 };
    QTest::newRow("2.56 last bound") << 2.56 << Memberships { 0, 1, 0, 0 };
    QTest::newRow("2.80 class 2 alone") << 2.80 << Memberships { 0, 1, 0, 0 };
    QTest::newRow("3.05 first bound") << 3.05 << Memberships { 0, 1, 0, 0 };
    QTest::newRow("3.07") << 3.07 << Memberships { 0, 0.875, 0.125, 0 };
    QTest::newRow("3.09 middle") << 3.09 << Memberships { 0, 0.5, 0.5, 0 };
    QTest::newRow("3.13 last bound") << 3.13 << Memberships { 0, 0, 1, 0 };
    QTest::newRow("3.30 class 3 alone") << 3.30 << Memberships { 0, 0, 1, 0 };
    QTest::newRow("3.45 first bound") << 3.45 << Memberships { 0, 0, 1, 0 };
    QTest::newRow("3.47") << 3.47 << Memberships { 0, 0, 0.875, 0.125 };
    QTest::newRow("3.49 middle") << 3.49 << Memberships { 0, 0, 0.5, 0.5 };
    QTest::newRow("3.51") << 3.51 << Memberships { 0, 0, 0.125, 0.875 };
    QTest::newRow("3.53 last bound") << 3.53 << Memberships { 0, 0, 0, 1 };
    QTest::newRow("5.00 class 4 alone") << 5.00 << Memberships { 0, 0, 0, 1 };
}

void TestAssessment::membershipCurves()
{
    QFETCH(double, index);
    QFETCH(Memberships, memberships);
    compareMemberships(classMembership(index), memberships);
}

// Across every transition the curves are continuous, stay within 0..1, and the two
// classes that share a transition take all of the membership between them.
void TestAssessment::neighbouringMembershipsAddUpToOne()
{
    // Indexes 2.300 to 3.700 in steps of 0.001 cover all three transitions. Each index is computed
    // afresh from the integer step, so rounding error does not build up as it would by adding
    // 0.001 again and again.
    for (int step = 2300; step <= 3700; ++step) {
        const double index = step / 1000.0;
        const Memberships memberships = classMembership(index);
        double sum = 0;
        int nonZero = 0;
        for (std::size_t k = 0; k < memberships.size(); ++k) {
            QVERIFY2(memberships[k] >= 0 && memberships[k] <= 1, qPrintable(QString::number(index)));
            sum += memberships[k];
            if (memberships[k] > 0) {
                ++nonZero;
                // The second non-zero class must directly follow a non-zero one, so the two
                // sharing classes are adjacent. k - 1 is valid here because the first non-zero
                // class came at a lower index.
                if (nonZero == 2)
                    QVERIFY2(memberships[k - 1] > 0, qPrintable(QString::number(index)));
            }
        }
        QVERIFY2(nonZero <= 2, qPrintable(QString::number(index)));
        QVERIFY2(std::fabs(sum - 1) < 1e-12, qPrintable(QString::number(index)));

        // A shift of 1e-9 must move every membership by less than 1e-6, which catches any jump at
        // a bound.
        const Memberships nearby = classMembership(index + 1e-9);
        for (std::size_t k = 0; k < memberships.size(); ++k)
            QVERIFY2(std::fabs(nearby[k] - memberships[k]) < 1e-6, qPrintable(QString::number(index)));
    }
}

void TestAssessment::kerdoRatingOnItsBounds_data()
{
    QTest::addColumn<double>("kerdo");
    QTest::addColumn<QString>("rating");

    // Diastolic 70 and pulse 70: the bounds are -13 and 10.
    QTest::newRow("below the lower bound") << -13.000001 << "Ваготония";
    QTest::newRow("on the lower bound") << -13.0 << "Нормальный баланс";
    QTest::newRow("on the upper bound") << 10.0 << "Нормальный баланс";
    QTest::newRow("above the upper bound") << 10.000001 << "Симпатикотония";
}

void TestAssessment::kerdoRatingOnItsBounds()
{
    QFETCH(double, kerdo);
    QTEST(assessment::kerdoRating(kerdo, 70, 70), "rating");
}

void TestAssessment::markPattern_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Marks show at most three decimals with the locale's separator and drop trailing zeros, and
    // the separator with them. Values that round to zero, even tiny negatives, print as a plain 0.
    QTest::newRow("three decimals") << russian << 0.03125 << "0,031";
    QTest::newRow("rounded to three decimals") << russian << 0.96875 << "0,969";
    QTest::newRow("trailing zeros dropped") << russian << 0.5 << "0,5";
    QTest::newRow("one") << russian << 1.0 << "1";
    QTest::newRow("zero") << russian << 0.0 << "0";
    QTest::newRow("below the last decimal") << russian << 0.0004 << "0";
    QTest::newRow("tiny negative is no -0") << russian << -1e-17 << "0";
    QTest::newRow("C locale") << QLocale::c() << 0.6171875 << "0.617";
}

void TestAssessment::markPattern()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QTEST(markText(value, locale), "text");
}

void TestAssessment::splashSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("suppressed");

    // The switch is -ns or /ns in any letter case, matched as a whole argument after the program
    // name. The argument after --patient or --patients is taken as its value and skipped.
    // --patient=... carries its value itself, so the next argument is checked as usual.
    QTest::newRow("no arguments") << QStringList { "cardio_assess" } << false;
    QTest::newRow("-ns") << QStringList { "cardio_assess", "-ns" } << true;
    QTest::newRow("/ns") << QStringList { "cardio_assess", "/ns" } << true;
    QTest::newRow("/NS") << QStringList { "cardio_assess", "/NS" } << true;
    QTest::newRow("-Ns after another argument") << QStringList { "cardio_assess", "x", "-Ns" } << true;
    QTest::newRow("program name itself") << QStringList { "-ns" } << false;
    QTest::newRow("longer word") << QStringList { "cardio_assess", "-nsx" } << false;
    QTest::newRow("without a prefix") << QStringList { "cardio_assess", "ns" } << false;
    QTest::newRow("the value of --patient") << QStringList { "cardio_assess", "--patient", "/ns" } << false;
    QTest::newRow("the value of --patients") << QStringList { "cardio_assess", "--patients", "-NS" } << false;
    QTest::newRow("after the value of --patient") << QStringList { "cardio_assess", "--patient", "/ns", "-ns" } << true;
    QTest::newRow("before --patient and its value")
        << QStringList { "cardio_assess", "-ns", "--patient", "/ns" } << true;
    QTest::newRow("after --patient=") << QStringList { "cardio_assess", "--patient=ИБ-1", "/ns" } << true;
}

void TestAssessment::splashSwitch()
{
    QFETCH(QStringList, arguments);
    QTEST(splashSuppressed(arguments), "suppressed");
}

void TestAssessment::splashPictureBesideTheProgram()
{
    // The picture's path is the program's path with .bmp in place of its suffix, or with .bmp
    // appended when it has none.
    QCOMPARE(splashPicturePath(QStringLiteral("/opt/norvik/cardio_assess")),
        QStringLiteral("/opt/norvik/cardio_assess.bmp"));
    QCOMPARE(splashPicturePath(QStringLiteral("/opt/norvik/Norvik.exe")), QStringLiteral("/opt/norvik/Norvik.bmp"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication without windows; the moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestAssessment)
#include "test_cardio_assessment.moc"
