#pragma once

#include "patients/store_choice.h"

#include <QString>

class QSqlError;

namespace patients
{

// Opens the Qt SQL connection NAME to the ward's store CHOICE names, through Qt's PostgreSQL
// driver; false with PROBLEM saying which server and libpq's reason when it cannot. Waits no
// longer than the connection's timeout for a server that does not answer.
bool openWardConnection(const StoreChoice &choice, const QString &name, QString &problem);

// Whether ERROR means the connection to the server is gone (the server stopped, the network
// lost), rather than a statement refused.
bool isLostConnection(const QSqlError &error);

} // namespace patients
