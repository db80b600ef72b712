/*
 * Turns the text of the conformance table into rows of steps and expectations. ReadTable takes the
 * lines in order and keeps the start states in a map while it reads; each row gets a copy of its
 * start's steps, so a start must stand above the rows that name it. Cells are split first and then
 * handed to the step and expectation parsers, which get the whole line along with their text to
 * show it on an error. Every parse error ends in Unreadable, which stops the process with status
 * 2. Table() keeps the finished result for the rest of the run.
 */
#include "Rows.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

namespace {

// Never returns, which the callers rely on: ParseExpectation uses its map iterator right after the
// check. For a file that does not open, the path is passed as the line.
[[noreturn]] void Unreadable(const std::string& line, const char* why) {
    std::fprintf(stderr, "rows.txt: %s: %s\n", why, line.c_str());
    std::exit(2);
}

std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    // Without this, a blank string would go on to substr with npos as its start, which throws. For
    // "  a b " the first is 2 and the last 4, so 3 characters remain.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// Gives one part more than there are separators and keeps empty ones: "a;;b" gives "a", "" and
// "b". ParseSteps needs them to refuse an empty step.
std::vector<std::string> Split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find(separator, from);
        parts.push_back(Trim(s.substr(from, at == std::string_view::npos ? at : at - from)));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

// The first word and the rest.
std::pair<std::string, std::string> Head(const std::string& s) {
    const std::size_t space = s.find(' ');
    if (space == std::string::npos) {
        return {s, {}};
    }
    return {s.substr(0, space), Trim(s.substr(space + 1))};
}

TKeyStroke ParseKey(const std::string& text) {
    TKeyStroke k;
    std::string rest = text;
    for (;;) {
        // The length check leaves a bare "Ctrl+" as the key's name. "Ctrl+Shift+Z" loses one
        // modifier each time round, in whichever order they stand, until "Z" is left.
        if (rest.rfind("Ctrl+", 0) == 0 && rest.size() > 5) {
            k.Ctrl = true;
            rest = rest.substr(5);
        } else if (rest.rfind("Shift+", 0) == 0 && rest.size() > 6) {
            k.Shift = true;
            rest = rest.substr(6);
        } else {
            break;
        }
    }
    k.Key = rest;
    return k;
}

// Declared early because ParsePageClick needs it; the definition follows ParseSteps.
int Number(const std::string& s, const std::string& line);

// "DX DY", then "shift" and "right" in any order.
TPageClick ParsePageClick(const std::string& text, const std::string& line) {
    // Two spaces in a row make an empty word, which is refused below like any other wrong one.
    const std::vector<std::string> words = Split(text, ' ');
    if (words.size() < 2) {
        Unreadable(line, "a page click needs DX DY");
    }
    TPageClick c{Number(words[0], line), Number(words[1], line)};
    for (std::size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "shift") {
            c.Shift = true;
        } else if (words[i] == "right") {
            c.Button = TPageButton::Right;
        } else {
            Unreadable(line, "a page click takes shift or right");
        }
    }
    return c;
}

std::vector<TStep> ParseSteps(const std::string& text, const std::string& line) {
    std::vector<TStep> steps;
    // An empty text or "-" means no steps, so a start can be the form just as SetUp leaves it.
    if (text.empty() || text == "-") {
        return steps;
    }
    for (const std::string& s : Split(text, ';')) {
        if (s.empty()) {
            Unreadable(line, "empty step");
        }
        TStep step;
        step.Text = s;
        const auto [word, rest] = Head(s);
        if (word == "click") {
            step.Kind = TStepKind::Click;
            step.Control = rest;
        } else if (word == "click-page") {
            step.Kind = TStepKind::PageClick;
            step.OnPage = ParsePageClick(rest, line);
        } else if (word == "tick") {
            step.Kind = TStepKind::Tick;
            if (rest != "circles" && rest != "design") {
                Unreadable(line, "a tick is of the circles or the design");
            }
            step.Timer = rest == "circles" ? TAnimation::Circles : TAnimation::Design;
        } else if (rest.empty()) {
            // Any other single word is taken as a key and the kind stays Key. The name is not
            // checked here; the front end has to know it.
            step.Stroke = ParseKey(s);
        } else {
            Unreadable(line, "unknown step");
        }
        steps.push_back(step);
    }
    return steps;
}

