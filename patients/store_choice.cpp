#include "patients/store_choice.h"

#include <QSettings>
#include <QStandardPaths>

#include <cctype>
#include <optional>
#include <utility>

namespace patients
{

namespace
{

// How long a connection waits for a server that does not answer, unless the URI says.
constexpr int connectTimeoutSeconds = 5;

// The modes of TLS that verify the server's certificate.
bool verifiesServer(const QString &sslmode)
{
    return sslmode == QLatin1String("verify-full") || sslmode == QLatin1String("verify-ca");
}

// A part of a URI with its %XX escapes read as libpq reads them; none when an escape is
// broken or stands for a zero byte.
std::optional<QString> decoded(const QString &part)
{
    QByteArray bytes;
    const QByteArray raw = part.toUtf8();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            bytes += raw[i];
            continue;
        }
        const QByteArray digits = raw.mid(i + 1, 2);
        if (digits.size() != 2 || !std::isxdigit(uchar(digits[0])) || !std::isxdigit(uchar(digits[1])))
            return std::nullopt;
        const int byte = digits.toInt(nullptr, 16);
        if (byte == 0)
            return std::nullopt;
        bytes += char(byte);
        i += 2;
    }
    return QString::fromUtf8(bytes);
}

// A value as libpq's key = value form quotes it.
QString quoted(const QString &value)
{
    QString text = value;
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The connection's parameters in the order they were given, a later one replacing an earlier
// one of the same name as in libpq.
class Parameters
{
public:
    void set(const QString &key, const QString &value)
    {
        for (auto &pair : m_pairs) {
            if (pair.first == key) {
                pair.second = value;
                return;
            }
        }
        m_pairs.append({ key, value });
    }
    std::optional<QString> value(const QString &key) const
    {
        for (const auto &pair : m_pairs) {
            if (pair.first == key)
                return pair.second;
        }
        return std::nullopt;
    }
    const QList<std::pair<QString, QString>> &pairs() const { return m_pairs; }

private:
    QList<std::pair<QString, QString>> m_pairs;
};

// Where a password belongs instead of our settings or command line.
QString passwordRefused()
{
    return QStringLiteral("Адрес картотеки отделения содержит пароль; пароль не хранится в настройках программы и "
                          "не передаётся в командной строке, подключение отклонено. Уберите пароль из адреса: "
                          "PostgreSQL берёт его из файла ~/.pgpass или из файла служб (service), а без пароля "
                          "подключаются по сертификату клиента, через Kerberos или по локальному сокету "
                          "(peer).");
}

StoreChoice refused(const QString &problem)
{
    StoreChoice choice;
    choice.ward = true;
    choice.problem = problem;
    return choice;
}

QString unreadable(const QString &reason)
{
    return QStringLiteral("Адрес картотеки отделения не читается: %1. Адрес записывается как "
                          "postgresql://сервер/база?sslmode=verify-full.")
        .arg(reason);
}

// The hosts and ports of the URI's authority (host[:port][,...], a host in brackets for an IPv6
// address) into PARAMETERS; false with REASON when it cannot be read.
bool readHosts(const QString &authority, Parameters &parameters, QString &reason)
{
    QStringList hosts;
    QStringList ports;
    bool anyPort = false;
    for (const QString &hostAndPort : authority.split(QLatin1Char(','))) {
        QString host = hostAndPort;
        QString port;
        if (hostAndPort.startsWith(QLatin1Char('['))) {
            const qsizetype end = hostAndPort.indexOf(QLatin1Char(']'));
            if (end < 0) {
                reason = QStringLiteral("нет закрывающей скобки «]» у адреса IPv6");
                return false;
            }
            host = hostAndPort.mid(1, end - 1);
            const QString after = hostAndPort.mid(end + 1);
            if (!after.isEmpty() && !after.startsWith(QLatin1Char(':'))) {
                reason = QStringLiteral("после адреса IPv6 в скобках ожидается «:» и порт");
                return false;
            }
            port = after.mid(1);
        } else if (const qsizetype colon = hostAndPort.indexOf(QLatin1Char(':')); colon >= 0) {
            host = hostAndPort.left(colon);
            port = hostAndPort.mid(colon + 1);
        }
        const std::optional<QString> hostText = decoded(host);
        const std::optional<QString> portText = decoded(port);
        if (!hostText || !portText) {
            reason = QStringLiteral("неверный знак %-кодирования в имени сервера или порте");
            return false;
        }
        hosts << *hostText;
        ports << *portText;
        anyPort = anyPort || !portText->isEmpty();
    }
    if (hosts.size() > 1 || !hosts.constFirst().isEmpty())
        parameters.set(QStringLiteral("host"), hosts.join(QLatin1Char(',')));
    if (anyPort)
        parameters.set(QStringLiteral("port"), ports.join(QLatin1Char(',')));
    return true;
}

// Whether every host the connection may reach is a Unix socket on this computer (no host: the
// default socket), so that nothing goes over a network. A service file, or the environment's
// PGHOST or PGHOSTADDR, may name hosts this cannot see: they count as the network.
bool socketsOnly(const Parameters &parameters)
{
    if (parameters.value(QStringLiteral("hostaddr")))
        return false;
    std::optional<QString> hosts = parameters.value(QStringLiteral("host"));
    if (!hosts) {
        if (parameters.value(QStringLiteral("service")) || qEnvironmentVariableIsSet("PGSERVICE")
            || qEnvironmentVariableIsSet("PGHOSTADDR"))
            return false;
        if (!qEnvironmentVariableIsSet("PGHOST"))
            return true;
        hosts = qEnvironmentVariable("PGHOST");
    }
    for (const QString &host : hosts->split(QLatin1Char(','))) {
        if (!host.isEmpty() && !host.startsWith(QLatin1Char('/')))
            return false;
    }
    return true;
}

// The ward's store as the user is told of it.
QString serverText(const Parameters &parameters)
{
    const QString database = parameters.value(QStringLiteral("dbname")).value_or(QString());
    QString where;
    if (const std::optional<QString> hosts = parameters.value(QStringLiteral("host")))
        where = hosts->split(QLatin1Char(',')).join(QLatin1String(", "));
    else if (const std::optional<QString> service = parameters.value(QStringLiteral("service")))
        where = QStringLiteral("служба %1").arg(*service);
    else
        where = QStringLiteral("локальный сервер");
    return database.isEmpty() ? where : QStringLiteral("%1, база %2").arg(where, database);
}

} // namespace

