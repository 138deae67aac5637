#pragma once

namespace playback
{

// Lets scenarios catch print previews ("preview" lines) and print them to PDF ("pdf").
// Programs that print call it before playback::exec.
void enablePrintPreviews();

} // namespace playback