int Number(const std::string& s, const std::string& line) {
    char* end = nullptr;
    const long n = std::strtol(s.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12px" is refused by what is left
    // over. An empty text leaves nothing over and would pass as 0, hence its own check.
    if (s.empty() || *end != '\0') {
        Unreadable(line, "not a number");
    }
    return static_cast<int>(n);
}

TExpectation ParseExpectation(const std::string& text, const std::string& line) {
    static const std::map<std::string, TExpectKind, std::less<>> Kinds = {
        {"focus", TExpectKind::Focus},     {"panels", TExpectKind::Panels},
        {"words", TExpectKind::Words},     {"words-start", TExpectKind::WordsStart},
        {"message", TExpectKind::Message}, {"crosshair", TExpectKind::Crosshair},
        {"page-as", TExpectKind::PageAs},  {"page-differs", TExpectKind::PageDiffers},
        {"flushes", TExpectKind::Flushes}};
    const auto [word, rest] = Head(text);
    const auto kind = Kinds.find(word);
    // An expectation always needs something after its word; "no panels" is therefore written
    // "panels -".
    if (kind == Kinds.end() || rest.empty()) {
        Unreadable(line, "unknown expectation");
    }
    TExpectation e;
    e.Kind = kind->second;
    e.Written = text;
    e.Text = rest;
    std::istringstream words(rest);
    for (std::string w; words >> w;) {
        e.Names.push_back(w);
    }
    switch (e.Kind) {
    case TExpectKind::Panels:
        // "-" becomes an empty list, which Check compares with the set of panels shown.
        if (e.Names == std::vector<std::string>{"-"}) {
            e.Names.clear();
        }
        break;
    case TExpectKind::Crosshair:
        if (e.Names.size() != 2) {
            Unreadable(line, "a crosshair is two numbers");
        }
        e.A = Number(e.Names[0], line);
        e.B = Number(e.Names[1], line);
        break;
    case TExpectKind::PageAs:
    case TExpectKind::PageDiffers:
    case TExpectKind::Flushes:
        // The whole rest must be one number, so "page-as 1 2" is refused.
        e.A = Number(rest, line);
        break;
    default:
        break;
    }
    return e;
}

} // namespace

TTable ReadTable(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Unreadable(path, "cannot open");
    }
    TTable table;
    std::map<std::string, std::vector<TStep>, std::less<>> starts;
    for (std::string line; std::getline(in, line);) {
        // A comment needs its # in the first column.
        if (Trim(line).empty() || line[0] == '#') {
            continue;
        }
        const auto [word, rest] = Head(line);
        // The first word decides the kind of line, so a row's name cannot begin with the word
        // "panels" or "start". Several panels lines add up.
        if (word == "panels") {
            std::istringstream names(rest);
            for (std::string n; names >> n;) {
                table.Panels.push_back(n);
            }
            continue;
        }
        if (word == "start") {
            const std::size_t eq = rest.find('=');
            if (eq == std::string::npos) {
                Unreadable(line, "a start is NAME = steps");
            }
            // A second start of the same name replaces the first for later rows only; rows already
            // read keep their copies.
            starts[Trim(rest.substr(0, eq))] = ParseSteps(Trim(rest.substr(eq + 1)), line);
            continue;
        }
        // There is no escape for the separators: an expected text can hold neither "|" nor ";".
        const std::vector<std::string> cells = Split(line, '|');
        if (cells.size() < 4 || cells.size() > 5) {
            Unreadable(line, "a row is NAME | START | STEPS | EXPECTATIONS [| known: FAULT]");
        }
        const auto start = starts.find(cells[1]);
        if (start == starts.end()) {
            Unreadable(line, "unknown start");
        }
        TRow row;
        row.Name = cells[0];
        row.Steps = start->second;
        // A start of 2 steps and 3 of the row's own give 5 steps with StartSteps 2, the offset
        // from which RunRow counts.
        row.StartSteps = static_cast<int>(row.Steps.size());
        for (const TStep& s : ParseSteps(cells[2], line)) {
            row.Steps.push_back(s);
        }
        for (const std::string& e : Split(cells[3], ';')) {
            row.Expect.push_back(ParseExpectation(e, line));
        }
        if (cells.size() == 5) {
            if (cells[4].rfind("known:", 0) != 0) {
                Unreadable(line, "the fifth cell is known: FAULT");
            }
            // Drops the 6 characters of "known:". If nothing follows them, the fault stays empty
            // and the row runs.
            row.KnownFault = Trim(cells[4].substr(6));
        }
        table.Rows.push_back(row);
    }
    return table;
}

const TTable& Table() {
    // Read on the first call, so an unreadable table ends the program there.
    static const TTable Rows = ReadTable(LUMIGRAM_CONFORMANCE_ROWS);
    return Rows;
}

bool NextIsTick(const TRow& row, std::size_t index) {
    // Adding to the index instead of taking 1 from the size keeps an empty row from wrapping round
    // to a huge number.
    return index + 1 < row.Steps.size() && row.Steps[index + 1].Kind == TStepKind::Tick;
}
