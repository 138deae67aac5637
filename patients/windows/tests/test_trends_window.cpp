// The "Динамика" window over a store made by the test: the time axis for one point, for points an
// hour apart and for 90 days; the charts the store's values and key figures make, with their
// erroneous values and chosen days; a point picked by a click and by the keys; the copies and
// the PDF read back with pdftotext; the window whole and readable at both fonts, in the light
// and the dark palette.

#include "desktop/clock.h"
#include "patients/journal_text.h"
#include "patients/patient_session.h"
#include "patients/windows/journal_window.h"
#include "patients/windows/trends_print.h"
#include "patients/windows/trends_window.h"
#include "testing/contrast_audit.h"
#include "testing/layout_audit.h"
#include "testing/temporary_patients.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using patients::TrendChartLayout;
using patients::TrendsChart;
using patients::TrendsWindow;

namespace
{

// All test times are hours from this day's local midnight; the three-day stay built in init covers
// 02.03 to 04.03.2026.
const QDate firstDay(2026, 3, 2);

// The local time HOURS after midnight of the first day, in UTC.
QDateTime at(double hours)
{
    // Hours are turned into whole seconds, so at(9.5) is 09:30 local time on the first day. It is
    // converted to UTC, so the expected values match whatever time zone the machine uses.
    return QDateTime(firstDay, QTime(0, 0)).addSecs(qint64(hours * 3600)).toUTC();
}

} // namespace

// init gives each test a fresh temporary store with one chosen patient and a fixed clock; cleanup
// restores the palette and drops the store.
class TestTrendsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timeAxis_data();
    void timeAxis();
    void chartsOfTheStore();
    void chosenDaysWithoutValues();
    void emptyStatesSayWhy_data();
    void emptyStatesSayWhy();
    void pointPicked_data();
    void pointPicked();
    void copies();
    void pdfReadBack();
    void wholeAndReadable_data();
    void wholeAndReadable();

private:
    // Valid only between init and cleanup, since cleanup resets m_patients.
    patients::PatientSession &session() { return m_patients->session(); }
    std::unique_ptr<testing::TemporaryPatients> m_patients;
    // The id of the first journal entry appended in init. The tests take the later ids to follow
    // it one by one: +1 is the 900 ml balance marked erroneous, +2 is the -300 ml one.
    qint64 m_firstEntry = 0;
};

// A stay of three days: the mass weighed three times, the water balance computed four times
// (the second marked erroneous), a SOFA score once.
void TestTrendsWindow::init()
{
    // The desktop clock stands at hour 80 (08:00 on the third day), after every value and entry
    // the tests make, so "now" never moves during a test.
    desktop::stopClockAt(at(80).toLocalTime());
    m_patients = std::make_unique<testing::TemporaryPatients>();
    patients::PatientData data;
    data.caseNumber = QStringLiteral("ИБ-1");
    data.value(patients::Quantity::Mass) = 70;
    // The store's clock reads this local by reference, so each add or update below is stamped at
    // the hour set just before it: mass 70 at 8, 72.5 at 32, 71 at 56.
    QDateTime now = at(8);
    session().store().setClock([&now] { return now; });
    QVERIFY(m_patients->add(data));
    QVERIFY(m_patients->choose(QStringLiteral("ИБ-1")));
    for (const auto &[hours, mass] : { std::pair { 32.0, 72.5 }, std::pair { 56.0, 71.0 } }) {
        now = at(hours);
        data.value(patients::Quantity::Mass) = mass;
        QVERIFY(session().store().update(session().currentKey(), data));
    }
    // The store's clock must be pointed away from the local "now" before init returns, or it would
    // read a variable that no longer exists.
    session().store().setClock([] { return desktop::clockNow().toUTC(); });

    const auto append = [this](double hours, const QString &window, const QString &caption, const QString &value,
                            const QString &unit) {
        patients::JournalEntry entry;
        entry.time = at(hours);
        entry.program = QStringLiteral("tavrel");
        entry.window = window;
        entry.text = window;
        entry.keyFigures = { { caption, value, unit } };
        QVERIFY(session().appendToJournal(entry));
        // Only the first call records its id; the ids of the others are derived from it.
        if (m_firstEntry == 0)
            m_firstEntry = entry.id;
    };
    const QString balance = QStringLiteral("Гидробаланс");
    append(10, balance, balance, QStringLiteral("500"), QStringLiteral("мл"));
    append(20, balance, balance, QStringLiteral("900"), QStringLiteral("мл"));
    append(22, balance, balance, QStringLiteral("-300"), QStringLiteral("мл"));
    append(45, balance, balance, QStringLiteral("-150,5"), QStringLiteral("мл"));
    append(46, QStringLiteral("Шкала SOFA"), QStringLiteral("Сумма баллов"), QStringLiteral("7"), QString());
    // The second entry, 900 ml at hour 20, is the erroneous one; charts hide it unless asked to
    // show it.
    QVERIFY(session().markErroneous(m_firstEntry + 1, QStringLiteral("не тот пациент")));
}

