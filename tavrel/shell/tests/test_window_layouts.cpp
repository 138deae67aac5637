#include "dosing/doza.h"
#include "dosing/form2.h"
#include "dosing/form4.h"
#include "nutrition/nutrition_factors.h"
#include "nutrition/trof1.h"
#include "playback/layout_audit.h"
#include "scores/apach.h"
#include "scores/gsc.h"
#include "scores/sofa.h"
#include "shell/single_window.h"
#include "shell/steady_layout.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace TestSupport;

namespace
{

using Opener = std::function<QWidget *()>;
// Output field -> the widest texts its computation can write there.
using Results = QMap<QString, QStringList>;

void click(QWidget *window, const char *button)
{
    control<QAbstractButton>(window, button)->click();
}

// A pick from a list, as the mouse makes it: the list's pick event follows.
void pick(QWidget *window, const char *list, const QString &item)
{
    auto *combo = control<QComboBox>(window, list);
    const int index = combo->findText(item, Qt::MatchExactly);
    if (index < 0)
        qFatal("no item %s in %s", qPrintable(item), list);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// A window that another window opens, opened the way a person opens it.
Opener openedBy(Opener opener, const char *button, const QString &name)
{
    return [opener, button, name] {
        click(opener(), button);
        return openWindow(name);
    };
}

Opener nutritionWindow(const char *option, const QString &name)
{
    return [option, name] {
        Trof1 *trof1 = openSingleWindow<Trof1>();
        click(trof1, option);
        click(trof1, "Command2");
        return openWindow(name);
    };
}

Opener dozaInMode(const QString &mode)
{
    return [mode] {
        Doza *doza = openSingleWindow<Doza>();
        pick(doza, "Combo1", mode);
        return static_cast<QWidget *>(doza);
    };
}

Opener form2InMode(const QString &mode)
{
    return [mode] {
        Form2 *form2 = openSingleWindow<Form2>();
        pick(form2, "Combo1", mode);
        return static_cast<QWidget *>(form2);
    };
}

Opener referencePage(const QString &band, const QString &name)
{
    return [band, name] {
        Form4 *form4 = openSingleWindow<Form4>();
        pick(form4, "Combo1", band);
        click(form4, "Command2");
        return openWindow(name);
    };
}

template <class Window> Opener single()
{
    return [] { return static_cast<QWidget *>(openSingleWindow<Window>()); };
}

Results widest(std::initializer_list<const char *> fields, const QStringList &texts)
{
    Results results;
    for (const char *field : fields)
        results.insert(QString::fromLatin1(field), texts);
    return results;
}

Results operator+(Results a, const Results &b)
{
    a.insert(b);
    return a;
}

QStringList singleTexts()
{
    return widestSingleTexts(QLocale());
}

} // namespace

Q_DECLARE_METATYPE(Opener)

// Every window as a person sees it, at the font in use, with the widest results its
// computations can show: each text whole, no two controls on top of each other, and the
// window on a 1366 x 768 screen.
class TestWindowLayouts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyTextWhole_data();
    void everyTextWhole();
};

