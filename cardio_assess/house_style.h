#pragma once

class QApplication;

// The program's house style, given to every window of the application: the kit's looks by
// role (bold headings, output fields) as each window is polished, and the highlight of the
// focused input as the focus moves; set before the first window is made.
void applyHouseStyle(QApplication &app);
