// The one place that reads the screensaver's command line.
#include "Options.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// Also keeps the tick sum in Take small: 3600 * 1000 is 3,600,000 at most.
constexpr int MostPauseSeconds = 3600;

// Takes the text only if all of it is one number from 0 to `most`. Stopping short of the end
// refuses "12x"; from_chars itself refuses a sign, a leading space and a value too big for the
// type.
std::optional<unsigned long> Number(std::string_view text, int base, unsigned long most) {
    unsigned long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || fault != std::errc{} || stop != end || value > most) {
        return std::nullopt;
    }
    return value;
}

// A window id as X tools print it: 0x1e00003, or in decimal.
std::optional<unsigned long> WindowId(std::string_view text) {
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    // The prefix is cut off first because from_chars does not accept "0x" even in base 16. A bare
    // "0x" leaves empty text, which Number refuses.
    const std::optional<unsigned long> id =
        hex ? Number(text.substr(2), 16, 0x1fffffff) : Number(text, 10, 0x1fffffff);
    // Zero is no window in X, so it is refused just like text that is not a number.
    return id.value_or(0) != 0 ? id : std::nullopt;
}

// "1234", "13" or "2,4": the designs by their keys, in the order shown.
std::optional<std::vector<TDesign>> Designs(std::string_view text) {
    std::vector<TDesign> designs;
    for (const char c : text) {
        // The key less one is the design's value: "2,4" and "24" both give 1 and 3. Repeated keys
        // are kept, so "11" lists the first design twice.
        if (c >= '1' && c <= '4') {
            designs.push_back(static_cast<TDesign>(c - '1'));
        } else if (c != ',') {
            return std::nullopt;
        }
    }
    // Text with no key in it, empty or only commas, is refused, so an accepted list has at least
    // one design.
    return designs.empty() ? std::nullopt : std::optional(designs);
}

// Sets the option's value; false when the value is not one it takes.
bool Take(TSaverOptions& o, std::string_view option, std::string_view value) {
    // Each branch writes its field even when the value is refused, with 0 or an empty list in its
    // place. That does no harm, since the caller then returns a fresh Refusal and drops these
    // options.
    if (option == "window-id") {
        const std::optional<unsigned long> id = WindowId(value);
        o.Target = TTarget::GivenWindow;
        o.Window = id.value_or(0);
        return id.has_value();
    }
    if (option == "display") {
        o.Display = std::string(value);
        return !value.empty();
    }
    if (option == "designs") {
        const auto designs = Designs(value);
        o.Show.Designs = designs.value_or(std::vector<TDesign>{});
        return designs.has_value();
    }
    if (option == "pause") {
        const std::optional<unsigned long> s = Number(value, 10, MostPauseSeconds);
        // Seconds become whole ticks, rounded down; a pause of 0 is accepted and gives no ticks.
        o.Show.PauseTicks = static_cast<int>(s.value_or(0) * 1000 / ShowTickMilliseconds);
        return s.has_value();
    }
    // The 99 only gives `c` a value, so that "all" counts as accepted; the colour stored for it is
    // AnyColour, never 99.
    if (option == "colors") {
        const std::optional<unsigned long> c =
            value == "all" ? std::optional(99UL) : Number(value, 10, 13);
        o.Show.Colour = value == "all" ? AnyColour : static_cast<int>(c.value_or(0));
        return c.has_value();
    }
    // Reached for "ratio" alone, because TakesValue lets no other name through. Zero is refused
    // here, as in the options it means that no ratio was given.
    const std::optional<unsigned long> r = Number(value, 10, 4);
    o.Ratio = static_cast<int>(r.value_or(0));
    return r.value_or(0) >= 1;
}

// Must name the same options as Take: one added here without a branch there would be read as a
// ratio.
bool TakesValue(std::string_view option) {
    return option == "window-id" || option == "display" || option == "designs" ||
           option == "pause" || option == "colors" || option == "ratio";
}

// The option as typed. Appended, not added: GCC 12 warns falsely
// (-Wrestrict) on a one-letter literal added to a temporary string.
std::string Dashed(std::string_view option) {
    return std::string("-").append(option);
}

// Starts from a new command line, so nothing parsed before the fault reaches the caller.
TSaverCommandLine Refusal(std::string fault) {
    TSaverCommandLine line;
    line.Asked = TAsked::Refused;
    line.Fault = std::move(fault);
    return line;
}

} // namespace

