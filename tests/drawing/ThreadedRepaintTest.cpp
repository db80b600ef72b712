#include "DrawingFixture.h"
#include "canvas/RunWriters.h"
#include "drawing/AnimationStep.h"
#include "drawing/BandPool.h"
#include "drawing/Palette.h"
#include "drawing/Redraw.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A window of any client size, 0 x 0 and 8K among them, laid out as the form
// lays it out, with every sequencer window of the design at its widest and
// the design animation's run as long as the form makes it.
struct TWindow {
    TWindow(int width, int height, TDesign design, TColor background)
        : Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                 ToPixel(background)) {
        static_cast<TPageLayout&>(Figure) = LayOut({width, height, {134, 297}, 49, {}, {}}).Page;
        Figure.PenIndex = 7;
        Figure.ComputeSquares();
        Figure.ComputeHexagons();
        Figure.ResetSequences();
        Figure.Design = design;
        Figure.SquareDone = 4 * Figure.SquareCount - 1;
        Figure.CircleTo = design == dkHex ? Figure.HexRingCount : Figure.CircleCount;
        Figure.HexTo = Figure.HexCount;
        Figure.TriFrom = 1;
        Figure.TriTo = Figure.SquareCount - 1;
        Figure.Reversed = true;
        Figure.LastStep = design == dkHex ? Figure.HexRingCount - 2 : Figure.CircleCount - 2;
        Canvas.SetSurface({Pixels.data(), width, height, width});
        Canvas.Pen = {pmNot, 1, Palette[5]};
        Canvas.Brush.SetStyle(bsClear);
    }

    // The canvas at this scale, drawing only in `clip` (empty: everywhere).
    void Confine(int scale, TRect clip) {
        Canvas.SetScale(scale);
        if (!clip.Empty()) {
            Canvas.SetClip(clip);
        }
    }

    std::vector<std::uint32_t> Pixels;
    TCanvas Canvas;
    TFigure Figure;
    const TPageLayout& Layout = Figure;
};

// Sets the run writer for as long as it lives, then goes back to the widest.
class TWriterScope {
  public:
    explicit TWriterScope(TRunWriterKind kind) : Available(UseRunWriter(kind)) {}
    ~TWriterScope() { UseRunWriter(WidestRunWriter()); }
    TWriterScope(const TWriterScope&) = delete;
    TWriterScope& operator=(const TWriterScope&) = delete;
    const bool Available;
};

struct TThreadedCase {
    TDesign Design;
    TRunWriterKind Writer;
    int Width;
    int Height;
    int Threads;
    int BandRows = RepaintBandRows;
    int Scale = 1;
    TRect Clip{}; // empty: the whole surface
};

// The reference is the plain repaint: one call after another, on one thread,
// one pixel at a time.
TEST(ThreadedRepaint, GivesThePixelsStateAndChangesOfThePlainRepaint) {
    const TThreadedCase cases[] = {
        {dkBox, rwAvx2, 0, 0, 4},
        {dkBunch, rwSse2, 1, 1, 3},
        {dkTri2, rwSse2, 137, 93, 3, 7},
        {dkHex, rwAvx2, 641, 480, 2},
        {dkBunch, rwPlain, 641, 480, 8, 1},
        {dkBox, rwAvx2, 641, 481, 3, 5, 1, {13, 17, 600, 451}},
        {dkTri2, rwAvx2, 643, 480, 4, 9, 2},
        {dkBox, rwAvx2, 1921, 1081, 4},
        {dkTri2, rwSse2, 1921, 1081, 5, 33},
        {dkHex, rwAvx2, 1921, 1081, 8},
        {dkBunch, rwAvx2, 1921, 1081, 1},
        {dkBunch, rwAvx2, 8191, 4320, 4},
    };
    for (const TThreadedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "design " << static_cast<int>(c.Design) << " " << c.Width
                                        << "x" << c.Height << " threads " << c.Threads << " writer "
                                        << static_cast<int>(c.Writer) << " rows " << c.BandRows);
        TWindow plain(c.Width, c.Height, c.Design, 0x123456);
        TWindow threaded(c.Width, c.Height, c.Design, 0x123456);
        for (TWindow* w : {&plain, &threaded}) {
            w->Confine(c.Scale, c.Clip);
        }
        {
            const TWriterScope scope(rwPlain);
            Redraw(plain.Canvas, plain.Figure, plain.Layout, Palette[0]);
        }
        {
            const TWriterScope scope(c.Writer);
            TBandPool pool(c.Threads);
            RedrawInBands(threaded.Canvas, threaded.Figure, threaded.Layout, Palette[0], c.BandRows,
                          pool);
        }
        EXPECT_EQ(Changed(threaded.Pixels, plain.Pixels).size(), 0u);
        EXPECT_TRUE(StateOf(threaded.Canvas) == StateOf(plain.Canvas));
        EXPECT_EQ(threaded.Canvas.Clip(), plain.Canvas.Clip());
        EXPECT_TRUE(threaded.Canvas.TakeDamage() == plain.Canvas.TakeDamage());
    }
}

