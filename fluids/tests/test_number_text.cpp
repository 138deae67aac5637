/*
 * Data-driven Qt tests for the text handling of numbers: reading a number from typed or pasted
 * text, telling whether text starts with a number at all, formatting a value by one of four
 * patterns in a given locale, rounding to hundredths, and filtering single typed keys. Each check
 * is a pair of slots: the _data slot fills one row per case, and the test slot fetches the row and
 * compares one call's result with the expected value. Rows are grouped by the rule they pin down,
 * such as where a number ends, out-of-range values, pasted invisible characters, and how halves
 * round.
 */
#include "fluids/number_key.h"
#include "fluids/number_text.h"

#include "fluids_test_support.h"

#include <QTest>

#include <limits>

using namespace fluids;

// Registers NumberPattern with the meta-type system so it can be a QTest column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(NumberPattern)

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void startsWithNumber_data();
    void startsWithNumber();
    void formatNumber_data();
    void formatNumber();
    void formatNumberUsesTheLocaleSeparator();
    void roundToHundredths_data();
    void roundToHundredths();
    void filterNumberKey_data();
    void filterNumberKey();
};

// The rows trace how reading proceeds. The number stops at the first character that cannot extend
// it, so "12.5.3" gives 12.5. Text with no number in front gives 0.
void TestNumberText::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole") << "70" << 70.0;
    QTest::newRow("decimal") << "7.5" << 7.5;
    QTest::newRow("second full stop ends the number") << "12.5.3" << 12.5;
    QTest::newRow("leading blanks") << "  \t42" << 42.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("minus sign") << "-3.25" << -3.25;
    QTest::newRow("exponent") << "1.5e3" << 1500.0;
    QTest::newRow("negative exponent") << "25E-1" << 2.5;
    // An exponent letter with no digits after it is left unread rather than failing the read, so
    // "12e" and "12e+x" both give 12.
    QTest::newRow("exponent without digits is not read") << "12e" << 12.0;
    QTest::newRow("exponent sign without digits") << "12e+x" << 12.0;
    QTest::newRow("trailing text ignored") << "90 g/l" << 90.0;
    // Only the full stop is a decimal point here, so the read stops at the comma and "7,5" gives
    // 7.
    QTest::newRow("comma is not a decimal point") << "7,5" << 7.0;
    QTest::newRow("starts with a full stop") << ".5" << 0.5;
    QTest::newRow("ends with a full stop") << "5." << 5.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("lone full stop") << "." << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    // A sign must be followed directly by a digit or a point, so "- 5" reads no number and gives
    // 0.
    QTest::newRow("blank between sign and digits") << "- 5" << 0.0;
    // Values too small for a double come back as 0, and values too large come back as signed
    // infinity; neither case is reported as an error.
    QTest::newRow("below the double range") << "1e-999" << 0.0;
    QTest::newRow("beyond the double range") << "1e999" << std::numeric_limits<double>::infinity();
    QTest::newRow("negative beyond the double range") << "-1e999" << -std::numeric_limits<double>::infinity();
    QTest::newRow("beyond every floating type") << "1e99999" << std::numeric_limits<double>::infinity();
    QTest::newRow("below every floating type") << "1e-99999" << 0.0;
    // Out of range is told apart by the order of the first significant digit, not the exponent's sign.
    QTest::newRow("large mantissa, negative exponent") << "2000000000e-1" << 200000000.0;
    // "2" followed by 320 zeros is 2e320; e-10 brings it to 2e310, still above the double maximum
    // of about 1.8e308, so the result is infinity despite the negative exponent.
    QTest::newRow("beyond with a negative exponent")
        << ("2" + QString(320, u'0') + "e-10") << std::numeric_limits<double>::infinity();
    // "0." followed by 340 zeros and "1" is 1e-341; e10 brings it to 1e-331, still below the
    // smallest subnormal of about 4.9e-324, so the result is 0.
    QTest::newRow("below with a positive exponent") << ("0." + QString(340, u'0') + "1e10") << 0.0;
    // The exponent's digits overflow every integer type, yet the result still saturates to
    // infinity or 0 instead of wrapping around.
    QTest::newRow("exponent longer than any integer")
        << "1e99999999999999999999999" << std::numeric_limits<double>::infinity();
    QTest::newRow("negative exponent longer than any integer") << "1e-99999999999999999999999" << 0.0;

    // Pasted texts: no-break spaces are white space as the blank is (and end a number as
    // it does), invisible format characters are dropped.
    const struct {
        const char *name;
        QString character;
        double inside; // the value of "1", the character, "500"
    } invisible[] = {
        { "no-break space", QStringLiteral("\u00A0"), 1.0 },
        { "figure space", QStringLiteral("\u2007"), 1.0 },
        { "narrow no-break space", QStringLiteral("\u202F"), 1.0 },
        { "byte-order mark", QStringLiteral("\uFEFF"), 1500.0 },
        { "left-to-right mark", QStringLiteral("\u200E"), 1500.0 },
        { "right-to-left mark", QStringLiteral("\u200F"), 1500.0 },
        { "zero-width space", QStringLiteral("\u200B"), 1500.0 },
        { "zero-width joiner", QStringLiteral("\u200D"), 1500.0 },
        { "word joiner", QStringLiteral("\u2060"), 1500.0 },
        { "Arabic letter mark", QStringLiteral("\u061C"), 1500.0 },
        { "language tag beyond 16 bits", QString::fromUcs4(U"\U000E0001"), 1500.0 },
    };
    // Each character yields three rows. Spaces give 1 in the "inside" row, because they end the
    // number after "1". Dropped characters give 1500, because "1" and "500" join.
    for (const auto &[name, c, inside] : invisible) {
        QTest::addRow("%s before", name) << c + QStringLiteral("70") << 70.0;
        QTest::addRow("%s inside", name) << QStringLiteral("1") + c + QStringLiteral("500") << inside;
        QTest::addRow("%s after", name) << QStringLiteral("36.6") + c << 36.6;
    }
    // An ordinary blank inside the digits ends the number just as the no-break spaces do.
    QTest::newRow("blank inside ends the number too") << "1 500" << 1.0;
    // U+2212 counts as a sign both before the mantissa and inside the exponent; after the number
    // it is only trailing text.
    QTest::newRow("minus sign") << QStringLiteral("\u22125") << -5.0;
    QTest::newRow("minus sign in the exponent") << QStringLiteral("1e\u22123") << 0.001;
    QTest::newRow("minus sign after the number") << QStringLiteral("5\u2212") << 5.0;
    // The ideographic space is not taken as leading white space, so nothing is read and the result
    // is 0.
    QTest::newRow("other spaces keep their rule: ideographic space") << QStringLiteral("\u300070") << 0.0;
}

