/*
 * Pins the numeric rules that calculators read and write by. NumberFromText reads a typed text
 * into a double, ToSingle narrows to float, SingleText and DoubleText write with seven and fifteen
 * significant digits in a locale, RoundToLong rounds into 32 bits or gives nothing, and TextEquals
 * compares texts exactly. Each rule is a data-driven pair of slots whose rows give an input and
 * its one expected result. The Russian locale member makes the separator a comma unless a row
 * names another locale.
 */
#include "shell/numeric_rules.h"
#include "test_support.h"

#include <QLocale>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

class TestNumericRules : public QObject
{
    Q_OBJECT

private slots:
    void numberFromText_data();
    void numberFromText();
    void numberFromTextBeyondDouble();
    void toSingle_data();
    void toSingle();
    void singleText_data();
    void singleText();
    void doubleText_data();
    void doubleText();
    void textFollowsLocaleSeparator();
    void roundToLong_data();
    void roundToLong();
    void textEquals_data();
    void textEquals();

private:
    const QLocale russian = test_support::russian();
};

// The rows bear out this reading rule. Blanks anywhere are dropped, and a comma or a point is the
// decimal separator. Reading stops at the first character that cannot continue the number, such as
// a second separator, a unit or a lone exponent letter. A text with no digit, a doubled sign, or a
// spelt-out NaN or infinity reads as 0.
void TestNumericRules::numberFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("not a number spelt out") << "NaN" << 0.0;
    QTest::newRow("infinity spelt out") << "inf" << 0.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("decimal comma") << "12,5" << 12.5;
    QTest::newRow("decimal comma below one") << "0,1" << 0.1;
    QTest::newRow("leading comma") << ",5" << 0.5;
    QTest::newRow("trailing comma") << "5," << 5.0;
    QTest::newRow("comma alone") << "," << 0.0;
    QTest::newRow("signed comma") << "-0,5" << -0.5;
    // Once one separator is taken, either kind ends the number, so "1,2.3" and "1.2,3" both read
    // 1.2.
    QTest::newRow("comma then point ends") << "1,2.3" << 1.2;
    QTest::newRow("point then comma ends") << "1.2,3" << 1.2;
    QTest::newRow("second comma ends") << "1,2,3" << 1.2;
    QTest::newRow("comma with exponent") << "1,5e2" << 150.0;
    // D or d works as an exponent letter like E: "2,5D-1" is 2.5 × 10^-1 = 0.25.
    QTest::newRow("comma with D exponent") << "2,5D-1" << 0.25;
    QTest::newRow("shown temperature with unit") << "37,5 C" << 37.5;
    QTest::newRow("inner blank") << "1 2" << 12.0;
    QTest::newRow("blanks everywhere") << "1 2 3" << 123.0;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("D exponent") << "2D2" << 200.0;
    QTest::newRow("unit after number") << "37.5 C" << 37.5;
    QTest::newRow("mass with unit") << "70кг" << 70.0;
    // An exponent with no digits is ignored and the mantissa stands, so "1e" and "1e+" both read
    // 1.
    QTest::newRow("exponent letter alone") << "1e" << 1.0;
    QTest::newRow("exponent sign alone") << "1e+" << 1.0;
    QTest::newRow("double sign") << "--1" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("signed fraction exponent") << "+.5e-1" << 0.05;
    QTest::newRow("tab and sign") << "\t-7" << -7.0;
    QTest::newRow("line feed inside") << "4\n2" << 42.0;
    QTest::newRow("lower-case d") << "1.5d2" << 150.0;
    QTest::newRow("exponent negative") << "25E-1" << 2.5;
    // A value too small for a double gives 0 rather than a fault; the large end is covered by
    // numberFromTextBeyondDouble.
    QTest::newRow("tiny underflows to zero") << "1e-400" << 0.0;
    // The 398 threes must still give the nearest double to one third, so the whole fraction is
    // taken into account, not a short prefix of it.
    QTest::newRow("four hundred digit fraction") << QStringLiteral("0.") + QString(398, u'3') << 1.0 / 3;
    QTest::newRow("negative zero reads as zero") << "-0" << 0.0;

    // Pasted texts: no-break spaces are blanks, invisible format characters are dropped.
    const struct {
        const char *name;
        QString character;
    } invisible[] = {
        { "no-break space", QStringLiteral("\u00A0") },
        { "figure space", QStringLiteral("\u2007") },
        { "narrow no-break space", QStringLiteral("\u202F") },
        { "byte-order mark", QStringLiteral("\uFEFF") },
        { "left-to-right mark", QStringLiteral("\u200E") },
        { "right-to-left mark", QStringLiteral("\u200F") },
        { "zero-width space", QStringLiteral("\u200B") },
        { "zero-width joiner", QStringLiteral("\u200D") },
        { "word joiner", QStringLiteral("\u2060") },
        { "Arabic letter mark", QStringLiteral("\u061C") },
        { "language tag beyond 16 bits", QString::fromUcs4(U"\U000E0001") },
    };
    // Each character is tried in three places: before the digits, inside a thousands group, and
    // after a fraction. Every case must read as if it were absent, so "1" + c + "500" gives 1500,
    // not 1. The language tag is a surrogate pair in QString, so both halves must go.
    for (const auto &[name, c] : invisible) {
        QTest::addRow("%s before", name) << c + QStringLiteral("70") << 70.0;
        QTest::addRow("%s between thousands", name) << QStringLiteral("1") + c + QStringLiteral("500") << 1500.0;
        QTest::addRow("%s after", name) << QStringLiteral("36.6") + c << 36.6;
    }
    // U+2212 counts as a minus in front of the number and in its exponent; after the digits it
    // ends the number like any other trailing text.
    QTest::newRow("minus sign") << QStringLiteral("\u22125") << -5.0;
    QTest::newRow("minus sign in the exponent") << QStringLiteral("1e\u22123") << 0.001;
    QTest::newRow("minus sign after the number") << QStringLiteral("5\u2212") << 5.0;
    // The ideographic space is not one of the blanks, so reading stops before any digit and the
    // text reads 0.
    QTest::newRow("other spaces keep their rule: ideographic space") << QStringLiteral("\u300070") << 0.0;
}