struct TTickCase {
    TDesign Design;
    int Width;
    int Height;
    int Threads;
    int Scale = 1;
    TRect Clip{}; // empty: the whole surface
};

// Every tick of a run, one after another on one thread against the same ticks
// with their bands on threads: after each tick the same pixels, pen and brush,
// and changes to copy to the screen.
TEST(ThreadedTicks, GiveThePixelsStateAndChangesOfThePlainTicks) {
    // Ticks go on threads from TickThreadedRows rows of clip; the first two
    // cases stay on the caller.
    const TTickCase cases[] = {
        {dkBox, 0, 0, 4},
        {dkHex, 641, 480, 2},
        {dkTri2, 1, 1601, 3},
        {dkHex, 1021, 1601, 2},
        {dkBunch, 1023, 1601, 8},
        {dkTri2, 777, 1600, 4, 2},
        {dkBox, 1021, 1700, 3, 1, {13, 17, 1000, 1650}},
        {dkBunch, 1921, 2161, 5},
    };
    for (const TTickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "design " << static_cast<int>(c.Design) << " " << c.Width
                                        << "x" << c.Height << " threads " << c.Threads);
        TWindow plain(c.Width, c.Height, c.Design, 0x123456);
        TWindow threaded(c.Width, c.Height, c.Design, 0x123456);
        for (TWindow* w : {&plain, &threaded}) {
            w->Confine(c.Scale, c.Clip);
        }
        TBandPool pool(c.Threads);
        TPainters painters(plain.Figure, plain.Canvas);
        const int last = std::max(plain.Figure.LastStep, 0) + 1;
        for (int t = 1; t <= last; ++t) {
            DrawDesignStep(painters, plain.Figure, t);
            DrawDesignStepOnThreads(threaded.Canvas, threaded.Figure, t, pool);
            ASSERT_EQ(Changed(threaded.Pixels, plain.Pixels).size(), 0u) << "tick " << t;
            EXPECT_TRUE(StateOf(threaded.Canvas) == StateOf(plain.Canvas)) << "tick " << t;
            EXPECT_EQ(threaded.Canvas.Clip(), plain.Canvas.Clip()) << "tick " << t;
            EXPECT_TRUE(threaded.Canvas.TakeDamage() == plain.Canvas.TakeDamage()) << "tick " << t;
        }
    }
}

// Keeps each tile as it was when it was shown, and how often it was shown.
// Calls come one at a time (the banded drawing holds a lock round them).
class TTileKeeper final : public TChangeWatcher {
  public:
    explicit TTileKeeper(const TWindow& window) : Window(window) {}
    void WillChange(const TRect& tile) override {
        std::vector<std::uint32_t> pixels;
        const int width = Window.Canvas.Surface().Width;
        for (int y = tile.Top; y < tile.Bottom; ++y) {
            const auto row = Window.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
            pixels.insert(pixels.end(), row + tile.Left, row + tile.Right);
        }
        auto& kept = Tiles[{tile.Left, tile.Top}];
        ++kept.first;
        kept.second = std::move(pixels);
    }
    std::map<std::pair<int, int>, std::pair<int, std::vector<std::uint32_t>>> Tiles;