void TestNumberText::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ReadNumber(text), expected);
}

// Tells a number read as 0 from a text read as 0 for want of a number.
void TestNumberText::startsWithNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("starts");

    QTest::newRow("digits") << "70" << true;
    QTest::newRow("zero") << "0" << true;
    // Blanks, one sign and one point may come before the first digit. A second point, as in "..5",
    // means no number.
    QTest::newRow("blanks, sign, point first") << " \t-.5 kg" << true;
    QTest::newRow("trailing point") << "5." << true;
    QTest::newRow("exponent") << "1e308" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("point alone") << "." << false;
    QTest::newRow("sign alone") << "+" << false;
    QTest::newRow("two points") << "..5" << false;
    // A leading comma does not start a number, which matches ReadNumber reading "7,5" as 7.
    QTest::newRow("regional comma") << ",5" << false;
}

void TestNumberText::startsWithNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, starts);
    // The qualification is needed because the slot of the same name would otherwise hide the free
    // function during lookup.
    QCOMPARE(::startsWithNumber(text), starts);
}

void TestNumberText::formatNumber_data()
{
    QTest::addColumn<NumberPattern>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Rounds half away from zero to a whole number and shows an empty text whenever the rounded
    // result is zero, for either sign.
    const auto empty = NumberPattern::WholeOrEmpty;
    QTest::newRow("## whole") << empty << 4900.0 << "4900";
    QTest::newRow("## rounds down") << empty << 1070.25 << "1070";
    QTest::newRow("## rounds up") << empty << 611.57 << "612";
    QTest::newRow("## half away from zero") << empty << 2.5 << "3";
    QTest::newRow("## negative half away from zero") << empty << -2.5 << "-3";
    QTest::newRow("## negative") << empty << -245.3 << "-245";
    QTest::newRow("## zero is empty") << empty << 0.0 << "";
    QTest::newRow("## below a half is empty") << empty << 0.49 << "";
    QTest::newRow("## negative below a half is empty") << empty << -0.49 << "";
    // This is the largest double below 0.5. Adding 0.5 to it in double arithmetic gives exactly
    // 1.0, yet the row expects it to stay empty.
    QTest::newRow("## just below a half on the exact value") << empty << 0.49999999999999994 << "";
    // Large values are written out in full, with no exponent and no group separators.
    QTest::newRow("## large value in full") << empty << 1e20 << "100000000000000000000";

    const auto whole = NumberPattern::Whole;
    QTest::newRow("#0 zero") << whole << 0.0 << "0";
    // -0.2 rounds to zero and is shown as "0", with no minus sign.
    QTest::newRow("#0 small negative") << whole << -0.2 << "0";
    QTest::newRow("#0 whole") << whole << 3920.0 << "3920";
    QTest::newRow("#0 half") << whole << 0.5 << "1";

    const auto one = NumberPattern::OneDecimal;
    QTest::newRow("#0.0 zero") << one << 0.0 << "0,0";
    QTest::newRow("#0.0 whole") << one << 900.0 << "900,0";
    QTest::newRow("#0.0 rounds") << one << 2.518 << "2,5";
    // 0.25 is exact in binary, so the half rounds away from zero to 0,3. A tiny negative value
    // becomes an unsigned "0,0".
    QTest::newRow("#0.0 exact half") << one << 0.25 << "0,3";
    QTest::newRow("#0.0 negative exact half") << one << -0.25 << "-0,3";
    QTest::newRow("#0.0 tiny negative") << one << -0.01 << "0,0";
    QTest::newRow("#0.0 carries") << one << 9.96 << "10,0";

    // At least one decimal is always shown, and a second only when it is not zero: 2.1 gives "2,1"
    // and 2.15 gives "2,15".
    const auto two = NumberPattern::UpToTwoDecimals;
    QTest::newRow("#0.0# one decimal") << two << 2.1 << "2,1";
    QTest::newRow("#0.0# two decimals") << two << 2.15 << "2,15";
    QTest::newRow("#0.0# whole keeps one decimal") << two << 42.0 << "42,0";
    QTest::newRow("#0.0# zero") << two << 0.0 << "0,0";
    // 2.675 is stored as slightly less than 2.675, so it rounds down to 2,67. 0.125 is exact, so
    // it rounds up to 0,13.
    QTest::newRow("#0.0# stored below the half") << two << 2.675 << "2,67";
    QTest::newRow("#0.0# exact half away from zero") << two << 0.125 << "0,13";
    QTest::newRow("#0.0# negative exact half") << two << -0.125 << "-0,13";
    QTest::newRow("#0.0# eleven point two") << two << 11.2 << "11,2";
    QTest::newRow("#0.0# rounds to whole") << two << 85.999 << "86,0";
    // 85.5272727 rounds to 85.53, and the locale's comma takes the place of the point.
    QTest::newRow("#0.0# haemoglobin") << two << 85.5272727 << "85,53";
}

