#pragma once

#include <string>

// What the command line asks for. The program takes only the options it
// documents; everything else is refused before any window or display is
// touched, so no toolkit option can reach the application object.
enum TCommand : unsigned char { cmRun, cmHelp, cmVersion, cmRefuse };

struct TCommandLine {
    TCommand Command = cmRun;
    // The first argument that was not understood (cmRefuse).
    std::string Refused;
};

[[nodiscard]] TCommandLine ParseCommandLine(int argc, const char* const* argv);

// Prints the answer to a command line that does not run the program and
// returns the exit status: 0 for help and version (1 when stdout could not
// be written), 2 for a refused argument.
int AnswerCommandLine(const TCommandLine& line);
