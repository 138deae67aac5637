#include "dosing/paragraph_label.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

void ParagraphLabel::paintEvent(QPaintEvent *event)
{
    // Left to the label, a run of blanks that fits on the line keeps the next paragraph
    // on it, and one at a line's end vanishes.
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    QString shown = text();
    shown.replace(blankRun, QStringLiteral("\n"));

    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextWordWrap,
        palette(), isEnabled(), shown, foregroundRole());
}
