#pragma once

#include <QString>
#include <QStringList>

namespace patients
{

// Which store a program uses: the user's SQLite file (or another file), or the ward's store on
// a PostgreSQL server, named by a connection URI in libpq's own syntax
// (postgresql://[user@][host][:port][,...][/database][?name=value&...]). Read before anything
// is opened; a URI that would send a password from our settings, or send anything over TCP
// without a verified TLS connection, is refused here.
struct StoreChoice {
    // The store is the ward's (a URI was given) rather than a file on this computer.
    bool ward = false;
    // A file: its path, empty for the user's own (PatientStore::defaultFile()).
    QString file;
    // The ward's store: the connection's parameters in libpq's key = value form, as Qt's
    // PostgreSQL driver passes them on (its connection options).
    QString connection;
    // The ward's store as the user is told of it: the servers and the database, never a user
    // name or anything secret.
    QString server;
    // Why the given store is refused; empty when it is not. Nothing is opened then.
    QString problem;
};

// The store GIVEN names: a URI beginning with postgresql:// or postgres://, else a file (an
// empty text: the user's own file). The connection waits at most 5 s for a server unless the
// URI sets connect_timeout.
StoreChoice chooseStore(const QString &given);

// The setting "store" of icu-desktop/icu-desktop.conf in the XDG configuration folders, the
// user's own file ($XDG_CONFIG_HOME, ~/.config) over the ward's ($XDG_CONFIG_DIRS, /etc/xdg);
// empty when no file sets it.
QString configuredStore();

// The store a program uses: GIVEN on its command line, else the configured one, else the
// user's own file.
StoreChoice storeInUse(const QString &given);

} // namespace patients
