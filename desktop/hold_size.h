#pragma once

#include <QStringList>

class QLabel;

namespace desktop
{

// Makes LABEL at least as large as it needs to show each of TEXTS whole, in its own font and
// frame (those its look gives counted), so that a result arriving later changes the
// text and moves nothing; the text it shows now stays.
void holdSizeFor(QLabel *label, const QStringList &texts);

} // namespace desktop
