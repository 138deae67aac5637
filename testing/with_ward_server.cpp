// with_ward_server PROGRAM [ARGUMENTS...]: runs PROGRAM with "--patients" the ward's store on a
// PostgreSQL server of its own, as the doctor role "ivanova", and ARGUMENTS; the store holds the
// patient ИБ-42 Смирнов (mass 82.5 kg). Prints what PROGRAM prints and ends with its status;
// the server is stopped and removed however PROGRAM ends. For the scenarios played against the
// ward's store (icu_add_ward_scenario_tests).

#include "patients/patient_store.h"
#include "testing/postgres_server.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: with_ward_server PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    testing::PostgresServer server;
    if (!server.start() || !server.makeWardDatabase(QStringLiteral("icu"), { QStringLiteral("ivanova") }, {})) {
        std::fprintf(stderr, "%s\n", server.problem().toLocal8Bit().constData());
        return 2;
    }
    const QString store = server.socketUri(QStringLiteral("ivanova"), QStringLiteral("icu"));
    {
        patients::PatientStore patients(store);
        patients::PatientData patient;
        patient.caseNumber = QStringLiteral("ИБ-42");
        patient.name = QStringLiteral("Смирнов");
        patient.value(patients::Quantity::Mass) = 82.5;
        if (!patients.add(patient)) {
            std::fprintf(stderr, "%s\n", patients.problem().toLocal8Bit().constData());
            return 2;
        }
    }
    const QString program = arguments.takeFirst();
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(program, QStringList { QStringLiteral("--patients"), store } + arguments);
    if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit)
        return 2;
    return run.exitCode();
}
