#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

class QWidget;

namespace testing
{

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same) to 21 (black on
// white); 4.5 is the least for ordinary text (level AA).
double contrastRatio(const QColor &a, const QColor &b);

// The palette of a dark desktop theme: light text on dark windows, boxes and buttons, grey
// for what is disabled.
QPalette darkDesktopPalette();

// A control drawn with a colour of the program's own: its text on its background as it
// paints them now.
struct OwnColours {
    QString control; // "Label25", or the class and the parent's name for an unnamed control
    bool enabled = true;
    QColor text;
    QColor background;
    QColor enabledText; // the text's colour when the control is enabled
};

// Every visible label, group title, text box and button of WINDOW that shows a text, whose text or background
// colour is not the one the application's palette gives it, with the palette colours it paints
// with (the disabled group's when it is disabled). What a label, option button or group title
// writes on is taken from the window as it is drawn now, the colour of most of the control's
// pixels, whoever paints it (the label, a parent behind it, a style sheet).
QList<OwnColours> ownColours(QWidget *window);

// The controls of ownColours that a user cannot read: enabled ones below LEAST : 1, and
// disabled ones whose text has the colour of their enabled text (nothing tells them
// apart). One line a control: "Label25: #ffffff on #ffff80, 1.1 : 1".
QStringList hardToRead(QWidget *window, double least = 4.5);

} // namespace testing
