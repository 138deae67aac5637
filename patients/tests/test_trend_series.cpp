// The course of a stay as the "Динамика" window charts it: which items a patient's store offers,
// their points with their marks of error, the daily and cumulative water balance, the days a
// choice of days keeps. Times are local (the days a doctor reads), made in whatever time zone
// the test runs in.

#include "patients/patient_session.h"
#include "patients/patient_store.h"
#include "patients/trend_series.h"

#include <QTemporaryDir>
#include <QTest>

using patients::JournalEntry;
using patients::JournalFigure;
using patients::Quantity;
using patients::QuantityHistories;
using patients::QuantityRanges;
using patients::TrendItem;
using patients::TrendPoint;

namespace
{

// Feeds hand-made quantity histories and journal entries to trendItems, figureNumber,
// dailyBalances and pointsBetween, and compares what they return with expected lines. Every time
// is built by at() as hours after the first day's local midnight, and described() turns items back
// into text in the same hours, so expected rows read as value@hours whatever zone the machine is
// in. Each *_data() table is paired with a slot that QFETCHes one row at a time. readFromTheStore
// instead goes through a PatientStore in a temporary folder with its clock replaced, so the times
// it stores are the ones chosen here.
const QDate firstDay(2026, 3, 2);

// The local time HOURS after midnight of the first day, in UTC as the store keeps it.
QDateTime at(double hours)
{
    // The seconds are truncated to a whole number and the result is given in UTC, the form the
    // store keeps; described() measures back from at(0), so the hours passed in come out again as
    // the printed hours.
    return QDateTime(firstDay, QTime(0, 0)).addSecs(qint64(hours * 3600)).toUTC();
}

// A journal entry of one window with its key figures, written HOURS after the first midnight.
JournalEntry entry(qint64 id, double hours, const QString &window, const QList<JournalFigure> &figures,
    bool erroneous = false, const QString &program = QStringLiteral("tavrel"))
{
    JournalEntry e;
    e.id = id;
    e.time = at(hours);
    e.program = program;
    e.window = window;
    e.keyFigures = figures;
    // The mark of error is stamped an hour after the entry's own time, so it always falls after
    // the entry.
    if (erroneous)
        e.markedErroneous = at(hours + 1);
    return e;
}

// A water-balance entry: the window and the figure's caption are the same text, the unit is
// millilitres, and VALUE stays text so it has to be parsed like any other key figure.
JournalEntry balance(qint64 id, double hours, const QString &value, bool erroneous = false)
{
    return entry(id, hours, QStringLiteral("Гидробаланс"),
        { { QStringLiteral("Гидробаланс"), value, QStringLiteral("мл") } }, erroneous);
}

// An item as one line: its title and unit, then each point as value@hours, "!" when erroneous,
// "#" and its entry when it has one.
QString described(const TrendItem &item)
{
    QStringList points;
    for (const TrendPoint &point : item.points) {
        // Hours are counted from at(0) as a fraction, so a point at at(95.5) prints as 95.5;
        // printing the QDateTime itself would depend on the zone.
        QString text = QString::number(point.value) + u'@' + QString::number(at(0).secsTo(point.time) / 3600.0);
        if (point.erroneous)
            text += u'!';
        // Points with entryId 0, such as those of quantities, get no "#".
        if (point.entryId != 0)
            text += u'#' + QString::number(point.entryId);
        points << text;
    }
    QString line = item.title + QStringLiteral(" [") + item.unit + QStringLiteral("]");
    // Only mass gets a range here, from massRange(), so only the mass line of the expected output
    // carries "30..250".
    if (item.range)
        line += QStringLiteral(" %1..%2").arg(item.range->lowest).arg(item.range->highest);
    return line + QStringLiteral(": ") + points.join(u' ');
}

QStringList described(const QList<TrendItem> &items)
{
    QStringList lines;
    for (const TrendItem &item : items)
        lines << described(item);
    return lines;
}

QuantityRanges massRange()
{
    QuantityRanges ranges;
    // Only the mass slot is filled; every other quantity is left as the default-constructed
    // QuantityRanges gives it.
    ranges[std::size_t(Quantity::Mass)] = patients::TrendRange { 30, 250 };
    return ranges;
}

} // namespace

// Registers the list type with Qt's meta-type system, which QTest::addColumn and QFETCH need for a
// column of journal entries.
Q_DECLARE_METATYPE(QList<JournalEntry>)

