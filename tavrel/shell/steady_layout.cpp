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
    // Measured with the font and frames the looks give every control as it is polished.
    window->ensurePolished();
    // The layout's own minimum leaves out the height word wrap needs; its size hint does not.
    const QSize needed = window->sizeHint().expandedTo(window->minimumSizeHint());
    window->setMinimumSize(needed);
    // The form's drawn size is the size a doctor knows the window at; the layout only adds
    // room where it needs more, as with a larger font.
    window->resize(window->size().expandedTo(needed));
}
