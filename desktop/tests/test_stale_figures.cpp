/*
 * Tests desktop::StaleFigures, which records the inputs and outputs of each computation and marks
 * the outputs stale while any recorded input differs from its recorded value. A call to computed()
 * records the current state. Later edits to an input mark or unmark its figures, and each change
 * is reported through the marked signal. A stale figure gets a fixed text colour, background,
 * strike-out and tooltip note, and leaves them again on becoming current. resultsText then copies
 * the inputs as they were computed and adds a warning while figures are stale. The Window fixture
 * builds two computations sharing one StaleFigures.
 */
#include "desktop/look.h"
#include "desktop/results_copy.h"
#include "desktop/stale_figures.h"
#include "testing/contrast_audit.h"

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

// Figures that no longer match their inputs: when they are stale, when they are current
// again, how they look and what the copy of results makes of them.
class TestStaleFigures : public QObject
{
    Q_OBJECT

private slots:
    void followsTheInputs_data();
    void followsTheInputs();
    void looksStale_data();
    void looksStale();
    void staleTooltipComesAndGoes();
    void newColourOfTheWindowStays();
    void markedIsSignalled();
    void copyHoldsTheComputedInputs();
};

namespace
{

// A window of two computations: the need from the mass, the list and the sex; the dose from
// the rate and the check box.
struct Window {
    QWidget window;
    // The widgets start without a parent; addRow moves each into the window, which deletes them.
    QLineEdit *mass = new QLineEdit(QStringLiteral("70"));
    QComboBox *list = new QComboBox;
    QRadioButton *male = new QRadioButton(QStringLiteral("Мужской"));
    QRadioButton *female = new QRadioButton(QStringLiteral("Женский"));
    QLineEdit *rate = new QLineEdit(QStringLiteral("5"));
    QCheckBox *pump = new QCheckBox(QStringLiteral("Насос"));
    QLabel *need = new QLabel;
    QLabel *volume = new QLabel;
    QLabel *dose = new QLabel;
    // Declared after window, so it is destroyed before the window and never outlives the widgets
    // it watches.
    desktop::StaleFigures stale;

    Window()
    {
        auto *form = new QFormLayout(&window);
        form->addRow(QStringLiteral("Масса тела (кг)"), mass);
        form->addRow(QStringLiteral("Режим"), list);
        form->addRow(QStringLiteral("Пол"), male);
        form->addRow(QString(), female);
        form->addRow(QStringLiteral("Скорость"), rate);
        form->addRow(pump);
        form->addRow(QStringLiteral("Потребность"), need);
        form->addRow(QStringLiteral("Объем"), volume);
        form->addRow(QStringLiteral("Доза"), dose);
        list->addItems({ QStringLiteral("Покой"), QStringLiteral("Работа") });
        male->setChecked(true);
        need->setToolTip(QStringLiteral("Масса × 30"));
    }

    // The figures are written before computed(), so the texts recorded are the new ones. The
    // default text lets a recompute leave the figures unchanged.
    void computeNeed(const QString &text = QStringLiteral("2100"))
    {
        need->setText(text);
        volume->setText(text);
        stale.computed({ mass, list, male, female }, { need, volume });
    }
    void computeDose()
    {
        dose->setText(QStringLiteral("12,5"));
        stale.computed({ rate, pump }, { dose });
    }
    QList<QWidget *> outputs() const { return { need, volume, dose }; }
    QString staleOnes() const
    {
        QStringList names;
        // The order is fixed and names are joined by single spaces, so the result matches the
        // staleOnes column exactly.
        for (const auto &[name, output] : { std::pair { "need", need }, { "volume", volume }, { "dose", dose } }) {
            if (desktop::StaleFigures::isStale(output))
                names << QString::fromLatin1(name);
        }
        return names.join(u' ');
    }
};

using Step = std::function<void(Window &)>;

} // namespace