class TestTrendSeries : public QObject
{
    Q_OBJECT

private slots:
    void items_data();
    void items();
    void figureNumbers_data();
    void figureNumbers();
    void dailyBalances_data();
    void dailyBalances();
    void chosenDays_data();
    void chosenDays();
    void readFromTheStore();
};

void TestTrendSeries::items_data()
{
    QTest::addColumn<QuantityHistories>("histories");
    QTest::addColumn<QList<JournalEntry>>("journal"); // newest first, as the store gives it
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing kept, nothing to chart") << QuantityHistories() << QList<JournalEntry>() << QStringList();

    QuantityHistories values;
    // The middle value is std::nullopt, a removal, so the expected mass line skips hour 20 and
    // reads 70.5@8 72@32; sodium's item comes after mass's.
    values[std::size_t(Quantity::Mass)] = { { at(8), 70.5 }, { at(20), std::nullopt }, { at(32), 72 } };
    values[std::size_t(Quantity::Sodium)] = { { at(8), 141 } };
    QTest::newRow("quantities: a removed value is no point, in the order of the quantities")
        << values << QList<JournalEntry>()
        << QStringList { "Масса тела [кг] 30..250: 70.5@8 72@32", "Натрий плазмы [ммоль/л]: 141@8" };

    QuantityHistories removedOnly;
    removedOnly[std::size_t(Quantity::Haemoglobin)] = { { at(8), std::nullopt } };
    QTest::newRow("a quantity only removed has nothing to chart")
        << removedOnly << QList<JournalEntry>() << QStringList();

    // Kept as named figures so entry 1 can reuse them; the score has no unit, so its expected line
    // shows "[]".
    const JournalFigure score { QStringLiteral("Баллы"), QStringLiteral("25"), QString() };
    const JournalFigure deathRate { QStringLiteral("Летальность"), QStringLiteral("40"), QStringLiteral("%") };
    // The journal goes in newest first, but points come out oldest first: entry 1 at hour 2, then
    // entry 3 at 26. "52,5" reads as 52.5 through the Russian locale, and entry 2, which is
    // marked, stays in its series with "!" on 11@25.
    QTest::newRow("key figures: by program, window and caption, oldest first, erroneous kept as such")
        << QuantityHistories()
        << QList<JournalEntry> {
               entry(4, 50, QStringLiteral("Шкала SOFA"), { { QStringLiteral("Сумма баллов"), "9", QString() } }),
               entry(3, 26, QStringLiteral("APACHE II"),
                   { { QStringLiteral("Баллы"), "28", QString() }, { QStringLiteral("Летальность"), "52,5", "%" } }),
               entry(2, 25, QStringLiteral("Шкала SOFA"), { { QStringLiteral("Сумма баллов"), "11", QString() } }, true),
               entry(1, 2, QStringLiteral("APACHE II"), { score, deathRate }),
           }
        << QStringList {
               "APACHE II — Баллы []: 25@2#1 28@26#3",
               "APACHE II — Летальность [%]: 40@2#1 52.5@26#3",
               "Шкала SOFA — Сумма баллов []: 11@25!#2 9@50#4",
           };

    // "III" does not parse, so that window has no figure left and gives no item; the other entry's
    // program does not appear in its title.
    QTest::newRow("a figure that is no number is left out, a window with none is no item")
        << QuantityHistories()
        << QList<JournalEntry> {
               entry(2, 3, QStringLiteral("Кровопотеря"), { { QStringLiteral("Класс"), "III", QString() } }),
               entry(1, 2, QStringLiteral("Адаптация"), { { QStringLiteral("Класс"), "2", QString() } }, false,
                   QStringLiteral("cardio_assess")),
           }
        << QStringList { "Адаптация — Класс []: 2@2#1" };

    // Both items print with the same title and unit, so only item.key() tells them apart, which
    // items() checks; the item of the "fluids" program is listed first.
    QTest::newRow("the same window in two programs is two items")
        << QuantityHistories()
        << QList<JournalEntry> {
               entry(2, 3, QStringLiteral("Расчет"), { { QStringLiteral("Объем"), "500", "мл" } }, false,
                   QStringLiteral("fluids")),
               entry(1, 2, QStringLiteral("Расчет"), { { QStringLiteral("Объем"), "400", "мл" } }),
           }
        << QStringList { "Расчет — Объем [мл]: 500@3#2", "Расчет — Объем [мл]: 400@2#1" };

    // The daily point sits at noon of its day (hours 12 and 36) with that day's last value not
    // marked erroneous. Day 0 holds 500@9, 300@20 and the marked 900@22, so 300 from entry 2
    // stands; day 1 holds only -200@40. The item carries each day's balance, not the running
    // total.
    QTest::newRow("the water balance brings its daily balance, the erroneous left out of it")
        << QuantityHistories()
        << QList<JournalEntry> {
               balance(4, 40, QStringLiteral("-200")),
               balance(3, 22, QStringLiteral("900"), true),
               balance(2, 20, QStringLiteral("300")),
               balance(1, 9, QStringLiteral("500")),
           }
        << QStringList {
               "Гидробаланс [мл]: 500@9#1 300@20#2 900@22!#3 -200@40#4",
               "Суточный баланс [мл]: 300@12#2 -200@36#4",
           };
}

