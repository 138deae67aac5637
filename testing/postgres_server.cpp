/*
 * Runs a throwaway PostgreSQL server for tests in its own temporary folder under /tmp. start finds
 * the programs and creates the folder. It then launches a detached watchdog that stops the server
 * and deletes the folder once the test process is gone, makes TLS certificates if asked, runs
 * initdb, writes pg_hba.conf, composes the server options and calls restart, which runs pg_ctl
 * start. stop, and the destructor through it, shut the server down at once, and restart can bring
 * it back on the same data and options. psql and makeWardDatabase send SQL over the socket, and
 * socketUri and tlsUri build connection URIs. Each failure stores its text in m_problem and
 * returns false.
 */
#include "testing/postgres_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace testing
{

namespace
{

// The name serves as the operating system user for runuser and chown, as initdb's superuser and as
// psql's default role.
constexpr const char *serverUser = "postgres";

// The programs run as the server's user: as it when the test runs as root, else as the test.
QStringList asServer(const QString &program, const QStringList &arguments)
{
    // As root, ("pg_ctl", {"stop"}) becomes runuser -u postgres -- pg_ctl stop.
    if (::geteuid() == 0)
        return QStringList { QStringLiteral("runuser"), QStringLiteral("-u"), QLatin1String(serverUser),
            QStringLiteral("--"), program }
        + arguments;
    return QStringList { program } + arguments;
}

bool ownedByServer(const QString &path)
{
    // Without root, the server runs as the test's own user, who already owns the folder.
    if (::geteuid() != 0)
        return true;
    QProcess chown;
    chown.start(QStringLiteral("chown"), { QStringLiteral("-R"), QLatin1String(serverUser), path });
    // A chown that cannot start, takes over 30 s or exits non-zero counts as a failure.
    return chown.waitForFinished(30000) && chown.exitStatus() == QProcess::NormalExit && chown.exitCode() == 0;
}

QString quotedForShell(const QString &text)
{
    QString quoted = text;
    // Each quote closes the quoting, adds an escaped quote and reopens it, so it's becomes
    // 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

// The fixed folder is tried first, then pg_config --bindir. A folder counts only when all four
// programs are in it, and an empty result means neither has them. Each call searches again.
QString PostgresServer::programFolder()
{
    const auto hasPrograms = [](const QString &folder) {
        for (const char *program : { "initdb", "pg_ctl", "postgres", "psql" }) {
            if (!QFile::exists(folder + QLatin1Char('/') + QLatin1String(program)))
                return false;
        }
        return true;
    };
    const QString debian = QStringLiteral("/usr/lib/postgresql/15/bin");
    if (hasPrograms(debian))
        return debian;
    QProcess config;
    config.start(QStringLiteral("pg_config"), { QStringLiteral("--bindir") });
    if (config.waitForFinished(10000) && config.exitCode() == 0) {
        const QString folder = QString::fromLocal8Bit(config.readAllStandardOutput()).trimmed();
        if (hasPrograms(folder))
            return folder;
    }
    return QString();
}

PostgresServer::PostgresServer() = default;

PostgresServer::~PostgresServer()
{
    stop();
}

bool PostgresServer::runAsServer(const QString &program, const QStringList &arguments)
{
    const QStringList command = asServer(programFolder() + QLatin1Char('/') + program, arguments);
    QProcess process;
    // Standard output and standard error are merged, so m_problem holds the program's whole
    // output. A program that cannot start, or takes over 60 s, also fails.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.constFirst(), command.mid(1));
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_problem = QStringLiteral("%1: %2").arg(program, QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

bool PostgresServer::runOpenssl(const QStringList &arguments)
{
    QProcess openssl;
    // The work runs in the temporary folder, so relative names such as ca.key land there. m_dir
    // must already exist.
    openssl.setWorkingDirectory(m_dir->path());
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        m_problem = QStringLiteral("openssl: %1").arg(QString::fromLocal8Bit(openssl.readAll()));
        return false;
    }
    return true;
}

// A certificate authority, the server's certificate it signs for 127.0.0.1 and localhost, and
// another authority that signs nothing of this server.
bool PostgresServer::makeCertificates()
{
    // Every certificate is valid for two days.
    const QString days = QStringLiteral("2");
    const auto authority = [&](const QString &name, const QString &subject) {
        return runOpenssl({ QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
            QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
            name + QStringLiteral(".key"), QStringLiteral("-out"), name + QStringLiteral(".crt"),
            QStringLiteral("-days"), days, QStringLiteral("-subj"), subject });
    };
    QFile extensions(m_dir->filePath(QStringLiteral("server.ext")));
    // The subject alternative names of the server's certificate, which verify-full compares with
    // the host connected to.
    if (!extensions.open(QIODevice::WriteOnly) || extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0)
        return false;
    extensions.close();
    // In order: two authorities, then the server's key and signing request, then the signature by
    // "ca". The chain stops at the first failure. Last of all, server.key becomes readable by its
    // owner only, as PostgreSQL requires of a key file.
    return authority(QStringLiteral("ca"), QStringLiteral("/CN=icu-test-ward-ca"))
        && authority(QStringLiteral("other-ca"), QStringLiteral("/CN=icu-test-other-ca"))
        && runOpenssl({ QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
            QStringLiteral("-nodes"), QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
            QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1") })
        && runOpenssl(
            { QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                QStringLiteral("-CA"), QStringLiteral("ca.crt"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.crt"),
                QStringLiteral("-days"), days, QStringLiteral("-extfile"), QStringLiteral("server.ext") })
        && QFile::setPermissions(m_dir->filePath(QStringLiteral("server.key")), QFile::ReadOwner | QFile::WriteOwner);
}

bool PostgresServer::start(Listen listen)
{
    if (programFolder().isEmpty()) {
        m_problem = QStringLiteral("PostgreSQL 15 is not installed (no initdb in /usr/lib/postgresql/15/bin or in "
                                   "pg_config --bindir); tools/setup.sh installs it");
        return false;
    }
    // A short path: a Unix socket's name has room for about a hundred characters.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/icu-pg-XXXXXX"));
    if (!m_dir->isValid()) {
        m_problem = QStringLiteral("no temporary folder");
        return false;
    }
    const QString folder = m_dir->path();
    const QString data = m_dir->filePath(QStringLiteral("data"));
    // Should the test be killed, this guard stops the server and removes its folder.
    QStringList stopCommand = asServer(programFolder() + QStringLiteral("/pg_ctl"),
        { QStringLiteral("-D"), data, QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate") });
    for (QString &word : stopCommand)
        word = quotedForShell(word);
    // Each second, kill -0 asks whether the test process still exists. Once it is gone, the server
    // is stopped at once and the folder removed. The shell is detached, so it outlives a killed
    // test.
    QProcess::startDetached(QStringLiteral("sh"),
        { QStringLiteral("-c"),
            QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; %2 >/dev/null 2>&1; rm -rf %3")
                .arg(QCoreApplication::applicationPid())
                .arg(stopCommand.join(QLatin1Char(' ')), quotedForShell(folder)) });

    // The port names the socket file, and the TCP port with TLS: one per test process.
    m_port = 20000 + int(QCoreApplication::applicationPid() % 20000);
    // The port was just derived from the process id: pid 123456 gives 20000 + 3456 = 23456, always
    // between 20000 and 39999. Certificates are made only for TLS.
    if (listen == Listen::SocketAndTls && !makeCertificates())
        return false;
    // The chown runs after the certificates, so their files change owner too, and before initdb,
    // which writes into the folder as the server's user.
    if (!ownedByServer(folder))
        return (m_problem = QStringLiteral("chown failed")), false;

    // initdb creates the cluster with trust authentication, UTF-8 and no locale, and skips syncing
    // to disk.
    if (!runAsServer(QStringLiteral("initdb"),
            { QStringLiteral("-D"), data, QStringLiteral("-U"), QLatin1String(serverUser), QStringLiteral("-A"),
                QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-locale"),
                QStringLiteral("--no-sync") }))
        return false;
    // Trust: the tests connect as any role without a password; over TCP only with TLS.
    QFile hba(data + QStringLiteral("/pg_hba.conf"));
    // Truncate replaces the pg_hba.conf initdb wrote, so these two lines are the only rules.
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || hba.write("local all all trust\nhostssl all all 127.0.0.1/32 trust\n") < 0)
        return (m_problem = QStringLiteral("pg_hba.conf not written")), false;
    hba.close();

    // Nothing is forced to the disk: a test's server needs to survive its own stop (a commit is
    // written to the system's cache before it returns), never a crash of the machine.
    m_options = QStringLiteral("-c unix_socket_directories='%1' -c port=%2 -c fsync=off -c full_page_writes=off")
                    .arg(folder)
                    .arg(m_port);
    if (listen == Listen::SocketAndTls)
        m_options += QStringLiteral(" -c listen_addresses='127.0.0.1' -c ssl=on -c ssl_cert_file='%1/server.crt' "
                                    "-c ssl_key_file='%1/server.key'")
                         .arg(folder);
    else
        m_options += QStringLiteral(" -c listen_addresses=''");
    return restart();
}

bool PostgresServer::restart()
{
    // start must have run, since it sets m_dir and m_options. With -w, pg_ctl waits up to 60 s for
    // the server to accept connections. On failure, the server log is appended to runAsServer's
    // message.
    const QString data = m_dir->filePath(QStringLiteral("data"));
    if (!runAsServer(QStringLiteral("pg_ctl"),
            { QStringLiteral("-D"), data, QStringLiteral("-o"), m_options, QStringLiteral("-l"),
                m_dir->filePath(QStringLiteral("server.log")), QStringLiteral("-w"), QStringLiteral("-t"),
                QStringLiteral("60"), QStringLiteral("start") })) {
        QFile log(m_dir->filePath(QStringLiteral("server.log")));
        if (log.open(QIODevice::ReadOnly))
            m_problem += QString::fromLocal8Bit(log.readAll());
        return false;
    }
    m_running = true;
    return true;
}

void PostgresServer::stop()
{
    if (!m_running)
        return;
    // The flag is cleared before the stop command runs, so a failed stop is not tried again by the
    // destructor.
    m_running = false;
    runAsServer(QStringLiteral("pg_ctl"),
        { QStringLiteral("-D"), m_dir->filePath(QStringLiteral("data")), QStringLiteral("stop"), QStringLiteral("-m"),
            QStringLiteral("immediate") });
}

bool PostgresServer::psql(const QString &sql, const QString &database, const QString &role, QString *output)
{
    QProcess psql;
    // -X skips the user's psqlrc, and -A with -t prints bare values. With ON_ERROR_STOP, any
    // failing statement makes psql exit non-zero. An empty role means the server's superuser.
    psql.start(programFolder() + QStringLiteral("/psql"),
        { QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"), QStringLiteral("-v"),
            QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), socketFolder(), QStringLiteral("-p"),
            QString::number(m_port), QStringLiteral("-U"), role.isEmpty() ? QLatin1String(serverUser) : role,
            QStringLiteral("-d"), database });
    // The SQL goes in on standard input, and closing the channel ends the script.
    psql.write(sql.toUtf8());
    psql.closeWriteChannel();
    if (!psql.waitForFinished(60000) || psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0) {
        m_problem = QString::fromLocal8Bit(psql.readAllStandardError());
        return false;
    }
    if (output)
        *output = QString::fromUtf8(psql.readAllStandardOutput()).trimmed();
    return true;
}

bool PostgresServer::makeWardDatabase(const QString &database, const QStringList &doctors, const QStringList &admins)
{
    // The schema's path comes from the ICU_WARD_SCHEMA macro.
    QFile schema(QStringLiteral(ICU_WARD_SCHEMA));
    if (!schema.open(QIODevice::ReadOnly))
        return (m_problem = QStringLiteral("no %1").arg(schema.fileName())), false;
    // Names are the test's own; quoted as identifiers all the same.
    const auto identifier = [](const QString &name) {
        // Inner quotes are doubled: ab"c becomes "ab""c".
        return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    };
    // The database is created first, then the schema is run inside it as one script.
    if (!psql(QStringLiteral("CREATE DATABASE %1").arg(identifier(database)))
        || !psql(QString::fromUtf8(schema.readAll()), database))
        return false;
    // All roles go in one script, and empty lists run no psql at all. CREATE ROLE … IN ROLE fails
    // unless icu_doctor and icu_admin already exist.
    QString roles;
    for (const QString &doctor : doctors)
        roles += QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE icu_doctor;\n").arg(identifier(doctor));
    for (const QString &admin : admins)
        roles += QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE icu_admin;\n").arg(identifier(admin));
    return roles.isEmpty() || psql(roles, database);
}

QString PostgresServer::socketUri(const QString &role, const QString &database) const
{
    // The socket folder, with its slashes percent-encoded, stands in the host's place, where libpq
    // reads a path as a socket directory.
    return QStringLiteral("postgresql://%1@%2:%3/%4")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(role)),
            QString::fromLatin1(QUrl::toPercentEncoding(socketFolder())), QString::number(m_port),
            QString::fromLatin1(QUrl::toPercentEncoding(database)));
}

QString PostgresServer::tlsUri(const QString &role, const QString &database, const QString &authority) const
{
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3?sslmode=verify-full&sslrootcert=%4")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(role)), QString::number(m_port),
            QString::fromLatin1(QUrl::toPercentEncoding(database)),
            QString::fromLatin1(QUrl::toPercentEncoding(authority)));
}

} // namespace testing
