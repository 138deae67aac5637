#pragma once

#include <QStringList>

class QWidget;

namespace desktop
{

// The one way an output field gets its room: made when its window is, it holds each of TEXTS
// whole in its own font and frame (those its look gives counted), so that a result
// arriving later changes the text and moves nothing; the text it shows now stays.
// A label is made at least that large. A line edit, whose own size hint ignores its text,
// is given exactly the width its widest text needs.
void holdSizeFor(QWidget *field, const QStringList &texts);

} // namespace desktop