void TestTrendsWindow::cleanup()
{
    // The dark row of wholeAndReadable sets the application palette globally, so it must be reset
    // here or later tests would run dark.
    QApplication::setPalette(QApplication::style()->standardPalette());
    m_patients.reset();
}

void TestTrendsWindow::timeAxis_data()
{
    QTest::addColumn<QList<QDateTime>>("times");
    QTest::addColumn<qint64>("shortestStep"); // seconds
    QTest::addColumn<qint64>("longestStep");
    QTest::addColumn<QString>("labels"); // what every shown label looks like

    // A shown label is either hours:minutes or day.month.
    const QString clock = QStringLiteral("^\\d\\d:\\d\\d$|^\\d\\d\\.\\d\\d$");
    // A single point still gets an axis with a step from 15 minutes to one hour.
    QTest::newRow("one point") << QList<QDateTime> { at(9.5) } << qint64(15 * 60) << qint64(3600) << clock;
    QList<QDateTime> hourly;
    for (int h = 0; h < 6; ++h)
        hourly << at(22 + h);
    QTest::newRow("points an hour apart, over midnight") << hourly << qint64(15 * 60) << qint64(3600) << clock;
    QList<QDateTime> stay;
    // Every 6 hours over 90 days gives 361 points; the step must be one to four weeks and every
    // label day.month only.
    for (int h = 0; h <= 90 * 24; h += 6)
        stay << at(h);
    QTest::newRow("90 days") << stay << qint64(7 * 86400) << qint64(28 * 86400) << QStringLiteral("^\\d\\d\\.\\d\\d$");
}

// Every time at its place inside the plot, the labels round times in the regional format, none
// touching another or reaching out of the chart, at a round step fitting the span.
void TestTrendsWindow::timeAxis()
{
    QFETCH(QList<QDateTime>, times);
    QFETCH(qint64, shortestStep);
    QFETCH(qint64, longestStep);
    QFETCH(QString, labels);

    // A room of 640 by 200 pixels, laid out with the application font.
    const QRectF room(0, 0, 640, 200);
    const QFontMetricsF metrics(QApplication::font());
    const patients::TimeSpan span = patients::timeSpanOf(times);
    const TrendChartLayout layout(
        room, metrics, QStringLiteral("Масса тела, кг"), span, patients::valueScaleOf(60, 80), QLocale());

    // timeStep is in seconds, like the columns it is compared with.
    QVERIFY(layout.timeStep() >= shortestStep);
    QVERIFY2(layout.timeStep() <= longestStep, qPrintable(QString::number(layout.timeStep())));
    for (const QDateTime &time : std::as_const(times)) {
        const double x = layout.xOf(time);
        // Strictly inside: no point may sit on the plot's left or right edge.
        QVERIFY(x > layout.plot().left() && x < layout.plot().right());
    }
    // Starting at -1 lets a first label at x 0 pass. Each shown label must then start right of the
    // previous one's right edge, so the labels run left to right without touching.
    double right = -1;
    int shown = 0;
    const QRegularExpression form(labels);
    for (const desktop::ChartLabel &label : layout.timeLabels()) {
        if (!label.shown)
            continue;
        ++shown;
        QVERIFY2(form.match(label.text).hasMatch(), qPrintable(label.text));
        QVERIFY2(label.box.left() > right, qPrintable(label.text));
        // The room is widened by one pixel on each side to allow for rounding of the label boxes.
        QVERIFY(room.adjusted(-1, -1, 1, 1).contains(label.box));
        QVERIFY(label.box.top() >= layout.plot().bottom());
        right = label.box.right();
    }
    QVERIFY2(shown >= 3, qPrintable(QString::number(shown)));
    // Hidden labels keep their ticks: there is one tick for every label, shown or not.
    QCOMPARE(layout.timeTicks().size(), layout.timeLabels().size());
    // Value ticks may lie half a pixel outside the plot, to allow for rounding at its edges.
    for (const double y : layout.valueTicks())
        QVERIFY(y >= layout.plot().top() - 0.5 && y <= layout.plot().bottom() + 0.5);
}

