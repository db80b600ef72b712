// The rows' runner, the same for every front end: the steps, the settling
// between them, and the checks.
#include "FrontEnd.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// What one run of a row remembers for the checks at its end.
struct TRun {
    // The page after each step that an expectation names; 0 is the start state.
    std::map<int, std::vector<std::uint32_t>> Pages;
    // No tick has run yet. A real count is not negative, so "flushes 0" fails in a row without a
    // tick.
    int LastTickFlushes = -1;
};

// Only these pages are kept, so the other steps cost no copy of the pixels.
std::set<int> PagesNamed(const TRow& row) {
    std::set<int> steps;
    for (const TExpectation& e : row.Expect) {
        if (e.Kind == TExpectKind::PageAs || e.Kind == TExpectKind::PageDiffers) {
            steps.insert(e.A);
        }
    }
    return steps;
}

void Do(TFrontEnd& f, const TStep& step, TRun& run) {
    switch (step.Kind) {
    case TStepKind::Key:
        f.Press(step.Stroke);
        break;
    case TStepKind::Click:
        f.Click(step.Control);
        break;
    case TStepKind::PageClick:
        f.ClickPage(step.OnPage);
        break;
    case TStepKind::Tick: {
        // The front end's count runs on, so the difference is the tick's own: 7 before and 8 after
        // give 1. The settling that may follow in RunRow is not in it.
        const int before = f.Flushes();
        f.Tick(step.Timer);
        run.LastTickFlushes = f.Flushes() - before;
        break;
    }
    }
}

// Asks only for the panels the table lists; as a set, their order in a row does not matter.
std::set<std::string> ShownPanels(const TFrontEnd& f) {
    std::set<std::string> shown;
    for (const std::string& p : Table().Panels) {
        if (f.Shown(p)) {
            shown.insert(p);
        }
    }
    return shown;
}

void Check(const TFrontEnd& f, const TExpectation& e, const TRun& run) {
    SCOPED_TRACE(e.Written);
    switch (e.Kind) {
    case TExpectKind::Focus:
        EXPECT_EQ(f.Focused(), e.Text);
        break;
    case TExpectKind::Panels:
        EXPECT_EQ(ShownPanels(f), std::set<std::string>(e.Names.begin(), e.Names.end()));
        break;
    case TExpectKind::Words:
        EXPECT_EQ(f.PageWords(), e.Text);
        break;
    case TExpectKind::WordsStart:
        // rfind from position 0 can match only at the very start and otherwise gives npos.
        EXPECT_EQ(f.PageWords().rfind(e.Text, 0), 0U) << f.PageWords();
        break;
    case TExpectKind::Message:
        EXPECT_EQ(f.LastMessage(), e.Text);
        break;
    case TExpectKind::Crosshair:
        EXPECT_EQ(f.CrosshairFromCentre(), std::make_pair(e.A, e.B));
        break;
    case TExpectKind::PageAs:
        // Compared inside EXPECT_TRUE, so that a failure does not print the pixels. at() throws
        // for a step the row does not have, as RunRow kept no page for it.
        EXPECT_TRUE(f.PagePixels() == run.Pages.at(e.A)) << "the page differs";
        break;
    case TExpectKind::PageDiffers:
        EXPECT_FALSE(f.PagePixels() == run.Pages.at(e.A)) << "the page is the same";
        break;
    case TExpectKind::Flushes:
        EXPECT_EQ(run.LastTickFlushes, e.A) << "flushes during the last tick";
        break;
    }
}

} // namespace

void RunRow(TFrontEnd& f, const TRow& row) {
    if (!row.KnownFault.empty()) {
        // Also returns from RunRow, so no step of the row is run.
        GTEST_SKIP() << "known fault: " << row.KnownFault;
    }
    const std::set<int> named = PagesNamed(row);
    TRun run;
    // With start steps, the loop takes page 0 after the last of them. Without any, its first
    // number is already 1, so the page is taken here.
    if (row.StartSteps == 0 && named.contains(0)) {
        run.Pages[0] = f.PagePixels();
    }
    for (std::size_t i = 0; i < row.Steps.size(); ++i) {
        SCOPED_TRACE(row.Steps[i].Text);
        Do(f, row.Steps[i], run);
        // Before a tick the animation must still be running, so a page kept at this step shows it
        // part of the way.
        if (!NextIsTick(row, i)) {
            f.Settle();
        }
        // Steps count from the start state's end.
        const int own = static_cast<int>(i) + 1 - row.StartSteps;
        // With StartSteps 2 the steps number -1, 0, 1 and so on; the negative ones lie inside the
        // start and are never kept.
        if (own >= 0 && named.contains(own)) {
            run.Pages[own] = f.PagePixels();
        }
    }
    for (const TExpectation& e : row.Expect) {
        Check(f, e, run);
    }
}

// GoogleTest takes only letters, digits and underscores in a name, and each name once. "a b" and
// "a-b" both become "a_b", so row names must differ in more than punctuation.
std::string TestName(const TRow& row) {
    std::string name;
    for (const char c : row.Name) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

// GoogleTest finds this by its name and signature and prints the row's name for the parameter.
void PrintTo(const TRow& row, std::ostream* os) {
    *os << row.Name;
}
