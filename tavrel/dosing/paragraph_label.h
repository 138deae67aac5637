#pragma once

#include <QLabel>

// A word-wrapped label whose text separates paragraphs by a run of blanks: each run
// starts a new line on screen, while the label's text stays exactly as written.
class ParagraphLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