void TestTrendsWindow::chartsOfTheStore()
{
    TrendsWindow window(session());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *list = window.findChild<QListWidget *>(QStringLiteral("trendsItems"));
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    // The fourth item comes from the water balance entries rather than from a key figure of its
    // own.
    QCOMPARE(items,
        QStringList({ "Масса тела, кг", "Гидробаланс, мл", "Шкала SOFA — Сумма баллов", "Суточный баланс, мл" }));
    QCOMPARE(window.charts().size(), 4);

    // Each point is given as value@hours since the first midnight, taken from the x in epoch
    // seconds. Every series whose object name starts with the prefix is gathered.
    const auto points = [](const TrendsChart *chart, const char *series) {
        QStringList shown;
        for (const desktop::ChartSeries *s : chart->series()) {
            if (s->objectName().startsWith(QLatin1String(series))) {
                for (const QPointF &point : s->points())
                    shown << QStringLiteral("%1@%2").arg(point.y()).arg((point.x() - at(0).toSecsSinceEpoch()) / 3600);
            }
        }
        return shown.join(u' ');
    };
    QCOMPARE(points(window.charts()[0], "values"), QStringLiteral("70@8 72.5@32 71@56"));
    // The 900 at hour 20 is absent because erroneous values are hidden by default.
    QCOMPARE(points(window.charts()[1], "values"), QStringLiteral("500@10 -300@22 -150.5@45"));
    QCOMPARE(points(window.charts()[1], "erroneous"), QString());
    // The daily balance: the last sound computation of each day at its middle, summed over the stay.
    QCOMPARE(points(window.charts()[3], "values"), QStringLiteral("-300@12 -150.5@36"));
    QCOMPARE(points(window.charts()[3], "cumulative"), QStringLiteral("-300@12 -450.5@36"));
    QVERIFY(window.charts()[0]->content().item.range.has_value());

    window.findChild<QCheckBox *>(QStringLiteral("trendsShowErroneous"))->setChecked(true);
    // The erroneous series now shows 900@20, while the daily balance still leaves it out.
    QCOMPARE(points(window.charts()[1], "erroneous"), QStringLiteral("900@20"));
    QCOMPARE(points(window.charts()[3], "erroneous"), QString());

    // Every chart spans the same time, and a time falls at one x in all, whatever their labels.
    const double noon = double(at(36).toSecsSinceEpoch());
    for (const TrendsChart *chart : window.charts()) {
        QCOMPARE(chart->content().span.from, window.charts()[0]->content().span.from);
        QCOMPARE(chart->content().span.to, window.charts()[0]->content().span.to);
        QCOMPARE(chart->positionOf(QPointF(noon, 0)).x(), window.charts()[0]->positionOf(QPointF(noon, 0)).x());
    }

    // Unticking the mass removes its chart, so the remaining charts move up one place.
    list->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(window.charts().size(), 3);
    QCOMPARE(window.charts()[0]->content().item.title, QStringLiteral("Гидробаланс"));
    // A new entry is charted at once, the unticked item stays unticked.
    patients::JournalEntry entry;
    entry.time = at(70);
    entry.program = QStringLiteral("tavrel");
    entry.window = QStringLiteral("Шкала SOFA");
    entry.keyFigures = { { QStringLiteral("Сумма баллов"), QStringLiteral("9"), QString() } };
    QVERIFY(session().appendToJournal(entry));
    QCOMPARE(window.charts().size(), 3);
    // The new entry at hour 70, before the stopped clock's hour 80, joins the SOFA chart, now at
    // index 1.
    QCOMPARE(points(window.charts()[1], "values"), QStringLiteral("7@46 9@70"));
}

