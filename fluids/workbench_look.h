#pragma once

namespace Ui
{
class TfrmHypovolemia;
}

// Gives the workbench's controls their colours, frames, fonts and least sizes, by their
// role property and, for the few that differ from their role, by name; outputs get the room
// of the widest text they show (their widestText property), and wrapped captions the width
// of their longest word. Called once, after the form is built and before the window is first
// shown.
void applyWorkbenchLook(Ui::TfrmHypovolemia &ui);
