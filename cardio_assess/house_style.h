#pragma once

class QApplication;

// The program's one style sheet (bold headings, output fields, the focused input), set on the
// whole application before the first window is made.
void applyHouseStyle(QApplication &app);
