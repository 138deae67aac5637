#include "shell/steady_layout.h"

#include "shell/numeric_rules.h"

#include <QLabel>
#include <QWidget>

#include <limits>

QStringList widestLongTexts()
{
    return { LongText(std::numeric_limits<std::int32_t>::min()) };
}

void sizeFromLayout(QWidget *window)
{
    // The layout's own minimum leaves out the height word wrap needs; its size hint does not.
    const QSize needed = window->sizeHint().expandedTo(window->minimumSizeHint());
    window->setMinimumSize(needed);
    window->resize(window->size().expandedTo(needed));
}
