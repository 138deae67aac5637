// The choice of the store: a file or the ward's PostgreSQL server by a libpq URI, what such a
// URI becomes for Qt's driver, the URIs refused before anything is sent, and the setting read
// from the XDG configuration folders.

#include "patients/store_choice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using patients::StoreChoice;

class TestStoreChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fileOrWard_data();
    void fileOrWard();
    void refused_data();
    void refused();
    void configured_data();
    void configured();
};

void TestStoreChoice::initTestCase()
{
    // The environment's defaults for libpq would change which hosts a URI reaches.
    for (const char *name : { "PGHOST", "PGHOSTADDR", "PGSERVICE", "PGSSLMODE" })
        qunsetenv(name);
}

void TestStoreChoice::fileOrWard_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("ward");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("server");

    QTest::newRow("nothing: the user's own file") << "" << false << ""
                                                  << ""
                                                  << "";
    QTest::newRow("a file") << "/srv/icu/patients.sqlite" << false << "/srv/icu/patients.sqlite"
                            << ""
                            << "";
    QTest::newRow("a file named like a URI without its slashes")
        << "postgresql:patients.sqlite" << false << "postgresql:patients.sqlite"
        << ""
        << "";
    QTest::newRow("a TCP host with verify-full")
        << "postgresql://db.ward/icu?sslmode=verify-full" << true << ""
        << "host='db.ward' dbname='icu' sslmode='verify-full' connect_timeout='5'"
        << "db.ward, база icu";
    QTest::newRow("the short scheme, verify-ca, a port and a user")
        << "postgres://ivanova@db.ward:5433/icu?sslmode=verify-ca" << true << ""
        << "user='ivanova' host='db.ward' port='5433' dbname='icu' sslmode='verify-ca' connect_timeout='5'"
        << "db.ward, база icu";
    QTest::newRow("the default local socket needs no TLS") << "postgresql:///icu" << true << ""
                                                           << "dbname='icu' connect_timeout='5'"
                                                           << "локальный сервер, база icu";
    QTest::newRow("a socket folder percent-encoded") << "postgresql://%2Fvar%2Frun%2Fpostgresql/icu" << true << ""
                                                     << "host='/var/run/postgresql' dbname='icu' connect_timeout='5'"
                                                     << "/var/run/postgresql, база icu";
    QTest::newRow("a socket folder as host= in the query")
        << "postgresql:///icu?host=/tmp/ward%20db&sslmode=disable" << true << ""
        << "dbname='icu' host='/tmp/ward db' sslmode='disable' connect_timeout='5'"
        << "/tmp/ward db, база icu";
    QTest::newRow("a service: the certificate verified all the same")
        << "postgresql:///icu?service=ward" << true << ""
        << "dbname='icu' service='ward' sslmode='verify-full' connect_timeout='5'"
        << "служба ward, база icu";
    QTest::newRow("failover hosts with their ports")
        << "postgresql://db1:5432,db2/icu?target_session_attrs=read-write&sslmode=verify-full" << true << ""
        << "host='db1,db2' port='5432,' dbname='icu' target_session_attrs='read-write' sslmode='verify-full' "
           "connect_timeout='5'"
        << "db1, db2, база icu";
    QTest::newRow("an IPv6 address in brackets")
        << "postgresql://[::1]:5433/icu?sslmode=verify-ca" << true << ""
        << "host='::1' port='5433' dbname='icu' sslmode='verify-ca' connect_timeout='5'"
        << "::1, база icu";
    QTest::newRow("the URI's own timeout kept") << "postgresql:///icu?connect_timeout=2" << true << ""
                                                << "dbname='icu' connect_timeout='2'"
                                                << "локальный сервер, база icu";
    QTest::newRow("quotes and backslashes kept by escaping") << "postgresql:///it%27s%5Cdb" << true << ""
                                                             << "dbname='it\\'s\\\\db' connect_timeout='5'"
                                                             << "локальный сервер, база it's\\db";
    QTest::newRow("Cyrillic percent-encoded") << "postgresql:///%D0%BE%D1%80%D0%B8%D1%82" << true << ""
                                              << "dbname='орит' connect_timeout='5'"
                                              << "локальный сервер, база орит";
}

void TestStoreChoice::fileOrWard()
{
    QFETCH(QString, given);
    QFETCH(bool, ward);
    QFETCH(QString, file);
    QFETCH(QString, connection);
    QFETCH(QString, server);
    const StoreChoice choice = patients::chooseStore(given);
    QCOMPARE(choice.problem, QString());
    QCOMPARE(choice.ward, ward);
    QCOMPARE(choice.file, file);
    QCOMPARE(choice.connection, connection);
    QCOMPARE(choice.server, server);
}

