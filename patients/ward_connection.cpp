#include "patients/ward_connection.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

namespace patients
{

bool openWardConnection(const StoreChoice &choice, const QString &name, QString &problem)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        problem = QStringLiteral("Картотека отделения недоступна: нет модуля PostgreSQL для Qt "
                                 "(пакет libqt6sql6-psql).");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    // Every parameter goes through the options: the driver quotes none of them, and they are
    // given already quoted in libpq's key = value form.
    db.setConnectOptions(choice.connection);
    if (db.open())
        return true;
    // libpq's own text says why (no route, refused, a certificate not trusted, no such role); it
    // names the server and never a password, which the URI cannot hold.
    problem = QStringLiteral("Сервер картотеки отделения «%1» недоступен: %2")
                  .arg(choice.server, db.lastError().databaseText().trimmed());
    return false;
}

bool isLostConnection(const QSqlError &error)
{
    // SQLSTATE class 08 (connection exception) and 57P0x (the server shutting down); a
    // connection that is simply gone gives the driver's text without a state.
    const QString state = error.nativeErrorCode();
    return state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P0"))
        || (state.isEmpty() && error.type() != QSqlError::NoError);
}

} // namespace patients
