// The patient store at the size of years of a busy ward: 10,000 patients. Measures, offscreen,
// the opening of the patient window with its list, the filtering of the list by a search text,
// and the choice of a patient from the list with the opening of a calculator window after it.
// Prints min, median and max of each in milliseconds, and ends with status 1 when a median is over
// its target (a benchmark: run with the label "benchmark", never among the ordinary tests).

#include "fluid_therapy/infus0frm.h"
#include "patients/patient_session.h"
#include "patients/windows/patient_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

constexpr int patientCount = 10000;
constexpr int rounds = 15;

// The patients written straight into a store the programs made, in one transaction: entering
// them one by one through the store would take minutes and measure nothing asked here.
bool fill(const QString &file)
{
    patients::PatientStore store(file);
    if (!store.open())
        return false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(file);
        if (!db.open())
            return false;
        const char *surnames[] = { "Иванов", "Петрова", "Сидоров", "Кузнецова", "Смирнов", "Попова", "Васильев",
            "Морозова", "Новиков", "Фёдорова" };
        QSqlQuery query(db);
        query.exec(QStringLiteral("BEGIN"));
        QSqlQuery patient(db);
        patient.prepare(QStringLiteral("INSERT INTO patients (id, case_number, name, sex, age_years, height_cm, "
                                       "admitted, search_text) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery value(db);
        value.prepare(
            QStringLiteral("INSERT INTO measurements (patient_id, quantity, value, taken) VALUES (?, ?, ?, ?)"));
        const QDateTime start(QDate(2020, 1, 1), QTime(8, 0), Qt::UTC);
        for (int i = 1; i <= patientCount; ++i) {
            const QString number = QStringLiteral("ИБ-%1").arg(i, 5, 10, QLatin1Char('0'));
            const QString name = QString::fromUtf8(surnames[i % 10]) + QStringLiteral(" %1").arg(i);
            const QString time = start.addSecs(qint64(i) * 3600).toString(Qt::ISODateWithMs);
            patient.addBindValue(i);
            patient.addBindValue(number);
            patient.addBindValue(name);
            patient.addBindValue(i % 2 ? QStringLiteral("M") : QStringLiteral("F"));
            patient.addBindValue(20 + i % 70);
            patient.addBindValue(150.0 + i % 40);
            patient.addBindValue(time);
            patient.addBindValue((number + QLatin1Char('\n') + name).toCaseFolded());
            if (!patient.exec())
                return false;
            for (const QString &quantity : { QStringLiteral("mass_kg"), QStringLiteral("heart_rate_per_min") }) {
                value.addBindValue(i);
                value.addBindValue(quantity);
                value.addBindValue(60.0 + i % 50);
                value.addBindValue(time);
                if (!value.exec())
                    return false;
            }
        }
        query.exec(QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return true;
}

struct Figure {
    const char *what;
    double targetMs;
    std::vector<double> ms;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs STEP once per round after SETUP, timing STEP alone.
void measure(Figure &figure, const std::function<void()> &setup, const std::function<void()> &step,
    const std::function<void()> &after)
{
    for (int round = 0; round < rounds; ++round) {
        setup();
        QElapsedTimer clock;
        clock.start();
        step();
        figure.ms.push_back(clock.nsecsElapsed() / 1e6);
        after();
    }
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("patients.sqlite"));
    if (!fill(file)) {
        std::fprintf(stderr, "the store of %d patients could not be made\n", patientCount);
        return 2;
    }
    auto *session = new patients::PatientSession(file, false, &app);
    QWidget main;
    main.setWindowTitle(QStringLiteral("Tavrel_v3"));
    patients::followCurrentPatient(&main);
    main.show();
    session->store().open();

    Figure opening { "the patient window opens with the list of 10,000", 100, {} };
    Figure filtering { "the list filters by a search text", 100, {} };
    Figure choosing { "a patient chosen from the list", 20, {} };
    Figure choosingAndWindow { "a patient chosen, then infus0frm opened", 20, {} };

    patients::PatientWindow *window = nullptr;
    measure(
        opening, [] {},
        [&window, session] {
            window = new patients::PatientWindow(*session);
            window->show();
            QCoreApplication::processEvents();
        },
        [&window] {
            delete window;
            settle();
        });

    window = new patients::PatientWindow(*session);
    window->show();
    settle();
    auto *search = window->findChild<QLineEdit *>(QStringLiteral("patientSearch"));
    auto *list = window->findChild<QListWidget *>(QStringLiteral("patientList"));
    const QStringList searches { QStringLiteral("иванов"), QStringLiteral("5"), QStringLiteral("ИБ-0999"),
        QStringLiteral("нет такого"), QString() };
    int next = 0;
    measure(
        filtering, [] {},
        [&] {
            search->setText(searches[next++ % searches.size()]);
            QCoreApplication::processEvents();
        },
        [] {});
    search->clear();

    // Each round chooses another patient, from the top of the list, as a doctor does.
    int row = 0;
    const auto choose = [&] {
        QListWidgetItem *item = list->item(row++ % 20);
        list->setCurrentItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCoreApplication::processEvents();
    };
    measure(
        choosing, [] {}, choose, [] {});
    Infus0Frm *calculator = nullptr;
    measure(
        choosingAndWindow, [] {},
        [&] {
            choose();
            calculator = new Infus0Frm();
            calculator->show();
            QCoreApplication::processEvents();
        },
        [&calculator] {
            delete calculator;
            settle();
        });
    delete window;

    bool within = true;
    std::printf("%-52s %8s %8s %8s %8s\n", "step (10,000 patients)", "min ms", "median", "max", "target");
    for (const Figure *figure : { &opening, &filtering, &choosing, &choosingAndWindow }) {
        const double middle = median(figure->ms);
        within = within && middle <= figure->targetMs;
        const auto [least, most] = std::minmax_element(figure->ms.begin(), figure->ms.end());
        std::printf("%-52s %8.2f %8.2f %8.2f %8.0f\n", figure->what, *least, middle, *most, figure->targetMs);
    }
    return within ? 0 : 1;
}
