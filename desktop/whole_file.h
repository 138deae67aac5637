#pragma once

#include <QByteArray>
#include <QString>

namespace desktop
{

// Writes DATA as FILE, a file the user asked for (a PDF, an export), whole or not at all: the
// data goes to a file beside FILE that takes FILE's place only once every byte is written.
// False when that fails (no such folder, a full disk, a folder of that name): FILE is then as
// it was, or still absent.
bool writeWholeFile(const QString &file, const QByteArray &data);

} // namespace desktop
