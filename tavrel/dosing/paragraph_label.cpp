/*
 * Sizes and paints a word-wrapped label from a copy of its text in which each run of two or more
 * blanks becomes a line break. heightForWidth, sizeHint and paintEvent all measure that same shown
 * text inside the same margin-reduced area, so the layout gives the label the height it paints.
 */
#include "dosing/paragraph_label.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

QString ParagraphLabel::shownText() const
{
    // Left to the label, a run of blanks that fits on the line keeps the next paragraph
    // on it, and one at a line's end vanishes.
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    QString shown = text();
    // The text is replaced on a copy, so for example "1. a  2. b" is painted as two lines while
    // text() still returns it unchanged.
    return shown.replace(blankRun, QStringLiteral("\n"));
}

QRect ParagraphLabel::textArea(const QRect &contents) const
{
    return contents.adjusted(margin(), margin(), -margin(), -margin());
}

int ParagraphLabel::heightForWidth(int width) const
{
    const QMargins frame = contentsMargins();
    // The width left after the frame's margins, with unbounded height, so the word-wrapped
    // bounding rectangle can grow as tall as the text needs.
    const QRect area = textArea(QRect(0, 0, width - frame.left() - frame.right(), QWIDGETSIZE_MAX));
    const QRect text = fontMetrics().boundingRect(area, int(alignment()) | Qt::TextWordWrap, shownText());
    return text.height() + 2 * margin() + frame.top() + frame.bottom();
}

QSize ParagraphLabel::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    // Keeps QLabel's width but never less than the height the shown paragraphs need at that width.
    return { hint.width(), std::max(hint.height(), heightForWidth(hint.width())) };
}

void ParagraphLabel::paintEvent(QPaintEvent *event)
{
    // Only the frame is drawn by the base class; the text is drawn here so that the shown text,
    // not the raw text, is painted.
    QFrame::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, textArea(contentsRect()),
        QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextWordWrap, palette(), isEnabled(), shownText(),
        foregroundRole());
}
