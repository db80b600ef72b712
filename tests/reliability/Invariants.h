#pragma once

#include "ComboUnit/ComboUnit.h"

#include <string>

// Step-button presses of each shape kind since the sequencers were last reset,
// counted from outside the form.
struct TPressCount {
    int Circles = 0;
    int Squares = 0;
    int Hexagons = 0;
    int Triangles = 0;
    // Not after an undo or a redo, which put back the counters of an earlier
    // event, until the next reset.
    bool Known = true;
};

// What must hold between any two events. Each returns an empty string when
// it holds, or a description of what does not.
std::string CheckSequencers(const TFigure& f);
std::string CheckPresses(const TFigure& f, const TPressCount& presses);
std::string CheckHexagonIndices(const TFigure& f);
std::string CheckPageAndCanvas(const TJForm& form);
std::string CheckLayout(const TJForm& form);

// All of the above.
std::string CheckAll(const TJForm& form, const TPressCount& presses);
