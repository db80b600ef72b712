// Every tick of a design animation's run at 3840 x 2160, each after a
// page-sized copy, as the copy of the window to the screen leaves the caches
// between two ticks. The run is made several times and each tick keeps its
// fastest cold time, so that a tick the scheduler happened to preempt does not
// pass for the slowest. The time reported (manual time) is the slowest tick so
// taken; the counters give the mean of those ticks and which tick it was.
//   canvas  the tick as the animation draws it
//   canvas-pool  the tick as the program draws it: its bands of rows over the
//           threads of the repaint's pool (wall time)
//   floor   the tick's pixels written by a plain loop from spans computed
//           beforehand, as cold: what writing them costs, with no damage and
//           no dispatch
//   replay  the tick's spans computed beforehand and applied by the canvas's
//           span routine, as cold: what is left when rasterizing costs nothing
#include "RepaintScene.h"
#include "drawing/AnimationStep.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int BenchWidth = 3840;
constexpr int BenchHeight = 2160;
constexpr int RunsPerIteration = 11;

// Two page-sized buffers: copying one into the other pushes the page out of
// the caches.
struct TCacheFlush {
    explicit TCacheFlush(std::size_t pixels) : From(pixels, 0xff123456u), To(pixels) {}
    void Run() {
        std::memcpy(To.data(), From.data(), From.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(To.data());
    }
    TPagePixels From;
    TPagePixels To;
};

// Each tick's fastest cold time over the runs, in seconds; ticks from 1.
std::vector<double> FastestTicks(TRepaintScene& scene, TCacheFlush& flush, int runs,
                                 const std::function<void(int)>& tick) {
    const int ticks = scene.Figure.LastStep + 1;
    std::vector<double> fastest(static_cast<std::size_t>(ticks),
                                std::numeric_limits<double>::infinity());
    for (int run = 0; run < runs; ++run) {
        for (int t = 1; t <= ticks; ++t) {
            flush.Run();
            const auto start = std::chrono::steady_clock::now();
            tick(t);
            benchmark::DoNotOptimize(scene.Pixels.data());
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            double& best = fastest[static_cast<std::size_t>(t - 1)];
            best = std::min(best, took.count());
        }
    }
    return fastest;
}

void Report(benchmark::State& state, const std::vector<double>& fastest) {
    const auto slowest = std::max_element(fastest.begin(), fastest.end());
    state.counters["mean_us"] = 1e6 * std::accumulate(fastest.begin(), fastest.end(), 0.0) /
                                static_cast<double>(fastest.size());
    state.counters["slowest_tick"] = static_cast<double>(slowest - fastest.begin() + 1);
    state.counters["ticks"] = static_cast<double>(fastest.size());
    state.counters["runs"] = RunsPerIteration;
}

void RunTicks(benchmark::State& state, TRepaintScene& scene, const std::function<void(int)>& tick) {
    TCacheFlush flush(scene.Pixels.size());
    std::vector<double> fastest;
    for (auto _ : state) {
        fastest = FastestTicks(scene, flush, RunsPerIteration, tick);
        state.SetIterationTime(*std::max_element(fastest.begin(), fastest.end()));
    }
    Report(state, fastest);
}

bool HasTicks(benchmark::State& state, const TRepaintScene& scene) {
    if (scene.Figure.LastStep < 0) {
        state.SkipWithError("the design has no tick at this size");
        return false;
    }
    return true;
}

// The whole run drawn tick by tick as the animation draws it.
TPagePixels AnimatedRun(TDesign design, const std::function<void(TRepaintScene&, int)>& tick) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    for (int t = 1; t <= scene.Figure.LastStep + 1; ++t) {
        tick(scene, t);
    }
    return scene.Pixels;
}

// The tick as the animation draws it, call by call.
void DrawnTick(TRepaintScene& s, int t) {
    TPainters painters(s.Figure, s.Canvas);
    DrawDesignStep(painters, s.Figure, t);
}

// Whether every tick drawn by `tick` gives the run's pixels; when not, the
// benchmark says so and measures nothing.
bool GivesTheRun(benchmark::State& state, TDesign design,
                 const std::function<void(TRepaintScene&, int)>& tick, const char* what) {
    if (AnimatedRun(design, tick) != AnimatedRun(design, DrawnTick)) {
        state.SkipWithError((std::string(what) + " do not give the run's pixels").c_str());
        return false;
    }
    return true;
}