// Days without values: every chart says why it is empty, and the keys move nowhere.
void TestTrendsWindow::chosenDaysWithoutValues()
{
    TrendsWindow window(session());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *from = window.findChild<QComboBox *>(QStringLiteral("trendsFrom"));
    auto *to = window.findChild<QComboBox *>(QStringLiteral("trendsTo"));
    // One entry per day of the stay; index 2 is the third day.
    QCOMPARE(from->count(), 3);
    from->setCurrentIndex(2);
    to->setCurrentIndex(2);
    // The third day holds the last weighing alone.
    QCOMPARE(window.charts()[0]->points().size(), 1);
    QVERIFY(window.charts()[1]->points().isEmpty());
    QCOMPARE(window.charts()[0]->content().span.from,
        patients::timeSpanOfDays(firstDay.addDays(2), firstDay.addDays(2)).from);
    // Painting a chart with no points must still give a picture.
    const QImage picture = window.charts()[1]->grab().toImage();
    QVERIFY(!picture.isNull());
    // Right on an empty chart must leave no point current.
    QTest::keyClick(window.charts()[1], Qt::Key_Right);
    QVERIFY(!window.charts()[1]->current());
    // The whole stay brings back all three weighings.
    window.findChild<QPushButton *>(QStringLiteral("trendsWholeStay"))->click();
    QCOMPARE(window.charts()[0]->points().size(), 3);
}

void TestTrendsWindow::emptyStatesSayWhy_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("empty");

    // An empty expected text means that label must be hidden.
    QTest::newRow("no patient chosen") << "released"
                                       << "Пациент не выбран: выберите его в окне «Пациент» (Ctrl+P)."
                                       << "";
    QTest::newRow("a patient with nothing kept") << "new patient"
                                                 << "У пациента ещё нет значений и расчетов с числами."
                                                 << "";
    QTest::newRow("nothing ticked") << "unticked"
                                    << ""
                                    << "Отметьте в списке, что показать.";
}

void TestTrendsWindow::emptyStatesSayWhy()
{
    QFETCH(QString, state);
    QFETCH(QString, problem);
    QFETCH(QString, empty);
    // The session is changed before the window is made; unticking needs the window's list and so
    // comes after.
    if (state == QLatin1String("released"))
        session().release();
    if (state == QLatin1String("new patient"))
        QVERIFY(m_patients->addAndChoose(QStringLiteral("ИБ-2")));
    TrendsWindow window(session());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (state == QLatin1String("unticked")) {
        auto *list = window.findChild<QListWidget *>(QStringLiteral("trendsItems"));
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
    }
    const auto *shownProblem = window.findChild<QLabel *>(QStringLiteral("trendsProblem"));
    const auto *shownEmpty = window.findChild<QLabel *>(QStringLiteral("trendsEmpty"));
    // A hidden label counts as an empty text, so its text is only compared when it is shown.
    QCOMPARE(shownProblem->isVisible() ? shownProblem->text() : QString(), problem);
    QCOMPARE(shownEmpty->isVisible() ? shownEmpty->text() : QString(), empty);
    QVERIFY(window.charts().isEmpty());
    // With no charts, none of the four output buttons may be enabled.
    for (const char *name : { "trendsCopyNumbers", "trendsCopyPicture", "trendsPrint", "trendsPdf" })
        QVERIFY2(!window.findChild<QPushButton *>(QLatin1String(name))->isEnabled(), name);
}

void TestTrendsWindow::pointPicked_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("a click") << false;
    QTest::newRow("the keys") << true;
}

