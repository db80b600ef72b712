#pragma once

// From before the application object exists until the main window has been
// created and shown, any fatal message of the toolkit (no display, a platform
// plugin that cannot start, no screens) ends the program with the one line
// "lumigram: cannot open its window: <cause>" on stderr and exit status 1,
// instead of an abort. The cause is the platform's own first complaint, not
// the generic "could not load the plugin" that follows it. Other messages of
// that time are held and passed on when EndStartupGuard() restores the
// toolkit's message handling. What the display libraries write to stderr
// themselves until CheckDisplayDepth() is held too, and named in that line.
void BeginStartupGuard();
void EndStartupGuard();

// Ends the program the same way with a cause of our own.
[[noreturn]] void FailToOpenWindow(const char* cause);

// A display whose colour depth the window's pixels cannot be shown on (it
// paints nothing and floods stderr) ends the program the same way. Needs the
// application object.
void CheckDisplayDepth();
