// The manual page tells every option that -help lists, each under its own
// tag, written as the page's roff writes a dash.
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

namespace {

// Runs the program through a shell and collects its standard output. If it cannot be started the
// text is empty, and the test then fails on its count of options.
std::string HelpText() {
    std::string out;
    FILE* help = popen(LUMIGRAM_SAVER " -help", "r");
    if (help == nullptr) {
        return out;
    }
    char buffer[4096];
    for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, help)) > 0;) {
        out.append(buffer, n);
    }
    pclose(help);
    return out;
}

// "-window-id" as roff writes it, "\-window\-id".
std::string Roff(const std::string& option) {
    // In a replacement format only the dollar sign is special, so the backslash is put in as it
    // stands.
    return std::regex_replace(option, std::regex("-"), "\\-");
}

} // namespace

TEST(SaverManPageTest, TellsEveryOptionThatHelpLists) {
    std::ifstream file(LUMIGRAM_SAVER_MAN);
    ASSERT_TRUE(file) << LUMIGRAM_SAVER_MAN;
    std::stringstream page;
    page << file.rdbuf();
    const std::string man = page.str();
    std::istringstream help(HelpText());
    int options = 0;
    // Takes lines of two spaces, a lower-case option, perhaps an upper-case argument name, then
    // perhaps a description. Group 1 is the option alone, with its leading dash.
    const std::regex listed("^  (-[a-z-]+)( [A-Z]+)?( .*)?$");
    for (std::string line; std::getline(help, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, listed)) {
            continue;
        }
        ++options;
        const std::string name = Roff(m[1]);
        SCOPED_TRACE(m[1].str());
        // An option without an argument stands alone after .B, one with an argument is followed by
        // a quoted part after .BI. Matching up to the newline or the quote keeps a longer option's
        // entry from passing for a shorter one.
        const bool tagged = man.find(".TP\n.B " + name + "\n") != std::string::npos ||
                            man.find(".TP\n.BI " + name + " \"") != std::string::npos;
        EXPECT_TRUE(tagged) << "no .TP entry for it in the manual page";
    }
    // Without this, help text that no longer fits the pattern would pass with nothing compared.
    EXPECT_GT(options, 0) << "no options read from -help";
}