// The second water balance, picked, shows its value and time and names its journal entry,
// which the open journal window shows.
void TestTrendsWindow::pointPicked()
{
    QFETCH(bool, byKeys);
    // shown() returns the journal window that open made; the unique_ptr deletes it when the test
    // returns, even after a failed check.
    patients::JournalWindow::open(nullptr);
    patients::JournalWindow *journal = patients::JournalWindow::shown();
    QVERIFY(journal);
    const std::unique_ptr<patients::JournalWindow> closedAtTheEnd(journal);
    TrendsWindow window(session());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy chosen(&window, &TrendsWindow::entryChosen);
    TrendsChart *chart = window.charts()[1];
    if (byKeys) {
        // Tab goes from the last control above the charts to the charts, top down.
        auto *erroneous = window.findChild<QCheckBox *>(QStringLiteral("trendsShowErroneous"));
        erroneous->setFocus();
        QTest::keyClick(erroneous, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.charts()[0]);
        QTest::keyClick(window.charts()[0], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chart);
        // Home picks the first point (index 0), Right twice and Left once leave index 1, the -300
        // at hour 22.
        QTest::keyClick(chart, Qt::Key_Home);
        QTest::keyClick(chart, Qt::Key_Right);
        QTest::keyClick(chart, Qt::Key_Right);
        QTest::keyClick(chart, Qt::Key_Left);
        QVERIFY(chosen.isEmpty()); // moving only shows
        // Only Return chooses the point and emits entryChosen.
        QTest::keyClick(chart, Qt::Key_Return);
    } else {
        // The 900 is hidden, so -300 at hour 22 is index 1 of the shown values. The click lands 2
        // pixels right and 1 up from it, so a point near the cursor is picked, not only one hit
        // exactly.
        const QPointF point = chart->positionOf(QPointF(double(at(22).toSecsSinceEpoch()), -300));
        QTest::mouseClick(chart, Qt::LeftButton, {}, point.toPoint() + QPoint(2, -1));
    }
    QCOMPARE(chart->current(), std::optional<qsizetype>(1));
    QCOMPARE(chosen.size(), 1);
    // The -300 ml balance was the third entry appended, hence m_firstEntry + 2.
    QCOMPARE(chosen[0][0].toLongLong(), m_firstEntry + 2);
    const std::optional<patients::JournalEntry> entry = session().store().journalEntry(m_firstEntry + 2);
    QVERIFY(entry);
    // The open journal window shows the chosen entry, formatted as entryPlainText formats it.
    QCOMPARE(journal->findChild<QPlainTextEdit *>(QStringLiteral("journalText"))->toPlainText(),
        patients::entryPlainText(*entry, journal->locale()));
    const QString expected
        = QStringLiteral("Гидробаланс: -300 мл — ") + QLocale().toString(at(22).toLocalTime(), QLocale::ShortFormat);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("trendsPicked"))->text(), expected);

    // A click away from every point picks nothing.
    chosen.clear();
    // Two pixels inside the plot's top-left corner lies far from every point of this chart.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->plotArea().topLeft().toPoint() + QPoint(2, 2));
    QVERIFY(chosen.isEmpty());
}

void TestTrendsWindow::copies()
{
    TrendsWindow window(session());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = window.findChild<QListWidget *>(QStringLiteral("trendsItems"));
    // Unticking SOFA and the daily balance leaves only the mass and the water balance charts.
    list->item(2)->setCheckState(Qt::Unchecked);
    list->item(3)->setCheckState(Qt::Unchecked);

    window.findChild<QPushButton *>(QStringLiteral("trendsCopyNumbers"))->click();
    const auto time = [](double hours) { return QLocale().toString(at(hours).toLocalTime(), QLocale::ShortFormat); };
    // Each chart gives a title line, then rows of time, value and unit separated by tabs, with a
    // blank line between charts. Values use the locale's decimal comma, as in 72,5.
    QCOMPARE(QApplication::clipboard()->text(),
        QStringLiteral("Масса тела, кг\n%1\t70\tкг\n%2\t72,5\tкг\n%3\t71\tкг\n\n"
                       "Гидробаланс, мл\n%4\t500\tмл\n%5\t-300\tмл\n%6\t-150,5\tмл\n")
            .arg(time(8), time(32), time(56), time(10), time(22), time(45)));
    window.findChild<QCheckBox *>(QStringLiteral("trendsShowErroneous"))->setChecked(true);
    window.findChild<QPushButton *>(QStringLiteral("trendsCopyNumbers"))->click();
    // With erroneous values shown, their rows get a fourth column marking them.
    QVERIFY(QApplication::clipboard()->text().contains(time(20) + QStringLiteral("\t900\tмл\tошибочное\n")));

    window.findChild<QPushButton *>(QStringLiteral("trendsCopyPicture"))->click();
    const QImage picture = QApplication::clipboard()->image();
    QVERIFY(!picture.isNull());
    // The copied picture holds both shown charts stacked, so it is at least two chart heights
    // tall.
    QVERIFY(picture.height() >= window.charts()[0]->height() * 2);
}

