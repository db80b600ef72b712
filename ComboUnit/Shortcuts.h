#pragma once

#include <span>

class TJForm;

// One keyboard shortcut: its keys in QKeySequence's portable text, the handler
// that it runs (the same one that a click on its control runs), and what it
// does, in plain words.
struct TShortcut {
    const char* Keys;
    void (TJForm::*Handler)();
    const char* Does;
};

// Every shortcut of the main window. The README and the man page list them.
std::span<const TShortcut> Shortcuts();

// Binds every shortcut to the form's window, for as long as the form lives.
void InstallShortcuts(TJForm& form);