StoreChoice chooseStore(const QString &given)
{
    QString rest;
    for (const QLatin1String scheme : { QLatin1String("postgresql://"), QLatin1String("postgres://") }) {
        if (given.startsWith(scheme))
            rest = given.mid(scheme.size());
    }
    if (rest.isNull()) {
        StoreChoice choice;
        choice.file = given;
        return choice;
    }

    Parameters parameters;
    QString query;
    if (const qsizetype mark = rest.indexOf(QLatin1Char('?')); mark >= 0) {
        query = rest.mid(mark + 1);
        rest.truncate(mark);
    }
    std::optional<QString> database;
    if (const qsizetype slash = rest.indexOf(QLatin1Char('/')); slash >= 0) {
        database = decoded(rest.mid(slash + 1));
        if (!database)
            return refused(unreadable(QStringLiteral("неверный знак %-кодирования в имени базы")));
        rest.truncate(slash);
    }
    if (const qsizetype at = rest.indexOf(QLatin1Char('@')); at >= 0) {
        const QString user = rest.left(at);
        if (user.contains(QLatin1Char(':')))
            return refused(passwordRefused());
        const std::optional<QString> name = decoded(user);
        if (!name)
            return refused(unreadable(QStringLiteral("неверный знак %-кодирования в имени пользователя")));
        if (!name->isEmpty())
            parameters.set(QStringLiteral("user"), *name);
        rest = rest.mid(at + 1);
    }
    QString reason;
    if (!readHosts(rest, parameters, reason))
        return refused(unreadable(reason));
    if (database && !database->isEmpty())
        parameters.set(QStringLiteral("dbname"), *database);
    if (!query.isEmpty()) {
        for (const QString &pair : query.split(QLatin1Char('&'))) {
            const QStringList parts = pair.split(QLatin1Char('='));
            if (parts.size() != 2 || parts[0].isEmpty())
                return refused(unreadable(QStringLiteral("параметр «%1» не в виде имя=значение").arg(parts[0])));
            const std::optional<QString> key = decoded(parts[0]);
            const std::optional<QString> value = decoded(parts[1]);
            if (!key || !value)
                return refused(unreadable(QStringLiteral("неверный знак %-кодирования в параметре")));
            // libpq reads the older ssl=true of JDBC's URIs as sslmode=require.
            if (*key == QLatin1String("ssl") && *value == QLatin1String("true"))
                parameters.set(QStringLiteral("sslmode"), QStringLiteral("require"));
            else
                parameters.set(*key, *value);
        }
    }
    for (const char *secret : { "password", "sslpassword" }) {
        if (parameters.value(QLatin1String(secret)))
            return refused(passwordRefused());
    }
    // Qt's driver reads a semicolon in its options as a space, whatever quotes it.
    for (const auto &pair : parameters.pairs()) {
        if (pair.first.contains(QLatin1Char(';')) || pair.second.contains(QLatin1Char(';')))
            return refused(unreadable(QStringLiteral("знак «;» в адресе не поддерживается")));
    }

    StoreChoice choice;
    choice.ward = true;
    choice.server = serverText(parameters);
    const std::optional<QString> sslmode = parameters.value(QStringLiteral("sslmode"));
    if (!socketsOnly(parameters)) {
        // libpq's own default, prefer, takes whatever the network offers.
        const bool namesNetworkHost
            = parameters.value(QStringLiteral("host")) || parameters.value(QStringLiteral("hostaddr"));
        if ((sslmode && !verifiesServer(*sslmode)) || (!sslmode && namesNetworkHost)) {
            choice.problem = QStringLiteral("Картотека отделения «%1»: подключение по сети без проверки сертификата "
                                            "сервера (sslmode=%2) не допускается; ничего не отправлено. Укажите в "
                                            "адресе sslmode=verify-full (или verify-ca) и сертификат центра "
                                            "сертификации сервера.")
                                 .arg(choice.server, sslmode.value_or(QStringLiteral("prefer")));
            return choice;
        }
        // Where the URI leaves the hosts to a service file or the environment, the server's
        // certificate is verified all the same; a service file's own mode gives way to it.
        if (!sslmode)
            parameters.set(QStringLiteral("sslmode"), QStringLiteral("verify-full"));
    }
    if (!parameters.value(QStringLiteral("connect_timeout")))
        parameters.set(QStringLiteral("connect_timeout"), QString::number(connectTimeoutSeconds));
    QStringList connection;
    for (const auto &pair : parameters.pairs())
        connection << pair.first + QLatin1Char('=') + quoted(pair.second);
    choice.connection = connection.join(QLatin1Char(' '));
    return choice;
}

QString configuredStore()
{
    // locateAll gives the user's own file first, then the ward's folders in their order.
    const QStringList files = QStandardPaths::locateAll(
        QStandardPaths::GenericConfigLocation, QStringLiteral("icu-desktop/icu-desktop.conf"));
    for (const QString &file : files) {
        const QSettings settings(file, QSettings::IniFormat);
        const QVariant value = settings.value(QStringLiteral("store"));
        if (!value.isValid())
            continue;
        // An unquoted value with commas (several hosts) is read as a list.
        return value.userType() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                          : value.toString();
    }
    return QString();
}

StoreChoice storeInUse(const QString &given)
{
    return chooseStore(given.isEmpty() ? configuredStore() : given);
}

} // namespace patients
