#include "desktop/hold_size.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace desktop
{

namespace
{

void holdLabelSize(QLabel *label, const QStringList &texts)
{
    const QString shown = label->text();
    QSize needed = label->minimumSize();
    for (const QString &text : texts) {
        label->setText(text);
        needed = needed.expandedTo(label->sizeHint());
    }
    label->setText(shown);
    label->setMinimumSize(needed);
}

// Measured as the line edit's own size hint measures its default width.
void holdLineEditWidth(QLineEdit *field, const QStringList &texts)
{
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, field->fontMetrics().horizontalAdvance(text));
    // Qt's line edit keeps two pixels between its frame and the text on either side, and needs
    // one more for the cursor after the last character, or it scrolls the text.
    constexpr int textPadding = 2 * 2 + 1;
    const QMargins margins = field->textMargins();
    const int textWidth = widest + textPadding + margins.left() + margins.right();

    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth
        = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QSize size = field->style()->sizeFromContents(
        QStyle::CT_LineEdit, &option, QSize(textWidth, field->sizeHint().height()), field);
    field->setFixedWidth(size.width());
}

} // namespace

void holdSizeFor(QWidget *field, const QStringList &texts)
{
    // The size hint follows the font and frame the field's look gives, so measure polished.
    field->ensurePolished();
    if (auto *label = qobject_cast<QLabel *>(field))
        holdLabelSize(label, texts);
    else if (auto *edit = qobject_cast<QLineEdit *>(field))
        holdLineEditWidth(edit, texts);
}

} // namespace desktop