  private:
    const TWindow& Window;
};

// What the undo history relies on: with the bands on threads, its watcher is
// shown the tiles one thread would show it, each once and as it was before
// anything changed it, for the repaint and for a whole run of ticks.
TEST(ThreadedDrawing, ShowsTheWatcherEachTileOnceBeforeItChanges) {
    enum TWhat : std::uint8_t { wRepaint, wTicks };
    const std::pair<TWhat, TDesign> cases[] = {
        {wRepaint, dkBunch}, {wRepaint, dkHex}, {wTicks, dkTri2}, {wTicks, dkBox}};
    for (const auto& [kind, design] : cases) {
        const TWhat what = kind; // a lambda below takes it
        SCOPED_TRACE(testing::Message()
                     << "ticks " << (what == wTicks) << " design " << static_cast<int>(design));
        TWindow plain(1021, 1601, design, 0x123456);
        TWindow threaded(1021, 1601, design, 0x123456);
        TTileKeeper plainKeeper(plain);
        TTileKeeper threadedKeeper(threaded);
        plain.Canvas.SetWatcher(&plainKeeper);
        threaded.Canvas.SetWatcher(&threadedKeeper);
        TBandPool one(1);
        TBandPool eight(8);
        const auto draw = [&](TWindow& w, TBandPool& pool) {
            if (what == wRepaint) {
                RedrawInBands(w.Canvas, w.Figure, w.Layout, Palette[0], RepaintBandRows, pool);
                return;
            }
            for (int t = 1; t <= w.Figure.LastStep + 1; ++t) {
                DrawDesignStepOnThreads(w.Canvas, w.Figure, t, pool);
            }
        };
        draw(plain, one);
        draw(threaded, eight);
        EXPECT_EQ(threaded.Canvas.Watcher(), &threadedKeeper);
        ASSERT_FALSE(plainKeeper.Tiles.empty());
        EXPECT_TRUE(threadedKeeper.Tiles == plainKeeper.Tiles);
        EXPECT_TRUE(std::all_of(threadedKeeper.Tiles.begin(), threadedKeeper.Tiles.end(),
                                [](const auto& tile) { return tile.second.first == 1; }));
        plain.Canvas.SetWatcher(nullptr);
        threaded.Canvas.SetWatcher(nullptr);
    }
}

TEST(BandPool, RunsEveryJobOnceOnItsThreadsAndReturnsWhenAllHaveRun) {
    for (int threads : {0, 1, 2, 3, 8, 100}) {
        TBandPool pool(threads);
        EXPECT_EQ(pool.Threads(), std::clamp(threads, 1, TBandPool::MaxThreads));
        for (int count : {0, 1, 2, 7, 1000}) {
            SCOPED_TRACE(testing::Message() << "threads " << threads << " jobs " << count);
            // All its threads, then as few as it may wake, then more than it has.
            for (int woken : {pool.Threads(), 1, 2, 100}) {
                std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
                std::atomic<bool> outOfRange{false};
                pool.Run(count, woken, [&](int thread, int index) {
                    if (thread < 0 || thread >= pool.Threads() || index < 0 || index >= count) {
                        outOfRange = true;
                        return;
                    }
                    ++runs[static_cast<std::size_t>(index)];
                });
                EXPECT_FALSE(outOfRange) << "woken " << woken;
                EXPECT_TRUE(
                    std::all_of(runs.begin(), runs.end(), [](const auto& n) { return n == 1; }))
                    << "woken " << woken;
            }
        }
    }
}

TEST(BandPool, OfOneThreadRunsTheJobsInOrderOnTheCaller) {
    TBandPool pool(1);
    std::vector<int> order;
    const std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = false;
    pool.Run(5, [&](int thread, int index) {
        elsewhere = elsewhere || thread != 0 || std::this_thread::get_id() != caller;
        order.push_back(index);
    });
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    const int shared = TBandPool::Shared().Threads();
    EXPECT_GE(shared, 1);
    EXPECT_LE(shared, TBandPool::MaxThreads);
    if (std::thread::hardware_concurrency() <= 1) {
        EXPECT_EQ(shared, 1);
    }
}

} // namespace
