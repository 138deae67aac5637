#pragma once

#include "class_membership.h"

#include <QRectF>

class PageCanvas;
class QLocale;

// The membership bars of the report: classes 1 to 4 on a fixed axis from 0.5 to 4.5,
// membership 0 to 1 in steps of 0.2, each bar marked with its value. `area` is in
// millimetres and includes the axis labels and the title.
void paintReportChart(PageCanvas &canvas, const QRectF &area, const Memberships &memberships, const QLocale &locale);