// Reads the arguments from left to right, a later option overriding an earlier one, and returns at
// the first fault. The environment's window comes last.
TSaverCommandLine ParseSaverCommandLine(int argc, const char* const* argv,
                                        const char* screensaverWindow) {
    TSaverCommandLine line;
    TSaverOptions& o = line.Options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
        // Strips one dash or two, so "-root" and "--root" both become "root". A third dash stays
        // in the name and makes it unknown, as does a lone "-", which leaves an empty name.
        std::string_view option =
            arg.starts_with("--") ? arg.substr(2) : arg.substr(arg.starts_with("-") ? 1 : 0);
        if (!arg.starts_with("-")) {
            return Refusal("unexpected argument '" + std::string(arg) + "'");
        }
        if (option == "help" || option == "h") {
            // Does not end the loop: the arguments after it are still checked, so "-help -bogus"
            // is a refusal.
            line.Asked = TAsked::Help;
        } else if (option == "root") {
            o.Target = TTarget::Root;
        } else if (option == "window") {
            o.Target = TTarget::OwnWindow;
        } else if (TakesValue(option)) {
            if (i + 1 >= argc || argv[i + 1] == nullptr) {
                return Refusal(Dashed(option) + " needs a value");
            }
            // The next argument is the value whatever it looks like, so "-display -root" names a
            // display "-root". Advancing `i` keeps it from being read again as an option.
            const std::string_view value = argv[++i];
            if (!Take(o, option, value)) {
                return Refusal(Dashed(option) + " does not take '" + std::string(value) + "'");
            }
        } else {
            return Refusal("unknown option '" + std::string(arg) + "'");
        }
    }
    // Comes before the window check, so that help is given even where XSCREENSAVER_WINDOW is
    // malformed.
    if (line.Asked == TAsked::Help) {
        return line;
    }
    // Read after the loop so that it overrides -root, -window and -window-id. An empty variable
    // counts as unset; any other text that is not an id is refused rather than passed over.
    if (screensaverWindow != nullptr && *screensaverWindow != '\0') {
        const std::optional<unsigned long> id = WindowId(screensaverWindow);
        if (!id) {
            return Refusal("XSCREENSAVER_WINDOW is not a window id: '" +
                           std::string(screensaverWindow) + "'");
        }
        o.Target = TTarget::GivenWindow;
        o.Window = *id;
    }
    return line;
}

// The ranges and keys in this text are written out by hand; a change to the limits in Take or
// Designs has to be made here as well.
void PrintSaverHelp() {
    std::printf("Usage: lumigram-saver [options]\n\n"
                "The designs of lumigram as a screensaver: each builds itself, a pause\n"
                "follows, in whose middle now and then the colours reverse or a stripe is\n"
                "erased, and then the next design. Run by xscreensaver, it draws into the\n"
                "window XSCREENSAVER_WINDOW names; else into -window-id's, the root window's\n"
                "with -root, or a window of its own.\n\n"
                "Options (one dash or two):\n"
                "  -window-id ID  draw into the window ID (0x1e00003, or in decimal)\n"
                "  -root          draw into the root window\n"
                "  -window        draw into a window of its own (the default)\n"
                "  -display NAME  the X display (default $DISPLAY)\n"
                "  -designs LIST  the designs, by lumigram's design keys: 1 rectangles and\n"
                "                 circles, 2 hexagons and circles, 3 triangles and circles,\n"
                "                 4 a bunch (default 1234)\n"
                "  -pause SECONDS the pause after each design, 0 to 3600 (default 4)\n"
                "  -colors C      the colour pair by the page's swatch: 0 black, 1 red, 2 blue,\n"
                "                 3 fuchsia, 4 aqua, 5 yellow, 6 lime, 7 white, 8 teal, 9 olive,\n"
                "                 10 green, 11 maroon, 12 navy, 13 purple; or all (default),\n"
                "                 a pair at random for each design\n"
                "  -ratio N       device pixels a page pixel, 1 to 4 (default from Xft.dpi)\n"
                "  -help          show this help and exit\n\n"
                "It ends on SIGTERM, SIGINT, or when its window goes away. A refused option\n"
                "or window is one line and exit status 2; an X server that cannot be reached\n"
                "or goes away is one line and exit status 1.\n");
}
