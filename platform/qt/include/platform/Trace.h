#pragma once

class QApplication;
class QWidget;

// Time-stamped marks on stderr for the real-window tests, only when the
// environment has LUMIGRAM_TRACE=1. One line each,
// "lumigram-trace <seconds on the monotonic clock> <what>", so a test can lay
// them beside its own clock and tell a slow start from a stuck one, or a
// click the program never got from one it got and dropped.
[[nodiscard]] bool Tracing();
void TraceMark(const char* what);

// From then on: each top-level window's native creation, show, expose,
// resize, state change, activation and first paint, every mouse press and
// release with the window or widget it reaches, and the message loop's start.
void TraceWindowEvents(QApplication& app);

// Every run of a click handler of the form's controls, and the form's first
// paint handler.
void TraceControls(QWidget& form);
