#include "shell/window_look.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVariant>

namespace window_look
{

namespace
{

using desktop::Look;

const QColor black(0, 0, 0);
const QColor disabledGrey(190, 190, 190);
// Pure red darkened to 4.5 : 1 on the captions' cyan, where the hint line and the death rate
// stand: a warning must be read as easily as the figures around it.
const QColor red(204, 0, 0);
const QColor gray(128, 128, 128);
const QColor white(255, 255, 255);
const QColor scorePink(255, 192, 255);

// Black text, grey when disabled: what every label, option button and check box starts from.
Look text(const Look &look = Look())
{
    return look.withText(look.text.value_or(black), disabledGrey);
}

Look coloured(const QColor &colour, const Look &look)
{
    return look.withText(colour, disabledGrey);
}

const desktop::RoleLook labelLooks[] = {
    { "output", text(Look().withBackground(resultYellow).withBorder(black).withFramedIndent()) },
    { "caption", text(Look().withBackground(captionCyan)) },
    // The red hint line under a mode list.
    { "hint", coloured(red, Look().withBold()) },
    { "heading", text(Look().withBold()) },
    // Reference pages: the text on white in a thin border.
    { "reference", text(Look().withBackground(white).withBorder(gray).withFramedIndent()) },
    // Severity scores.
    { "points", text(Look().withBackground(scorePink)) },
    { "sum", text(Look().withBold()) },
    { "sumPoints", text(Look().withBold().withBackground(scorePink)) },
    { "scoreLine", text(Look().withBold().withPointSize(14)) },
    { "deathRisk", coloured(red, Look().withBold()) },
    { "deathRiskValue", coloured(red, Look().withBold().withPointSize(14)) },
};

} // namespace

Look controlLook(const QWidget *control)
{
    if (qobject_cast<const QRadioButton *>(control) || qobject_cast<const QCheckBox *>(control))
        return text();
    if (!qobject_cast<const QLabel *>(control))
        return Look();
    const Look *role = desktop::roleLook(control, labelLooks);
    Look look = role ? *role : text();
    // A value filled in by an auxiliary button or handed back by another window.
    if (control->property("handedBack").toBool()) {
        look.background = resultYellow;
        look.text = black;
    }
    return look;
}

desktop::Look plainOn(const QColor &background)
{
    return text(Look().withBackground(background));
}

desktop::Look boldOn(const QColor &background)
{
    return text(Look().withBold().withBackground(background));
}

} // namespace window_look
