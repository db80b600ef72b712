/*
 * Checks the environment variables that set Qt's scaling and describes the first bad one, or
 * returns an empty string. Each row of Settings pairs a test with the text of what it accepts,
 * both drawn from the same limits, so changing a limit changes the message too.
 */
#include "platform/ScaleSettings.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr double MinScale = 0.25;
constexpr double MaxScale = 8;
constexpr long MinDpi = 24;
constexpr long MaxDpi = 960;

// The whole text must be the number: "2x" or "1.5 " are not taken as 2 or 1.5.
bool ParseScale(std::string_view text, double& value) {
    // A string_view need not end in a zero byte, which strtod requires.
    const std::string copy(text);
    if (copy.empty()) {
        return false;
    }
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it, so a stale error would fail a good
    // number.
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    // strtod also accepts "inf" and "nan", which isfinite turns away.
    return errno == 0 && end == copy.c_str() + copy.size() && std::isfinite(value);
}

bool SaneScale(std::string_view text) {
    double value = 0;
    return ParseScale(text, value) && value >= MinScale && value <= MaxScale;
}

bool SaneDpi(std::string_view text) {
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    // Parsing stops at the first character that is no digit, so "96.5" leaves end short of the
    // text's end and is refused.
    const long value = std::strtol(copy.c_str(), &end, 10);
    return !copy.empty() && errno == 0 && end == copy.c_str() + copy.size() && value >= MinDpi &&
           value <= MaxDpi;
}

// A list of factors, each alone or after a screen's name ("DP-1=1.5"),
// separated by ';' or ','.
bool SaneScaleList(std::string_view text) {
    // "DP-1=1.5;2" is cut into "DP-1=1.5", tested as 1.5, and then "2". Empty entries are skipped,
    // so "1;;2" passes.
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(";,");
        std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (entry.empty()) {
            continue;
        }
        // The last '=' is the separator, so a name may itself contain one.
        const std::size_t equals = entry.rfind('=');
        if (equals != std::string_view::npos) {
            entry.remove_prefix(equals + 1);
        }
        if (!SaneScale(entry)) {
            return false;
        }
    }
    return true;
}

std::string Number(double value) {
    char text[32];
    // %g drops trailing zeros: 0.25 and 8 print just so.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string ScaleRange() {
    return "from " + Number(MinScale) + " to " + Number(MaxScale);
}

struct TSetting {
    const char* Name;
    // Range is called only to build a failure message; its lambdas capture nothing, which lets
    // them convert to plain function pointers.
    bool (*Sane)(std::string_view);
    std::string (*Range)();
};

constexpr TSetting Settings[] = {
    {"QT_SCALE_FACTOR", SaneScale, [] { return "a number " + ScaleRange(); }},
    {"QT_SCREEN_SCALE_FACTORS", SaneScaleList,
     [] {
         return "a list of numbers " + ScaleRange() +
                ", each alone or as NAME=NUMBER, separated by ';'";
     }},
    {"QT_FONT_DPI", SaneDpi,
     [] {
         return "a whole number from " + std::to_string(MinDpi) + " to " + std::to_string(MaxDpi);
     }},
};

} // namespace

std::string CheckScaleSettings() {
    for (const TSetting& setting : Settings) {
        const char* value = std::getenv(setting.Name);
        // Unset and empty are the same to the toolkit: its own default.
        if (value == nullptr || *value == '\0') {
            continue;
        }
        if (!setting.Sane(value)) {
            return std::string(setting.Name) + " must be " + setting.Range() + ", not '" + value +
                   "'";
        }
    }
    return {};
}
