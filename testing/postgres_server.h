#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testing
{

// A PostgreSQL server of a test's own, in a temporary folder: made with initdb, run as Debian's
// postgres system user when the test runs as root (PostgreSQL refuses root), listening on a
// Unix socket in that folder, and with TLS also on 127.0.0.1 with a certificate of a throwaway
// certificate authority. Stopped and removed when the object goes; a guard process does the
// same when the test itself is killed. Never listens beyond the loopback.
class PostgresServer
{
public:
    // The folder of PostgreSQL's programs (initdb, pg_ctl, postgres, psql); empty when they are
    // not installed.
    static QString programFolder();

    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    enum class Listen { Socket, SocketAndTls };
    // Makes and starts the server; false with problem() saying why.
    bool start(Listen listen = Listen::Socket);
    QString problem() const { return m_problem; }
    // Stops the server at once, as a crash or a lost network would (pg_ctl stop -m immediate),
    // and starts it again on what it had kept.
    void stop();
    bool restart();

    QString socketFolder() const { return m_dir ? m_dir->path() : QString(); }
    int port() const { return m_port; }
    // The certificate authority that signed the server's certificate, and one that did not.
    QString authorityFile() const { return m_dir->filePath(QStringLiteral("ca.crt")); }
    QString otherAuthorityFile() const { return m_dir->filePath(QStringLiteral("other-ca.crt")); }

    // Runs SQL through psql as ROLE (the superuser when empty) on DATABASE; false with problem()
    // holding psql's message when it fails. OUTPUT gets what it prints, unaligned.
    bool psql(const QString &sql, const QString &database = QStringLiteral("postgres"), const QString &role = {},
        QString *output = nullptr);
    // Makes DATABASE with the ward's schema loaded (data/ward-store.sql) and a login role for each
    // of DOCTORS (group icu_doctor) and ADMINS (group icu_admin).
    bool makeWardDatabase(const QString &database, const QStringList &doctors, const QStringList &admins);
    // The URI of DATABASE as ROLE over the socket, and over TCP with TLS verified by AUTHORITY.
    QString socketUri(const QString &role, const QString &database) const;
    QString tlsUri(const QString &role, const QString &database, const QString &authority) const;

private:
    bool runAsServer(const QString &program, const QStringList &arguments);
    bool runOpenssl(const QStringList &arguments);
    bool makeCertificates();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_problem;
    QString m_options;
    int m_port = 0;
    bool m_running = false;
};

} // namespace testing
