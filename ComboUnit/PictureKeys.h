#pragma once

#include <array>

class TJForm;

// The keys that keep a picture of the page, with the help text that the
// command line's --help shows for them.
struct TPictureKey {
    const char* Keys; // in QKeySequence's portable form
    const char* Help;
    void (TJForm::*Handler)();
};

extern const std::array<TPictureKey, 2> PictureKeys;