// The PDF of the charts: its heading with the case number and the days, each chart's heading and
// axis labels, a page number; three charts to a page.
void TestTrendsWindow::pdfReadBack()
{
    // The test fails, naming the tool, when pdftotext is not installed.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext (poppler-utils)");
    TrendsWindow window(session());
    // The window is never shown; the contents of its four ticked charts are enough for the PDF.
    const QList<patients::TrendChartContent> charts = window.shownContents();
    QCOMPARE(charts.size(), 4);
    const QString file = m_patients->filePath(QStringLiteral("динамика.pdf"));
    QVERIFY(
        patients::writeTrendsPdf(file, { QStringLiteral("ИБ-1"), firstDay, firstDay.addDays(2) }, charts, QLocale()));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), file, QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished(60000));
    QCOMPARE(pdftotext.exitCode(), 0);
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so splitting on it gives the pages.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    // Four charts at three to a page make two pages.
    QCOMPARE(pages.size(), 2);
    // The days in the heading come from the first and last day passed to writeTrendsPdf.
    const QString heading = QStringLiteral("Динамика — ИБ-1 — 02.03.2026 — 04.03.2026");
    for (qsizetype page = 0; page < pages.size(); ++page) {
        QVERIFY2(pages[page].contains(heading), qPrintable(pages[page]));
        QVERIFY(pages[page].contains(QStringLiteral("Страница %1 из 2").arg(page + 1)));
    }
    for (const QString &title : { QStringLiteral("Масса тела, кг"), QStringLiteral("Гидробаланс, мл"),
             QStringLiteral("Шкала SOFA — Сумма баллов") })
        QVERIFY2(pages[0].contains(title), qPrintable(title));
    QVERIFY(pages[1].contains(QStringLiteral("Суточный баланс, мл")));
    // The time axis' days and the value axis' round numbers.
    QVERIFY2(pages[0].contains(QStringLiteral("03.03")), qPrintable(pages[0]));
    QVERIFY2(pages[0].contains(QStringLiteral("72")), qPrintable(pages[0]));
}

void TestTrendsWindow::wholeAndReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

// Nothing cut or covered at either font, every text readable, and the charts' own colours
// readable on their background in either palette.
void TestTrendsWindow::wholeAndReadable()
{
    QFETCH(bool, dark);
    // cleanup puts the standard palette back after this row.
    if (dark)
        QApplication::setPalette(testing::darkDesktopPalette());
    TrendsWindow window(session());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Pending events are handled first, so the audits see the window as laid out.
    QApplication::processEvents();

    const QStringList faults = testing::layoutFaults(&window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const QStringList hard = testing::hardToRead(&window);
    QVERIFY2(hard.isEmpty(), qPrintable(hard.join(u'\n')));

    const patients::TrendChartColours colours = patients::trendChartColours(window.charts()[0]->palette());
    // The text colour must reach 4.5 : 1 on both the chart background and its band.
    QVERIFY(testing::contrastRatio(colours.text, colours.background) >= 4.5);
    QVERIFY(testing::contrastRatio(colours.text, colours.band) >= 4.5);
    // Lines and marks: at least 3 : 1, as for any graphical object.
    for (const QColor &mark :
        { colours.line, colours.erroneous, colours.positive, colours.negative, colours.cumulative }) {
        QVERIFY2(testing::contrastRatio(mark, colours.background) >= 3, qPrintable(mark.name()));
        QVERIFY2(testing::contrastRatio(mark, colours.band) >= 3, qPrintable(mark.name()));
    }
}

QTEST_MAIN(TestTrendsWindow)
#include "test_trends_window.moc"
