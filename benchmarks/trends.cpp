// The "Динамика" window over a 90-day stay: 8 quantities and 4 key figures, about 20,000 points
// in all. The window opened and shown (the store read, every chart laid out and painted), and
// every chart drawn again (median of 15 rounds). Prints each figure with its target and fails
// over it.

#include "patients/patient_record.h"
#include "patients/patient_session.h"
#include "patients/windows/trends_window.h"
#include "testing/temporary_patients.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int days = 90;
// A value of each quantity every hour (90 x 24 x 8 = 17,280) and a computation of one of four
// windows every 45 minutes, each with its key figure (90 x 32 = 2,880): 20,160 points.
constexpr int valuesPerDay = 24;
constexpr int computationsPerDay = 32;

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char *what, double ms, double target)
{
    qInfo("%s: %.2f ms (target at most %.0f ms)", what, ms, target);
}

} // namespace

class BenchTrends : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openAndDraw();

private:
    patients::PatientSession &session() { return m_patients->session(); }
    std::unique_ptr<testing::TemporaryPatients> m_patients;
    int m_points = 0;
};

void BenchTrends::initTestCase()
{
    m_patients = std::make_unique<testing::TemporaryPatients>();
    QVERIFY(m_patients->addAndChoose(QStringLiteral("ИБ-1")));
    // Filled in one transaction: the speed of the filling is not what is measured.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(session().store().file());
    QVERIFY(db.open());
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN")));
    const QDateTime start(QDate(2026, 9, 1), QTime(6, 0), Qt::UTC);
    {
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("INSERT INTO measurements (patient_id, quantity, value, taken) VALUES (?, ?, ?, ?)"));
        for (int q = 0; q < int(patients::quantityCount); ++q) {
            for (int i = 0; i < days * valuesPerDay; ++i) {
                query.addBindValue(session().currentId());
                query.addBindValue(patients::quantityKey(patients::Quantity(q)));
                query.addBindValue(50 + 20 * std::sin(i / 30.0 + q) + q * 10);
                query.addBindValue(start.addSecs(qint64(i) * 86400 / valuesPerDay).toString(Qt::ISODateWithMs));
                QVERIFY(query.exec());
                ++m_points;
            }
        }
    }
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO journal (patient_id, written, program, window, text, key_figures) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"));
        const QStringList windows { QStringLiteral("Гидробаланс"), QStringLiteral("Шкала SOFA"),
            QStringLiteral("APACHE II"), QStringLiteral("Инфузия без учета предыдущего гидробаланса") };
        for (int i = 0; i < days * computationsPerDay; ++i) {
            const int w = i % windows.size();
            query.addBindValue(session().currentId());
            query.addBindValue(start.addSecs(qint64(i) * 86400 / computationsPerDay + 600).toString(Qt::ISODateWithMs));
            query.addBindValue(QStringLiteral("tavrel"));
            query.addBindValue(windows[w]);
            query.addBindValue(windows[w]);
            query.addBindValue(QStringLiteral("[{\"caption\":\"%1\",\"value\":\"%2\",\"unit\":\"мл\"}]")
                                   .arg(windows[w])
                                   .arg(QLocale().toString(std::round(500 * std::sin(i / 7.0)))));
            QVERIFY(query.exec());
            ++m_points;
        }
    }
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("COMMIT")));
    db.close();
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    qInfo("a stay of %d days: %d points", days, m_points);
}

void BenchTrends::openAndDraw()
{
    {
        QElapsedTimer timer;
        timer.start();
        const QList<patients::TrendItem> items = patients::trendItems(
            session().store(), session().currentId(), patients::patientQuantityRanges(), QLocale());
        qInfo("the items read from the store: %.2f ms", timer.nsecsElapsed() / 1e6);
        QCOMPARE(items.size(), 13);
    }
    QList<double> opened;
    QList<double> drawn;
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto *window = new patients::TrendsWindow(session());
        window->resize(1200, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Every chart painted once, the ones scrolled out of sight too.
        for (patients::TrendsChart *chart : window->charts())
            chart->grab();
        opened << timer.nsecsElapsed() / 1e6;
        QCOMPARE(window->charts().size(), 13); // 8 quantities, 4 key figures, the daily balance

        timer.restart();
        for (patients::TrendsChart *chart : window->charts())
            chart->grab();
        drawn << timer.nsecsElapsed() / 1e6;
        delete window;
    }
    const double open = median(opened);
    const double draw = median(drawn);
    report("90 days, 13 charts: the window open and every chart painted, median of 15", open, 200);
    report("90 days, 13 charts: every chart drawn, median of 15", draw, 50);
    QVERIFY(open <= 200);
    QVERIFY(draw <= 50);
}

QTEST_MAIN(BenchTrends)
#include "trends.moc"