void TestNumericRules::numberFromText()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(NumberFromText(text), expected);
}

// Texts beyond the double range read as signed infinity, not as 0. A 1 followed by 399 zeros is
// 1e399 and also beyond, while a 1 followed by 299 zeros is exactly 1e299.
void TestNumericRules::numberFromTextBeyondDouble()
{
    QCOMPARE(NumberFromText(QStringLiteral("1e400")), std::numeric_limits<double>::infinity());
    QCOMPARE(NumberFromText(QStringLiteral("-1e400")), -std::numeric_limits<double>::infinity());
    QCOMPARE(NumberFromText(QStringLiteral("1") + QString(399, u'0')), std::numeric_limits<double>::infinity());
    QCOMPARE(NumberFromText(QStringLiteral("1") + QString(299, u'0')), 1e299);
}

// ToSingle rounds to the nearest float, with ties to even. 16777217 lies halfway between 16777216
// and 16777218 and goes to the even 16777216. Near 1e7 floats are 1 apart, so 9999999.5 is a tie
// that goes to 10000000.
void TestNumericRules::toSingle_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<float>("expected");

    QTest::newRow("exact") << 2100.0 << 2100.0f;
    // float(72.3) is 72.30000305…; times 30 in double this gives 2169.00009…, less than half a
    // float step (about 0.000244 there) above 2169, so it narrows to exactly 2169.
    QTest::newRow("72.3 times 30") << double(float(72.3)) * 30 << 2169.0f;
    QTest::newRow("tie to even up") << 9999999.5 << 10000000.0f;
    QTest::newRow("tie to even down") << 16777217.0 << 16777216.0f;
    QTest::newRow("just below one") << 0.99999996 << 0.99999994f;
    QTest::newRow("largest single") << double(FLT_MAX) << FLT_MAX;
    // Floats near FLT_MAX are 2^104 apart, so FLT_MAX + 2^102 is under half a step above it and
    // still rounds down. 1e39 is far enough above to give infinity.
    QTest::newRow("rounds down to largest") << double(FLT_MAX) + std::ldexp(1.0, 102) << FLT_MAX;
    QTest::newRow("overflows") << 1e39 << std::numeric_limits<float>::infinity();
    QTest::newRow("overflows negative") << -1e39 << -std::numeric_limits<float>::infinity();
    QTest::newRow("tiny becomes zero") << 1e-50 << 0.0f;
}

void TestNumericRules::toSingle()
{
    QFETCH(double, value);
    QFETCH(float, expected);
    QCOMPARE(ToSingle(value), expected);
}

// SingleText writes at most seven significant digits, with halves away from zero. It stays
// positional for exponents from -4 to 6; otherwise it writes a mantissa, E, a sign and a two-digit
// exponent. The value is narrowed to float first, so 0.99999996 becomes 0.99999994 and writes
// "0,9999999" instead of carrying to 1. Likewise 9999999.5 becomes 10000000 and writes "1E+07".
void TestNumericRules::singleText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 2100.0 << "2100";
    QTest::newRow("negative") << -150.0 << "-150";
    QTest::newRow("half") << 0.5 << "0,5";
    QTest::newRow("one third") << 1.0 / 3 << "0,3333333";
    QTest::newRow("two thirds") << 2.0 / 3 << "0,6666667";
    QTest::newRow("seven digits") << 1234567.8 << "1234568";
    QTest::newRow("ten million") << 10000000.0 << "1E+07";
    QTest::newRow("exponent boundary positional") << 0.0001 << "0,0001";
    QTest::newRow("exponent boundary exponent") << 0.00001 << "1E-05";
    QTest::newRow("carry into eighth digit") << 9999999.5 << "1E+07";
    QTest::newRow("largest seven digit") << 9999999.0 << "9999999";
    QTest::newRow("carry in fraction") << 0.99999996 << "0,9999999";
    QTest::newRow("single of 72.3 times 0.6") << double(float(72.3)) * 0.6 << "43,38";
    QTest::newRow("tie away from zero") << 1234568.5 << "1234569";
    QTest::newRow("negative tie away from zero") << -1234568.5 << "-1234569";
    // Negative zero is written without its sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("exponent with fraction") << 1.5e12 << "1,5E+12";
    QTest::newRow("largest single") << double(FLT_MAX) << "3,402823E+38";
    QTest::newRow("smallest normal single") << double(FLT_MIN) << "1,175494E-38";
    QTest::newRow("negative exponent form") << -0.000012345 << "-1,2345E-05";
}