void TestTrendSeries::items()
{
    QFETCH(QuantityHistories, histories);
    QFETCH(QList<JournalEntry>, journal);
    QFETCH(QStringList, expected);

    // The Russian locale lets decimal commas in figures be read; massRange() gives mass the only
    // range.
    const QList<TrendItem> items = patients::trendItems(histories, journal, massRange(), QLocale(QLocale::Russian));
    QCOMPARE(described(items), expected);
    // Each item is told from every other by its key.
    QSet<QString> keys;
    for (const TrendItem &item : items)
        keys.insert(item.key());
    QCOMPARE(keys.size(), items.size());
}

void TestTrendSeries::figureNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");

    QTest::newRow("whole") << "2460" << std::optional<double>(2460);
    QTest::newRow("negative with a decimal comma") << "-1103,75" << std::optional<double>(-1103.75);
    QTest::newRow("a decimal point") << "1.5" << std::optional<double>(1.5);
    // The no-break space between 2 and 460 is read as a group separator and U+2212 as a minus
    // sign, while a trailing word below makes the whole text no number.
    QTest::newRow("a group separator") << QStringLiteral("2\u00a0460") << std::optional<double>(2460);
    QTest::newRow("a minus sign") << QStringLiteral("\u2212280") << std::optional<double>(-280);
    QTest::newRow("a class") << "III" << std::optional<double>();
    QTest::newRow("empty") << "" << std::optional<double>();
    QTest::newRow("a number with a word") << "40 мл" << std::optional<double>();
}

void TestTrendSeries::figureNumbers()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(patients::figureNumber(text, QLocale(QLocale::Russian)), expected);
}

void TestTrendSeries::dailyBalances_data()
{
    QTest::addColumn<QList<TrendPoint>>("points"); // oldest first
    QTest::addColumn<QStringList>("expected"); // day from the first: balance, cumulative, entry

    // entryId is the last field of TrendPoint; erroneous defaults to false.
    const auto point = [](double hours, double value, qint64 id, bool erroneous = false) {
        return TrendPoint { at(hours), value, erroneous, id };
    };
    QTest::newRow("none") << QList<TrendPoint>() << QStringList();
    QTest::newRow("the last of each day, a day without one adds nothing") << QList<TrendPoint> {
        point(10, 500, 1), point(22, 300, 2), point(57, -200, 3), point(69, -400, 4, true), point(95.5, 1000, 5)
    } << QStringList { "0: 300 300 #2", "2: -200 100 #3", "3: 1000 1100 #5" };
    // Hours 23.99 and 24 fall on either side of local midnight, giving days 0 and 1 and a
    // cumulative of -150 + 250 = 100.
    QTest::newRow("midnight begins a day") << QList<TrendPoint> { point(23.99, -150, 1), point(24, 250, 2) }
                                           << QStringList { "0: -150 -150 #1", "1: 250 100 #2" };
    // Day 0 holds only the marked 700, so it gets no row, and the cumulative begins with day 1's
    // -50 alone.
    QTest::newRow("a day of erroneous computations only has no balance")
        << QList<TrendPoint> { point(8, 700, 1, true), point(30, -50, 2) } << QStringList { "1: -50 -50 #2" };
    // With equal times, the point later in the list, entry 2 with 200, is taken as the day's
    // balance.
    QTest::newRow("of two at one time the later written")
        << QList<TrendPoint> { point(12, 100, 1), point(12, 200, 2) } << QStringList { "0: 200 200 #2" };
}

