/*
 * Runs the numeric key filter on a line edit's key event and tells the caller whether to stop the
 * event.
 */
#include "fluids/number_key_filter.h"

#include "fluids/number_key.h"

#include <QKeyEvent>
#include <QLineEdit>

bool filterTypedNumberKey(QLineEdit *box, const QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.front().isPrint())
        return false;
    const std::optional<QChar> accepted = fluids::FilterNumberKey(typed.front());
    if (!accepted)
        return true;
    // The filter kept the character as typed, so the box types it itself.
    if (*accepted == typed.front())
        return false;
    // A comma, for example, is put in as a full stop at the cursor.
    box->insert(QString(*accepted));
    return true;
}
