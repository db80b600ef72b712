// Every tick of a design animation's run at 3840 x 2160, each after a
// page-sized copy, as the copy of the window to the screen leaves the caches
// between two ticks. The time reported is the slowest tick of the run (manual
// time); the counters give the mean tick and which tick was the slowest.
#include "RepaintScene.h"
#include "drawing/AnimationStep.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <string>

namespace {

constexpr int BenchWidth = 3840;
constexpr int BenchHeight = 2160;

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

void DesignRun(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    TCacheFlush flush(scene.Pixels.size());
    TPainters painters(scene.Figure, scene.Canvas);
    double total = 0;
    std::int64_t ticks = 0;
    int slowestTick = 0;
    for (auto _ : state) {
        double slowest = 0;
        for (int t = 1; t <= scene.Figure.LastStep + 1; ++t) {
            flush.Run();
            const auto start = std::chrono::steady_clock::now();
            DrawDesignStep(painters, scene.Figure, t);
            benchmark::DoNotOptimize(scene.Pixels.data());
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            total += took.count();
            ++ticks;
            if (took.count() > slowest) {
                slowest = took.count();
                slowestTick = t;
            }
        }
        state.SetIterationTime(slowest);
    }
    state.counters["mean_us"] = ticks > 0 ? 1e6 * total / static_cast<double>(ticks) : 0;
    state.counters["slowest_tick"] = slowestTick;
    state.counters["ticks"] = scene.Figure.LastStep + 1;
}

const bool Registered = [] {
    const std::pair<TDesign, const char*> designs[] = {
        {dkBox, "box"}, {dkHex, "hex"}, {dkTri2, "tri2"}, {dkBunch, "bunch"}};
    for (const auto& [design, name] : designs) {
        const std::string full = std::string("Tick/") + name + "/canvas/" +
                                 std::to_string(BenchWidth) + "x" + std::to_string(BenchHeight);
        benchmark::RegisterBenchmark(full.c_str(), DesignRun, design)
            ->Unit(benchmark::kMicrosecond)
            ->UseManualTime()
            ->Iterations(3); // each a whole run, with a page copied before every tick
    }
    return true;
}();

} // namespace