// Lets a std::function be a QTest data column, so that each row carries its own steps.
Q_DECLARE_METATYPE(Step)

void TestStaleFigures::followsTheInputs_data()
{
    QTest::addColumn<Step>("steps");
    QTest::addColumn<QString>("staleOnes");

    QTest::newRow("computed: current") << Step([](Window &) {}) << "";
    QTest::newRow("a text changed alone")
        << Step([](Window &w) { w.mass->setText(QStringLiteral("700")); }) << "need volume";
    QTest::newRow("a list picked alone") << Step([](Window &w) { w.list->setCurrentIndex(1); }) << "need volume";
    QTest::newRow("an option changed alone") << Step([](Window &w) { w.female->setChecked(true); }) << "need volume";
    QTest::newRow("the other computation's text")
        << Step([](Window &w) { w.rate->setText(QStringLiteral("6")); }) << "dose";
    QTest::newRow("a check box") << Step([](Window &w) { w.pump->setChecked(true); }) << "dose";
    // Staleness compares the inputs with their recorded values rather than counting changes, so an
    // input put back makes its figures current again.
    QTest::newRow("put back as it was") << Step([](Window &w) {
        w.mass->setText(QStringLiteral("700"));
        w.mass->setText(QStringLiteral("70"));
    }) << "";
    QTest::newRow("an option put back") << Step([](Window &w) {
        w.female->setChecked(true);
        w.male->setChecked(true);
    }) << "";
    QTest::newRow("recomputed") << Step([](Window &w) {
        w.mass->setText(QStringLiteral("80"));
        w.computeNeed(QStringLiteral("2400"));
    }) << "";
    // Recording a computation clears staleness even when the figures' texts are unchanged.
    QTest::newRow("recomputed to the same text") << Step([](Window &w) {
        w.list->setCurrentIndex(1);
        w.computeNeed();
    }) << "";
    QTest::newRow("a stop with a message keeps it stale") << Step([](Window &w) {
        w.mass->setText(QString());
        // The computation stops for the missing mass: it writes nothing and is not recorded.
    }) << "need volume";
    // Emptied figures are not stale, even though their inputs changed before the figures were
    // cleared.
    QTest::newRow("a reset that empties the figures after the inputs") << Step([](Window &w) {
        w.mass->setText(QString());
        w.rate->setText(QString());
        w.dose->clear();
        w.need->clear();
        w.volume->clear();
    }) << "";
    // The third argument makes dose depend on need, so a change to need's inputs marks dose stale
    // too.
    QTest::newRow("built on an earlier computation, whose input changed") << Step([](Window &w) {
        w.stale.computed({ w.rate }, { w.dose }, w.need);
        w.mass->setText(QStringLiteral("700"));
    }) << "need volume dose";
    // A computation built on a figure that is already stale is stale from the start.
    QTest::newRow("built on an earlier computation that was stale then") << Step([](Window &w) {
        w.mass->setText(QStringLiteral("700"));
        w.stale.computed({ w.rate }, { w.dose }, w.need);
    }) << "need volume dose";
    // Recording volume as an output of the rate computation removes it from the mass computation's
    // figures.
    QTest::newRow("a figure written by another computation") << Step([](Window &w) {
        w.volume->setText(QStringLiteral("1000"));
        w.stale.computed({ w.rate }, { w.volume });
        w.mass->setText(QStringLiteral("700"));
    }) << "need";
}

void TestStaleFigures::followsTheInputs()
{
    QFETCH(Step, steps);
    QFETCH(QString, staleOnes);

    Window w;
    w.computeNeed();
    w.computeDose();
    steps(w);
    // As the window stands once the handler that changed it has returned.
    QCoreApplication::processEvents();
    QCOMPARE(w.staleOnes(), staleOnes);
}

void TestStaleFigures::looksStale_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("kind");

    for (const bool dark : { false, true }) {
        const char *theme = dark ? "dark theme" : "light theme";
        for (const char *kind : { "label", "yellow label", "red label", "read-only text box" })
            QTest::addRow("%s, %s", kind, theme) << dark << QString::fromLatin1(kind);
    }
}

