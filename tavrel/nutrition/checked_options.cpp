#include "nutrition/checked_options.h"

#include <QRadioButton>

QStringList checkedOptions(const QWidget *window)
{
    QStringList names;
    for (const QRadioButton *option : window->findChildren<QRadioButton *>()) {
        if (option->isChecked())
            names.append(option->objectName());
    }
    return names;
}
