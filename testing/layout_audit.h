#pragma once

#include <QStringList>

class QWidget;

namespace testing
{

struct LayoutAuditOptions {
    // Object names of controls that others may lie on by design: a background picture, a
    // frame drawn around a group of controls.
    QStringList backdrops;
    // The window's frame must fit a 1366 x 768 screen (checked at the default font).
    bool checkScreenFit = true;
};

// What a user would see cut or covered in WINDOW as it is shown now, one line a fault
// ("Label25: text cut (needs 120x28, has 100x14)", "Label3 overlaps Text3"); empty when
// every text shows whole. Checks every visible label (its text, word wrap taken into
// account), push button, option button, check box, group title and tab, that no two
// visible sibling controls overlap and that no control sticks out of its parent (but for the
// content of a scroll area, which scrolls).
QStringList layoutFaults(QWidget *window, const LayoutAuditOptions &options = {});

// True when the process runs with the 25 % larger font (a logical DPI above the usual 96).
bool largeFontRun();

} // namespace testing
