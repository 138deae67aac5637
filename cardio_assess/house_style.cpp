#include "house_style.h"

#include <QApplication>
#include <QFile>

void applyHouseStyle(QApplication &app)
{
    QFile styleSheet(QStringLiteral(":/cardio_assess/cardio_assess.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
}
