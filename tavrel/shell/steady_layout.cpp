#include "shell/steady_layout.h"

#include "shell/numeric_rules.h"

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <limits>

QStringList widestLongTexts()
{
    return { LongText(std::numeric_limits<std::int32_t>::min()) };
}

void sizeFromLayout(QWidget *window)
{
    // Measured with the font and frames the style sheet gives every control.
    window->ensurePolished();
    // A group box asks only for its title's text and a space; its frame's corners need
    // about a line's height on either side too, or a larger font cuts the title.
    for (QGroupBox *group : window->findChildren<QGroupBox *>()) {
        if (group->title().isEmpty())
            continue;
        const QFontMetrics metrics = group->fontMetrics();
        const int title = metrics.size(Qt::TextShowMnemonic, group->title()).width();
        group->setMinimumWidth(std::max(group->minimumWidth(), title + 2 * metrics.height()));
    }
    // The layout's own minimum leaves out the height word wrap needs; its size hint does not.
    const QSize needed = window->sizeHint().expandedTo(window->minimumSizeHint());
    window->setMinimumSize(needed);
    // The form's drawn size is the size a doctor knows the window at; the layout only adds
    // room where it needs more, as with a larger font.
    window->resize(window->size().expandedTo(needed));
}