void DesignRun(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    if (!HasTicks(state, scene)) {
        return;
    }
    RunTicks(state, scene, [&](int t) { DrawnTick(scene, t); });
}

void PooledRun(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    if (!HasTicks(state, scene)) {
        return;
    }
    TBandPool& pool = TBandPool::Shared();
    const auto pooled = [&pool](TRepaintScene& s, int t) {
        DrawDesignStepOnThreads(s.Canvas, s.Figure, t, pool);
    };
    if (!GivesTheRun(state, design, pooled, "the ticks on threads")) {
        return;
    }
    RunTicks(state, scene, [&](int t) { pooled(scene, t); });
    state.counters["threads"] = pool.Threads();
}

// Each tick's calls, logged while a scratch copy of the scene runs the ticks
// in order, with their spans. The log is held apart so that the captured calls'
// pointers into it stay valid.
struct TTickSpans {
    std::vector<TCallList> Calls;
    std::vector<std::vector<TCapturedCall>> Spans; // [tick - 1]
};

TTickSpans CaptureTicks(const TRepaintScene& scene) {
    const int ticks = scene.Figure.LastStep + 1;
    TPagePixels pixels = scene.Pixels;
    TCanvas canvas({pixels.data(), scene.Width, scene.Height, scene.Width});
    canvas.Pen = scene.Canvas.Pen;
    canvas.Brush = scene.Canvas.Brush;
    TPainters painters(scene.Figure, canvas);
    TTickSpans out;
    out.Calls.resize(static_cast<std::size_t>(ticks));
    for (int t = 1; t <= ticks; ++t) {
        TCallList& calls = out.Calls[static_cast<std::size_t>(t - 1)];
        {
            const TCallLog log(canvas, calls);
            DrawDesignStep(painters, scene.Figure, t);
        }
        // The log keeps no clip (every painter of a tick clips to the page), and
        // the replay leaves the last call's pen, not the one the tick leaves.
        const TCanvasSave saved(canvas);
        canvas.ClipTo(scene.Figure.PageRect);
        out.Spans.push_back(CaptureCallSpans(canvas, calls));
    }
    return out;
}

void PlainFloorRun(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    if (!HasTicks(state, scene)) {
        return;
    }
    const TTickSpans captured = CaptureTicks(scene);
    std::vector<TPlainRuns> runs;
    for (const std::vector<TCapturedCall>& tick : captured.Spans) {
        const TCanvasSave saved(scene.Canvas);
        scene.Canvas.ClipTo(scene.Figure.PageRect);
        runs.push_back(PlainRunsOf(scene.Canvas, tick));
    }
    const auto apply = [&runs](TRepaintScene& s, int t) {
        WritePlainRuns(s.Pixels.data(), runs[static_cast<std::size_t>(t - 1)]);
    };
    if (!GivesTheRun(state, design, apply, "the plain runs")) {
        return;
    }
    RunTicks(state, scene, [&](int t) { apply(scene, t); });
}

void ReplayRun(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    if (!HasTicks(state, scene)) {
        return;
    }
    const TTickSpans captured = CaptureTicks(scene);
    const auto apply = [&captured](TRepaintScene& s, int t) {
        PaintCaptured(s.Canvas, captured.Spans[static_cast<std::size_t>(t - 1)]);
    };
    if (!GivesTheRun(state, design, apply, "the captured spans")) {
        return;
    }
    RunTicks(state, scene, [&](int t) { apply(scene, t); });
}

const bool Registered = [] {
    const std::pair<TDesign, const char*> designs[] = {
        {dkBox, "box"}, {dkHex, "hex"}, {dkTri2, "tri2"}, {dkBunch, "bunch"}};
    const std::pair<const char*, void (*)(benchmark::State&, TDesign)> backends[] = {
        {"canvas", DesignRun},
        {"canvas-pool", PooledRun},
        {"floor", PlainFloorRun},
        {"replay", ReplayRun}};
    for (const auto& [design, name] : designs) {
        for (const auto& [backend, run] : backends) {
            const std::string full = std::string("Tick/") + name + "/" + backend + "/" +
                                     std::to_string(BenchWidth) + "x" + std::to_string(BenchHeight);
            benchmark::RegisterBenchmark(full.c_str(), run, design)
                ->Unit(benchmark::kMicrosecond)
                ->UseManualTime()
                ->Iterations(1); // RunsPerIteration whole runs, a page copied before every tick
        }
    }
    return true;
}();

} // namespace