void TestNumberText::formatNumber()
{
    QFETCH(NumberPattern, pattern);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // The locale decides the decimal separator; the russian locale from the test support gives the
    // comma these rows expect.
    QCOMPARE(FormatNumber(pattern, value, russian), expected);
}

void TestNumberText::formatNumberUsesTheLocaleSeparator()
{
    // The C locale gives a point, and 1234567 is written with no grouping separators.
    QCOMPARE(FormatNumber(NumberPattern::UpToTwoDecimals, 2.15, QLocale::c()), QStringLiteral("2.15"));
    QCOMPARE(FormatNumber(NumberPattern::WholeOrEmpty, 1234567.0, QLocale::c()), QStringLiteral("1234567"));
}

void TestNumberText::roundToHundredths_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole stays") << 120.0 << 120.0;
    QTest::newRow("just above a whole") << 120.0000001 << 120.0;
    // Values within a tiny fraction of a whole number land on it: 79.9999999 becomes 80 and
    // 120.0000001 becomes 120.
    QTest::newRow("just below a whole") << 79.9999999 << 80.0;
    QTest::newRow("fraction") << 101.23456 << 101.23;
    QTest::newRow("half away from zero") << 0.125 << 0.13;
    QTest::newRow("negative") << -3.14159 << -3.14;
}

void TestNumberText::roundToHundredths()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(::roundToHundredths(value), expected);
}

// Digits and the full stop pass through unchanged. The comma, U+201A, Ю and ю are turned into a
// full stop. Backspace passes through. Every other key is dropped, including the minus sign, e and
// non-ASCII digits, even though ReadNumber reads signs and exponents.
void TestNumberText::filterNumberKey_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QString>("inserted"); // empty: the key is dropped

    QTest::newRow("digit") << QChar(u'7') << "7";
    QTest::newRow("zero") << QChar(u'0') << "0";
    QTest::newRow("full stop") << QChar(u'.') << ".";
    QTest::newRow("comma") << QChar(u',') << ".";
    QTest::newRow("low single quotation mark") << QChar(u'\u201A') << ".";
    QTest::newRow("capital yu") << QChar(u'Ю') << ".";
    QTest::newRow("small yu") << QChar(u'ю') << ".";
    QTest::newRow("backspace") << QChar(u'\b') << "\b";
    QTest::newRow("latin letter") << QChar(u'a') << "";
    QTest::newRow("cyrillic letter") << QChar(u'б') << "";
    QTest::newRow("minus") << QChar(u'-') << "";
    QTest::newRow("exponent letter") << QChar(u'e') << "";
    QTest::newRow("blank") << QChar(u' ') << "";
    QTest::newRow("arabic-indic digit") << QChar(u'\u0663') << "";
}

void TestNumberText::filterNumberKey()
{
    QFETCH(QChar, typed);
    QFETCH(QString, inserted);
    const std::optional<QChar> result = FilterNumberKey(typed);
    // A dropped key comes back as nullopt and is compared as an empty string, which is what the
    // inserted column holds for dropped keys.
    QCOMPARE(result ? QString(*result) : QString(), inserted);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
