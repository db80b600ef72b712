#pragma once

#include <string>
#include <vector>

// One row of the conformance table (rows.txt): what the user does from a
// start state and what every front end must then show.

enum class TStepKind { Key, Click, PageClick, Tick };

// A key as the rows name it: "Ctrl+Shift+Z", "Tab", "Space", "ArrowLeft", "2".
struct TKeyStroke {
    bool Ctrl = false;
    bool Shift = false;
    std::string Key; // the name without its modifiers
};

// A click on the page, away from its centre (client pixels), with a button
// and Shift held or not.
enum class TPageButton { Left, Right };
struct TPageClick {
    int DX = 0;
    int DY = 0;
    TPageButton Button = TPageButton::Left;
    bool Shift = false;
};

// Which of the form's two animation timers a tick step runs.
enum class TAnimation { Circles, Design };

struct TStep {
    TStepKind Kind = TStepKind::Key;
    TKeyStroke Stroke;   // Key
    std::string Control; // Click: the resource name
    TPageClick OnPage;   // PageClick
    TAnimation Timer{};  // Tick
    std::string Text;    // as written, for messages
};

enum class TExpectKind {
    Focus,
    Panels,
    Words,
    WordsStart,
    Message,
    Crosshair,
    PageAs,
    PageDiffers,
    Flushes
};

struct TExpectation {
    TExpectKind Kind = TExpectKind::Focus;
    std::string Text;               // Focus, Words, WordsStart, Message
    std::vector<std::string> Names; // Panels
    int A = 0;           // Crosshair: right of the centre; PageAs, PageDiffers: a step; Flushes
    int B = 0;           // Crosshair: below the centre
    std::string Written; // as written, for messages
};

struct TRow {
    std::string Name;
    std::vector<TStep> Steps; // the start state's, then the row's own
    int StartSteps = 0;       // how many of Steps bring the start state
    std::vector<TExpectation> Expect;
    std::string KnownFault; // not empty: skipped until the fault is fixed
};

// The whole table: its rows and the panels whose showing the rows speak of.
struct TTable {
    std::vector<std::string> Panels;
    std::vector<TRow> Rows;
};

// Reads the table; a line it cannot read ends the program with a message, as
// a table that says less than it seems to would pass for the wrong reason.
TTable ReadTable(const std::string& path);
// The table at the path the build gives (LUMIGRAM_CONFORMANCE_ROWS), read once.
const TTable& Table();

// Whether the step after `index` is a tick, so the animations are left
// running after step `index` instead of run out.
bool NextIsTick(const TRow& row, std::size_t index);
