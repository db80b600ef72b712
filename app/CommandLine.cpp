// The one place that reads the command line.
#include "CommandLine.h"

#include "ComboUnit/Shortcuts.h"
#include "drawing/Commands.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// PrintHelp alone reads these rows; parsing never consults them. A new render option must also be
// known to IsRenderOption and TakeRenderValue, or ParseCommandLine refuses what the help offers.
constexpr std::string_view Options[][2] = {
    {"-h, --help", "show this help and exit"},
    {"--version", "show the version and exit"},
    {"--render N", "draw design N's whole run (1 to 4, as the design keys) into a PNG,"},
    {"", "without a display; with:"},
    {"--size WxH", "the page's size in pixels (default 1920x1080, at most 8192 a side)"},
    {"--colors C", "the colour pair: the page's swatch, 0 to 13 (default 0, black)"},
    {"-o FILE", "the PNG to write (--output FILE too)"},
};

static_assert(LargestPageSide == 8192, "the help says so");

void PrintHelp() {
    std::printf("Usage: lumigram [--help | --version]\n"
                "       lumigram --render N [--size WxH] [--colors C] -o FILE\n\n"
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
        // A string_view carries no promise of a terminating null, so its length goes along as the
        // precision, which printf takes as an int.
        std::printf("  %-13.*s %.*s\n", static_cast<int>(option[0].size()), option[0].data(),
                    static_cast<int>(option[1].size()), option[1].data());
    }
}

// Whatever was printed must have reached stdout: a full disk or a closed
// stdout is a failure to say so, as GNU tools do.
int OutputWritten() {
    // stdout is buffered, so a printf can seem to succeed and its write fail only at the flush;
    // ferror also remembers a failure from an earlier write.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return 0;
    }
    // AnswerCommandLine clears errno before printing, so a value here stems from the output; EIO
    // stands in when no cause was left.
    const int fault = errno != 0 ? errno : EIO;
    std::fprintf(stderr, "lumigram: write error: %s\n", std::strerror(fault));
    return 1;
}

// The text must be a decimal number from its first character to its last: from_chars skips no
// spaces and takes no plus sign, "3x" stops short of the end, and empty or overflowing text sets
// fault.
std::optional<int> WholeNumber(std::string_view text, int least, int most) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    if (fault != std::errc{} || stop != end || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

// The value of one render option, or why it is refused.
std::string TakeRenderValue(TRenderRequest& r, std::string_view option, std::string_view value) {
    if (option == "--render") {
        const std::optional<int> n = WholeNumber(value, 1, 4);
        // The 0 stored for a bad value never gets out, since ParseCommandLine then returns a fresh
        // Refusal.
        r.Design = n.value_or(0);
        return n ? "" : "is a design from 1 to 4";
    }
    if (option == "--colors") {
        const std::optional<int> n = WholeNumber(value, 0, 13);
        r.Colour = n.value_or(0);
        return n ? "" : "is a swatch from 0 to 13";
    }
    if (option == "--size") {
        // "800x600" splits at index 3 into 800 and 600. Without an x the width is empty and the
        // height is not attempted, so x + 1 is never computed from npos. The height exists only
        // when the width does, so testing h covers both.
        const std::size_t x = value.find('x');
        const std::optional<int> w = x == std::string_view::npos
                                         ? std::nullopt
                                         : WholeNumber(value.substr(0, x), 1, LargestPageSide);
        const std::optional<int> h =
            w ? WholeNumber(value.substr(x + 1), 1, LargestPageSide) : std::nullopt;
        r.Width = w.value_or(0);
        r.Height = h.value_or(0);
        return h ? "" : "is WIDTHxHEIGHT, each from 1 to 8192";
    }
    // Whatever was not matched above is taken as the output file, so a new option needs its branch
    // before this point.
    r.Output = std::string(value);
    return value.empty() ? "is a file name" : "";
}

bool IsRenderOption(std::string_view option) {
    return option == "--render" || option == "--size" || option == "--colors" || option == "-o" ||
           option == "--output";
}

// Starts from a new TCommandLine, so nothing parsed earlier survives a refusal. With an empty
// fault, AnswerCommandLine words the message from the argument itself.
TCommandLine Refusal(std::string_view arg, std::string fault = {}) {
    TCommandLine line;
    line.Command = cmRefuse;
    line.Refused = std::string(arg);
    line.Fault = std::move(fault);
    return line;
}

} // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
    TCommandLine line;
    bool rendering = false;
    bool rest = false; // another render option, which needs --render
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
        // Only long options split at '=': "--size=800x600" gives "--size", while "-o=a.png" stays
        // whole and is refused as unknown.
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view option = arg.substr(0, equals);
        if (arg == "--help" || arg == "-h") {
            line.Command = cmHelp;
        } else if (arg == "--version") {
            // Help wins over version in either order, and the loop goes on so that a later bad
            // argument is still refused.
            if (line.Command != cmHelp) {
                line.Command = cmVersion;
            }
        } else if (IsRenderOption(option)) {
            // Checked before ++i below reads the next argument. That argument is the value even if
            // it starts with a dash.
            if (equals == std::string_view::npos && (i + 1 >= argc || argv[i + 1] == nullptr)) {
                return Refusal(option, "needs a value");
            }
            const std::string_view value =
                equals != std::string_view::npos ? arg.substr(equals + 1) : argv[++i];
            const std::string fault =
                TakeRenderValue(line.Render, option == "--output" ? "-o" : option, value);
            if (!fault.empty()) {
                // Appended, not added: GCC 12 warns falsely (-Wrestrict)
                // on a literal added to a temporary string.
                std::string why = "'";
                why.append(value).append("' is not valid: it ").append(fault);
                return Refusal(option, std::move(why));
            }
            (option == "--render" ? rendering : rest) = true;
        } else {
            // A refusal wins over everything else asked for: nothing the
            // program does not document takes effect, not even partly.
            return Refusal(arg);
        }
    }
    // Help and version win over a render, whose values have been checked by now but whose -o may
    // be missing.
    if (line.Command != cmRun || !(rendering || rest)) {
        return line;
    }
    if (!rendering) {
        return Refusal("--size, --colors and -o", "go only with --render");
    }
    // An empty value was refused in the loop, so an empty Output means no file was named.
    if (line.Render.Output.empty()) {
        return Refusal("--render", "needs -o FILE");
    }
    // Set only here, so cmRender implies a Design from 1 to 4, which RenderToFile relies on when
    // it subtracts 1.
    line.Command = cmRender;
    return line;
}

int AnswerCommandLine(const TCommandLine& line) {
    switch (line.Command) {
    case cmHelp:
        // Successful calls do not reset errno, so a stale value would be reported by OutputWritten
        // as the cause.
        errno = 0;
        PrintHelp();
        return OutputWritten();
    case cmVersion:
        errno = 0;
        std::printf("lumigram %s\n", LUMIGRAM_VERSION);
        return OutputWritten();
    case cmRefuse: {
        if (!line.Fault.empty()) {
            std::fprintf(stderr, "lumigram: %s %s; try 'lumigram --help'\n", line.Refused.c_str(),
                         line.Fault.c_str());
            return 2;
        }
        // An empty or null argument arrives here as an empty string, on which front() is
        // undefined.
        const bool option = !line.Refused.empty() && line.Refused.front() == '-';
        std::fprintf(stderr, "lumigram: %s '%s'; try 'lumigram --help'\n",
                     option ? "unknown option" : "unexpected argument", line.Refused.c_str());
        return 2;
    }
    case cmRun:
    case cmRender:
        break;
    }
    return 0;
}
