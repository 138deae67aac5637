#include "dosing/dopamine_calculator.h"
#include "update_texts.h"

#include <QLocale>
#include <QTest>

using DopamineCalculator::Column;

Q_DECLARE_METATYPE(DopamineCalculator::Column)

namespace
{

const QString milligramsMode = QStringLiteral("Расчет к-ва мг.");
const QString millilitresMode = QStringLiteral("Расчет к-ва мл.");
const QString percentMode = QStringLiteral("Расчет концентрации (%)");

FormTexts textsOf(const QStringList &fields, const QStringList &values)
{
    FormTexts texts;
    for (int i = 0; i < fields.size(); ++i)
        texts.insert(fields.at(i), values.value(i));
    return texts;
}

} // namespace

class TestDopamineCalculator : public QObject
{
    Q_OBJECT

private slots:
    void compute_data();
    void compute();
    void reset_data();
    void reset();
    void concentrationCaptions_data();
    void concentrationCaptions();
};

void TestDopamineCalculator::compute_data()
{
    QTest::addColumn<Column>("column");
    // In the order of inputFields(column): the text boxes, then the mode list.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("message");

    const QStringList rateEmptied { "Label8=", "Label9=", "Label10=" };

    // Rate: D mcg/kg/min, Q mg, S ml, W kg.
    QTest::newRow("rate for 5 mcg/kg/min, 200 mg in 50 ml, 80 kg")
        << Column::InfusionRate << QStringList { "5", "200", "50", "80" }
        << QStringList { "Label8=6", "Label9=2", "Label10=144" } << QString();
    QTest::newRow("rate with fractions: the daily volume comes from the single rate")
        << Column::InfusionRate << QStringList { "3", "200", "50", "70" }
        << QStringList { "Label8=3,15", "Label9=1,05", "Label10=75,60001" } << QString();
    QTest::newRow("rate: an empty dose does nothing")
        << Column::InfusionRate << QStringList { "", "200", "50", "80" } << QStringList {} << QString();
    QTest::newRow("rate: an empty mass does nothing")
        << Column::InfusionRate << QStringList { "5", "200", "50", "" } << QStringList {} << QString();
    QTest::newRow("rate: blanks are not empty and read as 0")
        << Column::InfusionRate << QStringList { " ", "200", "50", "80" }
        << QStringList { "Label8=0", "Label9=0", "Label10=0" } << QString();
    QTest::newRow("rate: 0 mg cannot be divided by")
        << Column::InfusionRate << QStringList { "5", "0", "50", "80" } << rateEmptied << cannotCompute;
    QTest::newRow("rate: unreadable milligrams read as 0")
        << Column::InfusionRate << QStringList { "5", "мг", "50", "80" } << rateEmptied << cannotCompute;
    QTest::newRow("rate beyond single range")
        << Column::InfusionRate << QStringList { "1e30", "1e-30", "50", "80" } << rateEmptied << cannotCompute;

    // Dose: R ml/h, Q mg, S ml, W kg.
    QTest::newRow("dose at 6 ml/h, 200 mg in 50 ml, 80 kg")
        << Column::ReceivedDose << QStringList { "6", "200", "50", "80" } << QStringList { "Label16=5" } << QString();
    QTest::newRow("dose with a fraction") << Column::ReceivedDose << QStringList { "7", "200", "50", "80" }
                                          << QStringList { "Label16=5,833333" } << QString();
    QTest::newRow("dose: an empty rate does nothing")
        << Column::ReceivedDose << QStringList { "", "200", "50", "80" } << QStringList {} << QString();
    QTest::newRow("dose: an empty volume does nothing")
        << Column::ReceivedDose << QStringList { "6", "200", "", "80" } << QStringList {} << QString();
    QTest::newRow("dose: 0 kg cannot be divided by")
        << Column::ReceivedDose << QStringList { "6", "200", "50", "0" } << QStringList { "Label16=" } << cannotCompute;
    QTest::newRow("dose: 0 ml cannot be divided by")
        << Column::ReceivedDose << QStringList { "6", "200", " ", "80" } << QStringList { "Label16=" } << cannotCompute;

    // Concentration: x, y, mode.
    QTest::newRow("milligrams in 50 ml at 4 %") << Column::Concentration << QStringList { "50", "4", milligramsMode }
                                                << QStringList { "Label20=2000" } << QString();
    QTest::newRow("millilitres for 200 mg at 4 %")
        << Column::Concentration << QStringList { "200", "4", millilitresMode } << QStringList { "Label20=5" }
        << QString();
    QTest::newRow("per cent of 200 mg in 50 ml") << Column::Concentration << QStringList { "200", "50", percentMode }
                                                 << QStringList { "Label20=0,4" } << QString();
    QTest::newRow("milligrams with no per cent is 0")
        << Column::Concentration << QStringList { "50", "0", milligramsMode } << QStringList { "Label20=0" }
        << QString();
    QTest::newRow("millilitres at 0 % cannot be divided by")
        << Column::Concentration << QStringList { "200", "0", millilitresMode } << QStringList { "Label20=" }
        << cannotCompute;
    QTest::newRow("per cent in 0 ml cannot be divided by")
        << Column::Concentration << QStringList { "200", "abc", percentMode } << QStringList { "Label20=" }
        << cannotCompute;
    QTest::newRow("concentration: an empty field does nothing")
        << Column::Concentration << QStringList { "200", "", percentMode } << QStringList {} << QString();
    QTest::newRow("concentration before a mode was chosen")
        << Column::Concentration << QStringList { "200", "50", "" } << QStringList {} << QString();
    QTest::newRow("concentration with a typed text that is no mode")
        << Column::Concentration << QStringList { "200", "50", "Расчет к-ва мл" } << QStringList {} << QString();
}

