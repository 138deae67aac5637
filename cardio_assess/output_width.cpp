#include "output_width.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

void fitWidthToText(QLineEdit *field, const QString &longest)
{
    // Qt's line edit keeps two pixels between its frame and the text on either side, and needs
    // one more for the cursor after the last character, or it scrolls the text.
    constexpr int textPadding = 2 * 2 + 1;
    const QMargins margins = field->textMargins();
    const int textWidth
        = field->fontMetrics().horizontalAdvance(longest) + textPadding + margins.left() + margins.right();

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