void TestTrendSeries::dailyBalances()
{
    QFETCH(QList<TrendPoint>, points);
    QFETCH(QStringList, expected);
    QStringList days;
    for (const patients::DailyBalance &day : patients::dailyBalances(points)) {
        // Days print as offsets from the first day, so the expected text names no calendar date.
        days << QStringLiteral("%1: %2 %3 #%4")
                    .arg(firstDay.daysTo(day.day))
                    .arg(day.balance)
                    .arg(day.cumulative)
                    .arg(day.entryId);
    }
    QCOMPARE(days, expected);
}

void TestTrendSeries::chosenDays_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("expected");

    // An invalid QDate leaves that end open; with both ends open, all three points are kept.
    QTest::newRow("the stay") << QDate() << QDate() << QStringList { "1@8", "2@30", "3@54" };
    // Day 1 runs from local hour 24 to 48 and holds only the point at hour 30.
    QTest::newRow("one day") << firstDay.addDays(1) << firstDay.addDays(1) << QStringList { "2@30" };
    QTest::newRow("from a day on") << firstDay.addDays(1) << QDate() << QStringList { "2@30", "3@54" };
    // Days past every point give an empty list.
    QTest::newRow("days without values") << firstDay.addDays(5) << firstDay.addDays(9) << QStringList();
}

void TestTrendSeries::chosenDays()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, expected);
    TrendItem item;
    // Points at hours 8, 30 and 54 fall on days 0, 1 and 2, one each, and their values 1, 2 and 3
    // name them in the output.
    item.points = { { at(8), 1, false, 0 }, { at(30), 2, false, 0 }, { at(54), 3, false, 0 } };
    QStringList shown;
    for (const TrendPoint &point : patients::pointsBetween(item, first, last))
        shown << QString::number(point.value) + u'@' + QString::number(at(0).secsTo(point.time) / 3600);
    QCOMPARE(shown, expected);
}

// What the store keeps comes out as the items: values with their times, key figures with their
// entries and marks of error, the daily balance.
void TestTrendSeries::readFromTheStore()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A SQLite file inside the temporary folder, removed with it.
    patients::PatientStore store(dir.filePath(QStringLiteral("patients.sqlite")));
    QDateTime now = at(8);
    // The replaced clock stamps values with whatever now holds at each add or update: mass 80 at
    // hour 8, then mass 78.5 and haemoglobin 96 at hour 33.
    store.setClock([&now] { return now; });

    patients::PatientData data;
    data.caseNumber = QStringLiteral("ИБ-7");
    data.value(Quantity::Mass) = 80;
    QVERIFY(store.add(data));
    const patients::Patient patient = *store.find(QStringLiteral("ИБ-7"));
    now = at(33);
    data.value(Quantity::Mass) = 78.5;
    data.value(Quantity::Haemoglobin) = 96;
    QVERIFY(store.update(patient.key(), data));

    // Ids are passed as 0 and filled in by the store; the entry times at hours 10, 21 and 34 are
    // kept as given, as the expected lines show.
    for (JournalEntry e : { balance(0, 10, QStringLiteral("400")), balance(0, 21, QStringLiteral("-100")),
             balance(0, 34, QStringLiteral("250")) }) {
        QVERIFY(store.appendToJournal(patient.key(), e));
    }
    // The journal comes newest first, so journal[2] is the hour-10 entry and journal[1] the
    // hour-21 one.
    const QList<JournalEntry> journal = store.journal(patient.id, patients::PatientStore::Texts::Without);
    QCOMPARE(journal.size(), 3);
    // The evening computation of the first day was wrong: the morning's balance stands for it.
    QVERIFY(store.markErroneous(patient.key(), journal[1].id, QStringLiteral("не тот пациент")));

    // The expected ids assume the store numbers the three appends one after another, starting from
    // the oldest.
    const qint64 first = journal[2].id;
    // Daily trace: day 0 holds 400@10 and the marked -100@21, so 400 stands at hour 12; day 1
    // holds 250@34, shown at hour 36.
    const QStringList expected {
        "Масса тела [кг] 30..250: 80@8 78.5@33",
        "Гемоглобин [г/л]: 96@33",
        QStringLiteral("Гидробаланс [мл]: 400@10#%1 -100@21!#%2 250@34#%3").arg(first).arg(first + 1).arg(first + 2),
        QStringLiteral("Суточный баланс [мл]: 400@12#%1 250@36#%2").arg(first).arg(first + 2),
    };
    QCOMPARE(described(patients::trendItems(store, patient.id, massRange(), QLocale(QLocale::Russian))), expected);
}

QTEST_GUILESS_MAIN(TestTrendSeries)
#include "test_trend_series.moc"