void TestWindowLayouts::cleanup()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWindowLayouts::everyTextWhole_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<Results>("results");
    QTest::addColumn<QStringList>("backdrops");

    // nutrition
    QTest::newRow("trof1") << single<Trof1>()
                           << widest({ "Label10", "Label11", "Label13", "Label15", "Label17", "Label21", "Label18",
                                         "Label26" },
                                  singleTexts())
            + widest({ "Label24" }, trofic::nutritionalStates())
                           << QStringList {};
    QTest::newRow("pep") << nutritionWindow("Option1",
        "pep") << widest({ "Label2", "Label4", "Label6", "Label9", "Label10", "Label11", "Label14" }, singleTexts())
                         << QStringList {};
    QTest::newRow("epit") << nutritionWindow("Option2", "epit")
                          << widest({ "Label3" }, widestLongTexts()) + widest({ "Label5" }, { "120", "150" })
                          << QStringList {};
    QTest::newRow("spit") << nutritionWindow("Option3", "spit")
                          << widest({ "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16",
                                        "Label17" },
                                 singleTexts())
            + widest({ "Label18" }, { "120", "150" })
                          << QStringList {};

    // dosing
    for (const char *mode :
        { "мкгр\\кг\\мин", "мкгр\\мин", "мл\\час из мкгр\\кг\\мин", "мл\\час из мкгр\\мин", "мг,мл,%", "капли\\мин" }) {
        QTest::addRow("doza %s", mode) << dozaInMode(QString::fromUtf8(mode))
                                       << widest({ "Label7", "Label9" }, singleTexts()) << QStringList {};
    }
    for (const char *mode : { "Расчет к-ва мг.", "Расчет к-ва мл.", "Расчет концентрации (%)" }) {
        QTest::addRow("Form2 %s", mode) << form2InMode(
            QString::fromUtf8(mode)) << widest({ "Label8", "Label9", "Label10", "Label16", "Label20" }, singleTexts())
                                        << QStringList {};
    }
    QTest::newRow("Form4") << openedBy(single<Form2>(), "Command7", "Form4") << Results {} << QStringList {};
    QTest::newRow("Form3") << referencePage("0-5", "Form3") << Results {} << QStringList {};
    QTest::newRow("Form5") << referencePage("6-10", "Form5") << Results {} << QStringList {};
    QTest::newRow("Form6") << referencePage("10-15", "Form6") << Results {} << QStringList {};
    QTest::newRow("Form7") << referencePage(">15", "Form7") << Results {} << QStringList {};
    QTest::newRow("Form1") << referencePage("любая", "Form1") << Results {} << QStringList {};

    // scores
    const Results glasgow = widest({ "Label2" }, { "15" });
    QTest::newRow("gsc") << single<Gsc>() << glasgow << QStringList {};
    QTest::newRow("gscap") << openedBy(single<Apach>(), "Command3", "gscap") << glasgow << QStringList {};
    QTest::newRow("gscsofa") << openedBy(single<Sofa>(), "Command2", "gscsofa") << glasgow << QStringList {};
    QTest::newRow("apach") << single<Apach>()
                           << widest({ "sad", "Label8", "Label20", "Label22" }, singleTexts())
            + widest({ "Label19" }, { "APACHE-II :" }) + widest({ "Label21" }, { "Вероятность летального исхода :" })
            + widest({ "Label23" }, { "%" })
                           << QStringList {};
    QTest::newRow("sofa") << single<Sofa>()
                          << widest({ "Label7" }, singleTexts()) + widest({ "Label8" }, { "15" })
            + widest({ "Label9", "Label10", "Label11", "Label12", "Label13", "Label14" }, { "4" })
            + widest({ "Label16" }, { "24" })
                          << QStringList {};
}

void TestWindowLayouts::everyTextWhole()
{
    QFETCH(Opener, open);
    QFETCH(Results, results);
    QFETCH(QStringList, backdrops);

    QWidget *window = open();
    QVERIFY(window);
    QVERIFY(showActive(window));
    playback::LayoutAuditOptions options;
    options.backdrops = backdrops;
    options.checkScreenFit = !playback::largeFontRun();

    QStringList faults = playback::layoutFaults(window, options);
    // Each field in turn with each of its widest texts.
    qsizetype rounds = 0;
    for (const QStringList &texts : std::as_const(results))
        rounds = std::max(rounds, texts.size());
    for (qsizetype round = 0; round < rounds; ++round) {
        for (auto field = results.cbegin(); field != results.cend(); ++field) {
            const QString &text = field.value().at(std::min(round, field.value().size() - 1));
            control<QLabel>(window, qPrintable(field.key()))->setText(text);
        }
        QCoreApplication::processEvents();
        for (const QString &fault : playback::layoutFaults(window, options)) {
            if (!faults.contains(fault))
                faults << fault;
        }
    }
    if (!faults.isEmpty())
        qWarning().noquote() << faults.join(QLatin1Char('\n'));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

QTEST_MAIN(TestWindowLayouts)
#include "test_window_layouts.moc"
