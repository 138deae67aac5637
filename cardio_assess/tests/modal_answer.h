#pragma once

#include <functional>

class QWidget;

// Runs `action`, and answers with `answer` the first modal window that opens while it runs
// (inside the window's own event loop). `answer` must close the window. Returns false
// when no modal window opened, so a test can fail instead of hanging.
bool answerModal(const std::function<void()> &action, const std::function<void(QWidget *)> &answer);
