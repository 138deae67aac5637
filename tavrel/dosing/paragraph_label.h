#pragma once

#include <QLabel>

// A word-wrapped label whose text separates paragraphs by a run of blanks: each run
// starts a new line on screen, while the label's text stays exactly as written.
class ParagraphLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The height of the text as painted, each paragraph on a line of its own.
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString shownText() const;
    QRect textArea(const QRect &contents) const;
};
