#pragma once

#include <QStringList>

class QWidget;

// The object names of the window's checked option buttons.
QStringList checkedOptions(const QWidget *window);
