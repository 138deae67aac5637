#include "shell/steady_layout.h"

#include "shell/numeric_rules.h"

#include <QLabel>
#include <QWidget>

#include <limits>

QStringList widestLongTexts()
{
    return { LongText(std::numeric_limits<std::int32_t>::min()) };
}

void holdSizeFor(QLabel *label, const QStringList &texts)
{
    // The size hint follows the font and frame the style sheet gives, so measure polished.
    label->ensurePolished();
    const QString shown = label->text();
    QSize needed = label->minimumSize();
    for (const QString &text : texts) {
        label->setText(text);
        needed = needed.expandedTo(label->sizeHint());
    }
    label->setText(shown);
    label->setMinimumSize(needed);
}

void sizeFromLayout(QWidget *window)
{
    // The layout's own minimum leaves out the height word wrap needs; its size hint does not.
    const QSize needed = window->sizeHint().expandedTo(window->minimumSizeHint());
    window->setMinimumSize(needed);
    window->resize(window->size().expandedTo(needed));
}