void TestNumericRules::singleText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(SingleText(value, russian), expected);
}

// DoubleText is the fifteen-digit counterpart. The float error that SingleText hides in "43,38"
// shows at this width, while 2169 × 0.6 computed in double writes "1301,4". Exponents keep at
// least two digits and grow to three, as in "1E-100" and "E-324".
void TestNumericRules::doubleText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two thirds") << 2.0 / 3 << "0,666666666666667";
    QTest::newRow("exponent boundary") << 0.00001 << "1E-05";
    QTest::newRow("positional boundary") << 0.0001 << "0,0001";
    QTest::newRow("single 72.3 times double 0.6") << double(float(72.3)) * 0.6 << "43,3800018310547";
    QTest::newRow("stored 2169 times 0.6") << 2169 * 0.6 << "1301,4";
    QTest::newRow("fifteen digits") << 999999999999999.0 << "999999999999999";
    QTest::newRow("1E+15") << 1e15 << "1E+15";
    // 999999999999999.9 carries to 10^15 at fifteen digits, and 10^15 is already written in
    // exponent form.
    QTest::newRow("carry at fifteen digits") << 999999999999999.9 << "1E+15";
    QTest::newRow("huge") << 1.7976931348623157e308 << "1,79769313486232E+308";
    QTest::newRow("tiny") << 4.9406564584124654e-324 << "4,94065645841247E-324";
    QTest::newRow("three digit exponent negative") << 1e-100 << "1E-100";
    QTest::newRow("negative") << -2.5 << "-2,5";
}

void TestNumericRules::doubleText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(DoubleText(value, russian), expected);
}

// Only the decimal separator follows the locale passed in: the English texts differ from the
// Russian ones only by point against comma.
void TestNumericRules::textFollowsLocaleSeparator()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(SingleText(12.5, english), QStringLiteral("12.5"));
    QCOMPARE(DoubleText(1.5e-7, english), QStringLiteral("1.5E-07"));
    QCOMPARE(SingleText(12.5, russian), QStringLiteral("12,5"));
}

// RoundToLong gives nothing when the rounded value falls outside the signed 32-bit range or is not
// a number. Inside the range halves go to the even integer, so 0.5 gives 0, while 1.5 and 2.5 both
// give 2.
void TestNumericRules::roundToLong_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("expected");

    QTest::newRow("half to zero") << 0.5 << true << 0;
    QTest::newRow("one and a half") << 1.5 << true << 2;
    QTest::newRow("two and a half") << 2.5 << true << 2;
    QTest::newRow("three and a half") << 3.5 << true << 4;
    QTest::newRow("minus one and a half") << -1.5 << true << -2;
    QTest::newRow("minus two and a half") << -2.5 << true << -2;
    QTest::newRow("just above half") << 0.5000000001 << true << 1;
    QTest::newRow("largest long") << 2147483647.0 << true << 2147483647;
    QTest::newRow("rounds to largest long") << 2147483647.4 << true << 2147483647;
    QTest::newRow("smallest long") << -2147483648.0 << true << int(-2147483647 - 1);
    // 2147483647.5 is a tie whose even neighbour is 2147483648, one past the largest value, so it
    // does not fit. 2147483647.4 rounds down and fits.
    QTest::newRow("one past largest") << 2147483647.5 << false << 0;
    QTest::newRow("one past smallest") << -2147483649.0 << false << 0;
    QTest::newRow("huge") << 1e300 << false << 0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << 0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void TestNumericRules::roundToLong()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, expected);
    const auto rounded = RoundToLong(value);
    QCOMPARE(rounded.has_value(), fits);
    if (fits)
        QCOMPARE(*rounded, expected);
}

// TextEquals is exact: a trailing blank or a different letter case makes two texts differ, and two
// empty texts are equal.
void TestNumericRules::textEquals_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("identical") << "нет ВЛ"
                               << "нет ВЛ" << true;
    QTest::newRow("trailing blank") << "нет ВЛ"
                                    << "нет ВЛ " << false;
    QTest::newRow("case") << "нет ВЛ"
                          << "Нет ВЛ" << false;
    QTest::newRow("both empty") << ""
                                << "" << true;
}

void TestNumericRules::textEquals()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(TextEquals(a, b), equal);
}

// Nothing here makes widgets, so a main without a full GUI application is enough.
QTEST_GUILESS_MAIN(TestNumericRules)
#include "test_numeric_rules.moc"
