#pragma once

class QApplication;

// The program's house style (bold headings, output fields, the focused input), given to every
// window of the application; set before the first window is made.
void applyHouseStyle(QApplication &app);
