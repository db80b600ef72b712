#include "DrawingFixture.h"
#include "canvas/RunWriters.h"
#include "drawing/BandPool.h"
#include "drawing/Palette.h"
#include "drawing/Redraw.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// A window of any client size, 0 x 0 and 8K among them, laid out as the form
// lays it out, with every sequencer window of the design at its widest.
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
        Canvas.SetSurface({Pixels.data(), width, height, width});
        Canvas.Pen = {pmNot, 1, Palette[5]};
        Canvas.Brush.SetStyle(bsClear);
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
            w->Canvas.SetScale(c.Scale);
            if (!c.Clip.Empty()) {
                w->Canvas.SetClip(c.Clip);
            }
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

TEST(BandPool, RunsEveryJobOnceOnItsThreadsAndReturnsWhenAllHaveRun) {
    for (int threads : {0, 1, 2, 3, 8, 100}) {
        TBandPool pool(threads);
        EXPECT_EQ(pool.Threads(), std::clamp(threads, 1, TBandPool::MaxThreads));
        for (int count : {0, 1, 2, 7, 1000}) {
            SCOPED_TRACE(testing::Message() << "threads " << threads << " jobs " << count);
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            std::atomic<bool> outOfRange{false};
            pool.Run(count, [&](int thread, int index) {
                if (thread < 0 || thread >= pool.Threads() || index < 0 || index >= count) {
                    outOfRange = true;
                    return;
                }
                ++runs[static_cast<std::size_t>(index)];
            });
            EXPECT_FALSE(outOfRange);
            EXPECT_TRUE(
                std::all_of(runs.begin(), runs.end(), [](const auto& n) { return n == 1; }));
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
