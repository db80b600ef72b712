// The one place that reads the command line.
#include "CommandLine.h"

#include "ComboUnit/Shortcuts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view Options[][2] = {
    {"-h, --help", "show this help and exit"},
    {"--version", "show the version and exit"},
};

// The shortcut lines come from the same Shortcuts() table, so a key added there shows up here
// without an edit.
void PrintHelp() {
    std::printf("Usage: lumigram [--help | --version]\n\n"
                "A drawing toy: patterns of concentric shapes drawn with an inverting pen.\n"
                "Pick a design with the \"?\" button, build it with the shape buttons or let\n"
                "it animate, pick colours from the palette and click the page to erase.\n\n"
                "Keys:\n"
                "  Tab          walk the controls (Shift+Tab, the arrows: the other way too)\n"
                "  Space        press the control with the focus, as a click does (Return too)\n");
    for (const TShortcut& key : Shortcuts()) {
        std::printf("  %-12s %s\n", key.Keys, key.Does);
    }
    std::printf("\nOptions:\n");
    for (const auto& option : Options) {
        // A string_view need not end in a null, so its length goes along as the precision, which
        // printf takes as an int.
        std::printf("  %-12.*s %.*s\n", static_cast<int>(option[0].size()), option[0].data(),
                    static_cast<int>(option[1].size()), option[1].data());
    }
}

// Whatever was printed must have reached stdout: a full disk or a closed
// stdout is a failure to say so, as GNU tools do.
int OutputWritten() {
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return 0;
    }
    // The stream's error flag can outlast the errno of the failed write, so a zero errno is
    // reported as a general I/O error.
    const int fault = errno != 0 ? errno : EIO;
    std::fprintf(stderr, "lumigram: write error: %s\n", std::strerror(fault));
    return 1;
}

} // namespace

// Scanning starts after the program name, and no arguments leaves cmRun. With "--help --foo" the
// result is cmRefuse holding "--foo", and the help request is dropped.
TCommandLine ParseCommandLine(int argc, const char* const* argv) {
    TCommandLine line;
    for (int i = 1; i < argc; ++i) {
        // A null entry is read as an empty argument, which matches no option and is refused.
        const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
        if (arg == "--help" || arg == "-h") {
            line.Command = cmHelp;
        } else if (arg == "--version") {
            // Help outranks version in either order: "--help --version" and "--version --help"
            // both give cmHelp.
            if (line.Command != cmHelp) {
                line.Command = cmVersion;
            }
        } else {
            // A refusal wins over everything else asked for: nothing the
            // program does not document takes effect, not even partly.
            return {cmRefuse, std::string(arg)};
        }
    }
    return line;
}

int AnswerCommandLine(const TCommandLine& line) {
    switch (line.Command) {
    case cmHelp:
        // Cleared before printing, so that OutputWritten does not report an errno left by earlier
        // work.
        errno = 0;
        PrintHelp();
        return OutputWritten();
    case cmVersion:
        errno = 0;
        std::printf("lumigram %s\n", LUMIGRAM_VERSION);
        return OutputWritten();
    case cmRefuse: {
        // The empty test must come first, since front() on an empty string is undefined. "-x" is
        // called an unknown option, "file" or "" an unexpected argument.
        const bool option = !line.Refused.empty() && line.Refused.front() == '-';
        std::fprintf(stderr, "lumigram: %s '%s'; try 'lumigram --help'\n",
                     option ? "unknown option" : "unexpected argument", line.Refused.c_str());
        return 2;
    }
    case cmRun:
        break;
    }
    return 0;
}
