#include "DrawingFixture.h"
#include "drawing/Palette.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// The chrome of one small page, pixel for pixel, against pictures kept in
// tests/drawing/golden (one character per pixel). How to regenerate them after
// a deliberate change, and why that is a review decision, is in the README
// there.

namespace {

constexpr int PageW = 40;
constexpr int PageH = 30;

// One letter per palette colour; the upper case of a letter is the inverse of
// that colour where the inverse is not itself a palette colour.
constexpr char Letters[] = "krbfaylwtogmnpsx";

char LetterOf(TColor c) {
    for (int i = 0; i < 16; ++i) {
        if (Palette[i] == c) {
            return Letters[i];
        }
    }
    for (int i = 0; i < 16; ++i) {
        if ((Palette[i] ^ 0xFFFFFFu) == c) {
            return static_cast<char>(Letters[i] - 'a' + 'A');
        }
    }
    return '?';
}

std::string Legend() {
    static const char* const names[16] = {
        "black", "red",   "blue",  "fuchsia", "aqua", "yellow", "lime",   "white",
        "teal",  "olive", "green", "maroon",  "navy", "purple", "silver", "grey",
    };
    std::ostringstream s;
    s << "# legend:";
    for (int i = 0; i < 16; ++i) {
        s << " " << Letters[i] << " " << names[i] << (i == 15 ? "" : ",");
    }
    s << "; upper case: the inverse of that colour\n";
    return s.str();
}

std::vector<std::string> Picture(const TTestPage& page) {
    std::vector<std::string> rows;
    for (int y = 0; y < page.Height; ++y) {
        std::string row;
        for (int x = 0; x < page.Width; ++x) {
            row += LetterOf(page.At(x, y));
        }
        rows.push_back(row);
    }
    return rows;
}

std::string GoldenPath(const std::string& name) {
    return std::string(LUMIGRAM_GOLDEN_DIR) + "/" + name + ".txt";
}

std::vector<std::string> ReadGolden(const std::string& name) {
    std::ifstream in(GoldenPath(name));
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') {
            rows.push_back(line);
        }
    }
    return rows;
}

void WriteGolden(const std::string& name, const std::string& title,
                 const std::vector<std::string>& rows) {
    std::ofstream out(GoldenPath(name));
    out << "# " << title << "\n" << Legend();
    for (const std::string& r : rows) {
        out << r << "\n";
    }
}

// Rows that differ, each with a caret under the first differing columns.
std::string RowDiff(const std::vector<std::string>& expected,
                    const std::vector<std::string>& actual) {
    std::ostringstream s;
    if (expected.size() != actual.size()) {
        s << expected.size() << " rows expected, " << actual.size() << " drawn\n";
    }
    int shown = 0;
    int differing = 0;
    for (std::size_t y = 0; y < expected.size() && y < actual.size(); ++y) {
        if (expected[y] == actual[y]) {
            continue;
        }
        ++differing;
        if (shown++ >= 12) {
            continue;
        }
        std::string marks(std::max(expected[y].size(), actual[y].size()), ' ');
        for (std::size_t x = 0; x < marks.size(); ++x) {
            if (x >= expected[y].size() || x >= actual[y].size() ||
                expected[y][x] != actual[y][x]) {
                marks[x] = '^';
            }
        }
        s << "row " << y << "\n  expected " << expected[y] << "\n  drawn    " << actual[y]
          << "\n           " << marks << "\n";
    }
    if (differing > 0) {
        s << differing << " rows differ\n";
    }
    return s.str();
}

void ExpectGolden(const TTestPage& page, const std::string& name, const std::string& title) {
    const std::vector<std::string> actual = Picture(page);
    for (const std::string& row : actual) {
        ASSERT_EQ(row.find('?'), std::string::npos) << "a colour without a letter: " << row;
    }
    if (std::getenv("LUMIGRAM_UPDATE_GOLDEN") != nullptr) {
        WriteGolden(name, title, actual);
        std::cout << "wrote " << GoldenPath(name) << "\n";
        return;
    }
    const std::vector<std::string> expected = ReadGolden(name);
    ASSERT_FALSE(expected.empty()) << "no golden picture at " << GoldenPath(name);
    const std::string diff = RowDiff(expected, actual);
    if (!diff.empty()) {
        ADD_FAILURE() << "the chrome differs from " << GoldenPath(name) << "\n" << diff;
    }
}

// A teal page (pen red) over the whole surface, so that every pixel the chrome
// paints, and every pixel it inverts, shows.
struct TChromePage {
    TTestPage Page{PageW, PageH, dkBox};
    TChromePage() {
        Page.PageColor = Palette[8];
        Page.Figure.PenIndex = PartnerOf(8);
        Page.Figure.ChooseTraceColors();
        Page.Fill(Page.PageColor);
        DrawChrome(Page.Canvas, Page.Layout, Page.PageColor, raInvert);
    }
};

TEST(ChromeGolden, AsTheRepaintLeavesIt) {
    TChromePage c;
    ExpectGolden(c.Page, "chrome-plain",
                 "chrome of a 40 x 30 page, teal, as the repaint leaves it (reverse-area block "
                 "inverted)");
}

TEST(ChromeGolden, AfterAColourReverse) {
    TChromePage c;
    // A step of the box design leaves this width; the reverse must not
    // invert a 17-pixel band round the page.
    c.Page.Canvas.Pen.Width = 17;
    ReverseColors(c.Page.Canvas, c.Page.Figure, c.Page.Layout, c.Page.PageColor);
    ExpectGolden(c.Page, "chrome-reversed",
                 "the same after a colour reverse (page inverted, block as before)");
}

TEST(ChromeGolden, AfterAFloodEraseOfTheReverseAreaBlock) {
    TChromePage c;
    const TPoint o = c.Page.Layout.PaletteOrigin;
    // Inside the inverted block: the fill runs through the block and every
    // chrome pixel connected to it; the chrome is painted again, the block not.
    ASSERT_TRUE(FloodErase(c.Page.Canvas, c.Page.Layout, c.Page.PageColor, {o.X + 90, o.Y - 20}));
    ExpectGolden(c.Page, "chrome-flood-erased",
                 "the plain chrome after a flood erase that starts in the reverse-area block");
}

} // namespace
