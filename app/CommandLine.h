#pragma once

#include <string>

// What the command line asks for. The program takes only the options it
// documents; everything else is refused before any window or display is
// touched, so no toolkit option can reach the application object.
enum TCommand : unsigned char { cmRun, cmHelp, cmVersion, cmRender, cmRefuse };

// A design's whole run drawn on a page of a given size, into a PNG file.
struct TRenderRequest {
    int Design = 0; // 1 … 4, as the design keys
    int Width = 1920;
    int Height = 1080;
    int Colour = 0; // a swatch, 0 … 13: the page colour of start-up
    std::string Output;
};

struct TCommandLine {
    TCommand Command = cmRun;
    // The first argument that was not understood (cmRefuse), or, when Fault
    // says why, the option whose value was refused.
    std::string Refused;
    std::string Fault;
    TRenderRequest Render;
};

[[nodiscard]] TCommandLine ParseCommandLine(int argc, const char* const* argv);

// Prints the answer to a command line that does not run the program and
// returns the exit status: 0 for help and version (1 when stdout could not
// be written), 2 for a refused argument. A render is not answered here.
int AnswerCommandLine(const TCommandLine& line);
