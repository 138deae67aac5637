/*
 * Finds a text box's hint sign among its direct children by object name, and reads the sign's
 * tooltip only while it is visible.
 */
#include "playback/hint.h"

#include <QAction>
#include <QLineEdit>

namespace playback
{

QAction *hintSignOf(const QLineEdit *edit)
{
    return edit ? edit->findChild<QAction *>(QLatin1String(plausibilityHintName), Qt::FindDirectChildrenOnly) : nullptr;
}

QString shownHint(const QLineEdit *edit)
{
    const QAction *sign = hintSignOf(edit);
    return sign && sign->isVisible() ? sign->toolTip() : QString();
}

} // namespace playback
