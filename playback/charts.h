#pragma once

namespace playback
{

// Lets scenarios address chart series, read their points and plot areas, and drive charts
// with "mouse" and "mousepx". Programs with charts call it before playback::exec.
void enableCharts();

} // namespace playback
