/*
 * Tests guarded, which runs a computation and turns any numeric fault raised by a Calc step into
 * an outcome that carries the empty outputs it was given and the computation-error warning box.
 * faults runs one failing Calc call per row inside a computation that would otherwise write
 * "written". ordinaryValuesPass checks that the same calls pass finite values through.
 * guardedOutcome checks two things: a stop with its own message keeps what was written, and a
 * fault replaces every output.
 */
#include "shell/calc.h"
#include "shell/outcome.h"
#include "test_support.h"

#include <QTest>

#include <cfloat>
#include <functional>

// Every value a computation cannot show must stop it with the computation-error box and
// empty its outputs; ordinary values pass through unchanged.
class TestGuardedCalc : public QObject
{
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
    void ordinaryValuesPass();
    void guardedOutcome_data();
    void guardedOutcome();

private:
    // A Russian locale, so written numbers use a decimal comma, as in "0,5" below.
    const Calc calc { test_support::russian() };
};

using Step = std::function<void(const Calc &)>;
// Registered so that a lambda can travel through the QTest data table as a column.
Q_DECLARE_METATYPE(Step)

void TestGuardedCalc::faults_data()
{
    QTest::addColumn<Step>("step");

    QTest::newRow("typed number beyond double") << Step([](const Calc &c) { c.number(QStringLiteral("1e999")); });
    QTest::newRow("single overflow") << Step([](const Calc &c) { c.single(double(FLT_MAX) * 2); });
    QTest::newRow("division by zero") << Step([](const Calc &c) { c.quotient(1, 0); });
    QTest::newRow("zero by zero") << Step([](const Calc &c) { c.quotient(0, 0); });
    QTest::newRow("quotient overflow") << Step([](const Calc &c) { c.quotient(1e300, 1e-300); });
    QTest::newRow("round beyond 32 bits") << Step([](const Calc &c) { c.roundToLong(3e9); });
    QTest::newRow("double text of infinity") << Step([](const Calc &c) { c.doubleText(1e308 * 10); });
    QTest::newRow("single text beyond single") << Step([](const Calc &c) { c.singleText(1e39); });
    // 1e308 * 10 overflows to infinity at run time, and finite must fault on it.
    QTest::newRow("double step overflows") << Step([](const Calc &c) { c.finite(1e308 * 10); });
}

void TestGuardedCalc::faults()
{
    QFETCH(Step, step);
    // The first argument is what guarded leaves in the outputs on a fault. An empty but present
    // string tells it apart both from the lambda's "written" and from nullopt.
    const desktop::Outcome<std::optional<QString>> outcome = guarded(std::optional<QString>(QString()), [&] {
        step(calc);
        return desktop::Outcome<std::optional<QString>> { QStringLiteral("written"), std::nullopt };
    });
    QCOMPARE(outcome.outputs, std::optional<QString>(QString()));
    QVERIFY(outcome.message);
    QCOMPARE(outcome.message->title, QStringLiteral("Ошибка вычисления"));
    QCOMPARE(outcome.message->text, QStringLiteral("Результат не может быть вычислен: проверьте введённые значения."));
    QCOMPARE(outcome.message->icon, desktop::Message::Icon::Warning);
}

void TestGuardedCalc::ordinaryValuesPass()
{
    QCOMPARE(calc.number(QStringLiteral("70")), 70.0);
    QCOMPARE(calc.single(72.3), 72.3f);
    QCOMPARE(calc.quotient(1, 4), 0.25);
    // -2.5 rounds to -2: halves go to the even neighbour, not away from zero.
    QCOMPARE(calc.roundToLong(-2.5), -2);
    QCOMPARE(calc.singleText(0.5), QStringLiteral("0,5"));
    QCOMPARE(calc.doubleText(1e-5), QStringLiteral("1E-05"));
}

namespace
{

// Two named outputs of a computation that writes the first and may stop before the second.
struct TwoOutputs {
    std::optional<QString> first;
    std::optional<QString> second;
};

} // namespace

void TestGuardedCalc::guardedOutcome_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("stopsEarly");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("message");

    // A step that does nothing, so the computed and stopped rows differ only in stopsEarly.
    const Step none = [](const Calc &) {};
    const Step fault = [](const Calc &c) { c.quotient(1, 0); };
    QTest::newRow("computed") << none << false << QStringList { "first=1", "second=2" } << QString();
    QTest::newRow("stopped with a message leaves the rest alone")
        << none << true << QStringList { "first=1" } << test_support::missingChoiceLine("Выберите!");
    // A fault also empties what a stop would have left alone, and shows its own box.
    QTest::newRow("fault empties every output")
        << fault << false << QStringList { "first=", "second=" } << test_support::computationFaultLine();
}

void TestGuardedCalc::guardedOutcome()
{
    QFETCH(Step, step);
    QFETCH(bool, stopsEarly);
    QFETCH(QStringList, written);
    QFETCH(QString, message);

    // On a fault, guarded puts in this pair of empty strings. The stop row shows that a
    // computation's own outcome passes through untouched, with second still unset.
    const desktop::Outcome<TwoOutputs> outcome
        = guarded(TwoOutputs { QString(), QString() }, [&]() -> desktop::Outcome<TwoOutputs> {
              TwoOutputs out;
              out.first = QStringLiteral("1");
              if (stopsEarly)
                  return { out, missingChoiceMessage(QStringLiteral("Выберите!")) };
              step(calc);
              out.second = QStringLiteral("2");
              return { out, std::nullopt };
          });
    // Going by the rows, an unset output adds no line: a stop gives only "first=1", while a
    // fault's empty strings give "first=" and "second=".
    QCOMPARE(test_support::Written()("first", outcome.outputs.first)("second", outcome.outputs.second).lines, written);
    QCOMPARE(test_support::messageLine(outcome.message), message);
    // Both boxes are warnings: the missing-choice box as well as the fault box.
    if (outcome.message)
        QCOMPARE(outcome.message->icon, desktop::Message::Icon::Warning);
}

QTEST_GUILESS_MAIN(TestGuardedCalc)
#include "test_guarded_calc.moc"