// Dark text struck through on grey, readable at 4.5 : 1 and more under either theme, over any
// look of the figure's own; its own look back once it is current again.
void TestStaleFigures::looksStale()
{
    QFETCH(bool, dark);
    QFETCH(QString, kind);

    const QPalette desktopPalette = QApplication::palette();
    // The stale look must stay readable on both a light and a dark desktop palette.
    QApplication::setPalette(dark ? testing::darkDesktopPalette() : desktop::lightPalette());
    {
        Window w;
        QWidget *figure = w.need;
        auto *box = new QLineEdit;
        if (kind == QLatin1String("yellow label")) {
            desktop::applyLook(w.need, desktop::Look().withBackground(QColor(255, 255, 128)).withText(Qt::black));
        } else if (kind == QLatin1String("red label")) {
            desktop::applyLook(w.need, desktop::Look().withText(QColor(204, 0, 0)).withBold());
        } else if (kind == QLatin1String("read-only text box")) {
            box->setReadOnly(true);
            static_cast<QFormLayout *>(w.window.layout())->addRow(QStringLiteral("Итог"), box);
            figure = box;
        }
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QPalette own = figure->palette();
        const QFont ownFont = figure->font();
        // Recorded so the test can check that becoming current leaves WA_SetPalette exactly as it
        // was.
        const bool ownPalette = figure->testAttribute(Qt::WA_SetPalette);

        w.need->setText(QStringLiteral("2100"));
        box->setText(QStringLiteral("2100"));
        // Both need and the box are recorded, so whichever figure the row picked goes stale.
        w.stale.computed({ w.mass }, { w.need, box });
        w.mass->setText(QStringLiteral("700"));
        QVERIFY(desktop::StaleFigures::isStale(figure));
        QCOMPARE(figure->palette().color(figure->foregroundRole()), desktop::staleText);
        QCOMPARE(figure->palette().color(figure->backgroundRole()), desktop::staleBackground);
        QVERIFY(figure->font().strikeOut());
        // Only strike-out is added to the font; the figure's own boldness, as in the red label,
        // stays.
        QCOMPARE(figure->font().bold(), ownFont.bold());
        QCoreApplication::processEvents();
        // hardToRead checks the whole window's contrast after pending events have run.
        const QStringList faults = testing::hardToRead(&w.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        w.mass->setText(QStringLiteral("70"));
        QVERIFY(!desktop::StaleFigures::isStale(figure));
        // Becoming current gives back the figure's own palette, attribute and font exactly,
        // including a look applied beforehand.
        QCOMPARE(figure->palette(), own);
        QCOMPARE(figure->testAttribute(Qt::WA_SetPalette), ownPalette);
        QVERIFY(!figure->font().strikeOut());
        QCOMPARE(figure->font(), ownFont);
    }
    QApplication::setPalette(desktopPalette);
}

void TestStaleFigures::staleTooltipComesAndGoes()
{
    Window w;
    w.computeNeed();
    w.mass->setText(QStringLiteral("700"));
    QCOMPARE(w.need->text(), QStringLiteral("2100"));
    // The stale note is put before an existing tooltip, separated by a line break. A figure with
    // no tooltip gets the note alone.
    QCOMPARE(w.need->toolTip(), QStringLiteral("Исходные данные изменены после расчета: пересчитайте.\nМасса × 30"));
    QCOMPARE(w.volume->toolTip(), QStringLiteral("Исходные данные изменены после расчета: пересчитайте."));

    w.mass->setText(QStringLiteral("70"));
    // A figure with no palette of its own before going stale has none set afterwards.
    QVERIFY(!w.need->testAttribute(Qt::WA_SetPalette));
    QCOMPARE(w.need->toolTip(), QStringLiteral("Масса × 30"));
    QCOMPARE(w.volume->toolTip(), QString());
}

// A colour the window gives a figure as it is computed anew stays over the stale look's.
void TestStaleFigures::newColourOfTheWindowStays()
{
    Window w;
    w.computeNeed();
    w.mass->setText(QStringLiteral("700"));
    // The colour is applied while the figure is stale. After recomputing it must survive, so
    // leaving the stale look cannot put back the palette saved earlier.
    desktop::applyLook(w.need, desktop::Look().withText(QColor(128, 0, 128)));
    w.computeNeed(QStringLiteral("21000"));
    QVERIFY(!desktop::StaleFigures::isStale(w.need));
    QCOMPARE(w.need->palette().color(w.need->foregroundRole()), QColor(128, 0, 128));
}

void TestStaleFigures::markedIsSignalled()
{
    Window w;
    QList<std::pair<QWidget *, bool>> marks;
    QObject::connect(&w.stale, &desktop::StaleFigures::marked, &w.stale, [&marks](QWidget *output, bool stale) {
        marks.append({ output, stale });
    });
    w.computeNeed();
    w.computeDose();
    // Recording a computation emits nothing; only marking and unmarking do.
    QVERIFY(marks.isEmpty());
    w.rate->setText(QStringLiteral("6"));
    // Changing rate marks only dose, and marks it once.
    QCOMPARE(marks, (QList<std::pair<QWidget *, bool>> { { w.dose, true } }));
    w.rate->setText(QStringLiteral("5"));
    QCOMPARE(marks.size(), 2);
    QCOMPARE(marks.last(), (std::pair<QWidget *, bool> { w.dose, false }));
}

void TestStaleFigures::copyHoldsTheComputedInputs()
{
    Window w;
    w.window.setWindowTitle(QStringLiteral("Потребность"));
    const QDateTime moment(QDate(2026, 12, 13), QTime(8, 30));
    // With nothing computed yet, the copy shows the inputs as they stand.
    const QString before = desktop::resultsText(&w.window, w.outputs(), moment);
    QVERIFY2(before.contains(QStringLiteral("Масса тела (кг): 70\n")), qPrintable(before));

    w.computeNeed();
    w.computeDose();
    w.mass->setText(QStringLiteral("700"));
    w.female->setChecked(true);
    w.pump->setChecked(true);
    const QString copy = desktop::resultsText(&w.window, w.outputs(), moment);
    // After the inputs change, the copy still shows the values recorded at computation. The pump,
    // unchecked then, is left out, and a warning closes the text.
    QVERIFY2(copy.contains(QStringLiteral("Масса тела (кг): 70\n")), qPrintable(copy));
    QVERIFY2(copy.contains(QStringLiteral("Пол: Мужской\n")), qPrintable(copy));
    QVERIFY2(!copy.contains(QStringLiteral("Насос")), qPrintable(copy));
    QVERIFY2(copy.contains(QStringLiteral("Потребность: 2100\n")), qPrintable(copy));
    QVERIFY2(copy.endsWith(QStringLiteral("\nВнимание: исходные данные изменены после расчета.\n")), qPrintable(copy));

    w.computeNeed(QStringLiteral("21000"));
    w.computeDose();
    const QString current = desktop::resultsText(&w.window, w.outputs(), moment);
    // After recomputing, the copy shows the new inputs and the warning is gone.
    QVERIFY2(current.contains(QStringLiteral("Масса тела (кг): 700\n")), qPrintable(current));
    // The female option's form row has no label, so it is copied as its text alone on its own
    // line.
    QVERIFY2(current.contains(QStringLiteral("\nЖенский\n")), qPrintable(current));
    QVERIFY2(current.contains(QStringLiteral("Насос: да\n")), qPrintable(current));
    QVERIFY2(!current.contains(QStringLiteral("Внимание")), qPrintable(current));
}

QTEST_MAIN(TestStaleFigures)
#include "test_stale_figures.moc"
