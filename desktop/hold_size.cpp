#include "desktop/hold_size.h"

#include <QLabel>

namespace desktop
{

void holdSizeFor(QLabel *label, const QStringList &texts)
{
    // The size hint follows the font and frame the label's look gives, so measure polished.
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

} // namespace desktop