void TestDopamineCalculator::compute()
{
    QFETCH(Column, column);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, written);
    QFETCH(QString, message);

    const FormTexts texts = textsOf(DopamineCalculator::inputFields(column), inputs);
    const FormUpdate update = DopamineCalculator::compute(column, texts, QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(writtenTexts(update), written);
    QCOMPARE(shownMessage(update), message);
}

void TestDopamineCalculator::reset_data()
{
    QTest::addColumn<Column>("column");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("rate column") << Column::InfusionRate
                                 << QStringList {
                                        "Text1=", "Text2=", "Text3=", "Text4=", "Label8=", "Label9=", "Label10="
                                    };
    QTest::newRow("dose column") << Column::ReceivedDose
                                 << QStringList { "Text5=", "Text6=", "Text7=", "Text8=", "Label16=" };
    // The mode and its captions stay.
    QTest::newRow("concentration column") << Column::Concentration << QStringList { "Text9=", "Text10=", "Label20=" };
}

void TestDopamineCalculator::reset()
{
    QFETCH(Column, column);
    QFETCH(QStringList, written);
    QCOMPARE(writtenTexts(DopamineCalculator::reset(column)), written);
}

void TestDopamineCalculator::concentrationCaptions_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("milligrams") << milligramsMode
                                << QStringList { "Label17=милилитры", "Label18=проценты", "Label19=милиграммы" };
    QTest::newRow("millilitres") << millilitresMode
                                 << QStringList { "Label17=милиграммы", "Label18=проценты", "Label19=милилитры" };
    QTest::newRow("per cent") << percentMode
                              << QStringList { "Label17=милиграммы", "Label18=милилитры", "Label19=концентрация (%)" };
    QTest::newRow("a typed text that is no mode") << QStringLiteral("расчет к-ва мг.") << QStringList {};
}

void TestDopamineCalculator::concentrationCaptions()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, written);
    QCOMPARE(writtenTexts(DopamineCalculator::concentrationCaptions(mode)), written);
}

QTEST_GUILESS_MAIN(TestDopamineCalculator)
#include "test_dopamine_calculator.moc"