void TestStoreChoice::refused_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("saying");

    const QString password = QStringLiteral("~/.pgpass");
    QTest::newRow("a password after the user")
        << "postgresql://ivanova:secret@db.ward/icu?sslmode=verify-full" << password;
    QTest::newRow("an empty password after the user") << "postgresql://ivanova:@%2Ftmp/icu" << password;
    QTest::newRow("a password in the query") << "postgresql:///icu?password=secret" << password;
    QTest::newRow("a password of the client key") << "postgresql:///icu?sslpassword=secret" << password;
    QTest::newRow("TCP without sslmode") << "postgresql://db.ward/icu"
                                         << "sslmode=prefer";
    QTest::newRow("TCP with require") << "postgresql://db.ward/icu?sslmode=require"
                                      << "sslmode=require";
    QTest::newRow("ssl=true is require") << "postgresql://db.ward/icu?ssl=true"
                                         << "sslmode=require";
    QTest::newRow("one failover host over TCP") << "postgresql://%2Ftmp,db2/icu?sslmode=disable"
                                                << "sslmode=disable";
    QTest::newRow("a socket host with a TCP address") << "postgresql://%2Ftmp/icu?hostaddr=10.0.0.5&sslmode=allow"
                                                      << "sslmode=allow";
    QTest::newRow("a service that may reach the network, with less") << "postgresql:///icu?service=ward&sslmode=prefer"
                                                                     << "sslmode=prefer";
    QTest::newRow("a broken escape") << "postgresql:///ic%G1"
                                     << "%-кодирования";
    QTest::newRow("an escaped zero byte") << "postgresql:///ic%00u"
                                          << "%-кодирования";
    QTest::newRow("a parameter without a value") << "postgresql:///icu?sslmode"
                                                 << "имя=значение";
    QTest::newRow("an IPv6 address unclosed") << "postgresql://[::1/icu"
                                              << "«]»";
    QTest::newRow("a semicolon Qt would read as a space") << "postgresql:///icu?application_name=a;b"
                                                          << "«;»";
}

void TestStoreChoice::refused()
{
    QFETCH(QString, given);
    QFETCH(QString, saying);
    const StoreChoice choice = patients::chooseStore(given);
    QVERIFY(choice.ward);
    QVERIFY2(choice.problem.contains(saying), qPrintable(choice.problem));
    QCOMPARE(choice.connection, QString());
    // Nothing secret is repeated to the user.
    QVERIFY(!choice.problem.contains(QLatin1String("secret")));
}

void TestStoreChoice::configured_data()
{
    QTest::addColumn<QString>("ward"); // the content of the ward's file, none when null
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");

    const QString server = QStringLiteral("[General]\nstore=\"postgresql://db.ward/icu?sslmode=verify-full\"\n");
    QTest::newRow("no file") << QString() << QString() << "";
    QTest::newRow("the ward's file for every workstation")
        << server << QString() << "postgresql://db.ward/icu?sslmode=verify-full";
    QTest::newRow("the user's file over the ward's") << server << "store=/home/ivanova/patients.sqlite\n"
                                                     << "/home/ivanova/patients.sqlite";
    QTest::newRow("a user's file without the setting leaves the ward's")
        << server << "other=1\n"
        << "postgresql://db.ward/icu?sslmode=verify-full";
    QTest::newRow("several hosts unquoted") << "store=postgresql://db1,db2/icu?sslmode=verify-full\n"
                                            << QString() << "postgresql://db1,db2/icu?sslmode=verify-full";
}

void TestStoreChoice::configured()
{
    QFETCH(QString, ward);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&dir](const QString &folder, const QString &text) {
        if (text.isNull())
            return true;
        QDir(dir.path()).mkpath(folder + QStringLiteral("/icu-desktop"));
        QFile file(dir.filePath(folder + QStringLiteral("/icu-desktop/icu-desktop.conf")));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    };
    QVERIFY(write(QStringLiteral("xdg"), ward));
    QVERIFY(write(QStringLiteral("home"), user));
    qputenv("XDG_CONFIG_DIRS", dir.filePath(QStringLiteral("xdg")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("home")).toLocal8Bit());
    QCOMPARE(patients::configuredStore(), expected);
    // Given on the command line, the setting is not read.
    QCOMPARE(patients::storeInUse(QStringLiteral("/tmp/given.sqlite")).file, QStringLiteral("/tmp/given.sqlite"));
    QCOMPARE(patients::storeInUse(QString()).ward, expected.startsWith(QLatin1String("postgresql:")));
}

QTEST_GUILESS_MAIN(TestStoreChoice)
#include "test_store_choice.moc"
