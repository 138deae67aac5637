#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;
class QPdfWriter;

namespace desktop
{

// Writes DATA as FILE, a file the user asked for (a PDF, an export), whole or not at all: the
// data goes to a file beside FILE that takes FILE's place only once every byte is written.
// False when that fails (no such folder, a full disk, a folder of that name): FILE is then as
// it was, or still absent. The file is the user's alone (0600), as the patient store is.
bool writeWholeFile(const QString &file, const QByteArray &data);

// The same for a file written piece by piece: WRITE puts the pieces on the device it is given
// and returns false as soon as one fell short (QIODevice::write gave fewer bytes).
bool writeWholeFile(const QString &file, const std::function<bool(QIODevice &)> &write);

// The same for a PDF that PAINT draws on the writer it is given (false when it could not).
// The PDF writer does not check what its device took, so the document is made in memory first.
bool writeWholePdf(const QString &file, const std::function<bool(QPdfWriter &)> &paint);

} // namespace desktop
