/*
 * Puts a warning action on a line edit's trailing edge and keeps it in step with the text, either
 * from the caller's reader and range or from a hint the window works out. The sign is found again
 * by its object name, so each edit holds at most one.
 */
#include "desktop/plausibility_hint.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>

namespace desktop
{

namespace
{

// A combo box gives its line edit, null when the list is not editable; in that case, as for any
// other widget, the callers do nothing.
QLineEdit *editOf(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit;
    if (auto *list = qobject_cast<QComboBox *>(field))
        return list->lineEdit();
    return nullptr;
}

// Made on the first improbable value only: most fields never need it, and a start that
// loads no icon for them stays as quick as before.
QAction *signOf(QLineEdit *edit)
{
    if (QAction *sign = hintSignOf(edit))
        return sign;
    QAction *sign
        = edit->addAction(edit->style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    sign->setObjectName(QLatin1String(plausibilityHintName));
    return sign;
}

void showSign(QLineEdit *edit, const std::optional<QString> &hint)
{
    if (hint) {
        QAction *sign = signOf(edit);
        sign->setToolTip(*hint);
        sign->setVisible(true);
    } else if (QAction *sign = hintSignOf(edit)) {
        sign->setVisible(false);
    }
}

} // namespace

QAction *hintSignOf(const QLineEdit *edit)
{
    return edit ? edit->findChild<QAction *>(QLatin1String(plausibilityHintName), Qt::FindDirectChildrenOnly) : nullptr;
}

QString shownHint(const QLineEdit *edit)
{
    const QAction *sign = hintSignOf(edit);
    return sign && sign->isVisible() ? sign->toolTip() : QString();
}

QString plausibilityHintText(const PlausibleRange &range)
{
    const QLocale locale;
    return QStringLiteral("Необычное значение: ожидается от %1 до %2 %3. Проверьте ввод.")
        .arg(locale.toString(range.lowest), locale.toString(range.highest), QString::fromUtf8(range.unit));
}

void markImplausibleValues(QWidget *field, const PlausibleRange &range, NumberReader read)
{
    QLineEdit *edit = editOf(field);
    if (!edit)
        return;
    const auto follow = [edit, range, read = std::move(read)](const QString &text) {
        // Blank text is never read and shows no sign. The bounds count as plausible, so with 30 to
        // 250 kg, 250 shows nothing and 250.1 shows the sign.
        const std::optional<double> value = text.trimmed().isEmpty() ? std::nullopt : read(text);
        const bool improbable = value && (*value < range.lowest || *value > range.highest);
        showSign(edit, improbable ? std::optional(plausibilityHintText(range)) : std::nullopt);
    };
    QObject::connect(edit, &QLineEdit::textChanged, edit, follow);
    // Marks a value the field already holds when it is connected.
    follow(edit->text());
}

void showWarningSign(QWidget *field, const std::optional<QString> &hint)
{
    if (QLineEdit *edit = editOf(field))
        showSign(edit, hint);
}

} // namespace desktop
