// Every tick of a design animation's run at 3840 x 2160, each after a
// page-sized copy, as the copy of the window to the screen leaves the caches
// between two ticks. The run is made several times and each tick keeps its
// fastest cold time, so that a tick the scheduler happened to preempt does not
// pass for the slowest. The time reported (manual time) is the slowest tick so
// taken; the counters give the mean of those ticks and which tick it was.
#include "RepaintScene.h"
#include "drawing/AnimationStep.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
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
std::vector<double> FastestTicks(TRepaintScene& scene, TCacheFlush& flush, int runs) {
    TPainters painters(scene.Figure, scene.Canvas);
    const int ticks = scene.Figure.LastStep + 1;
    std::vector<double> fastest(static_cast<std::size_t>(ticks),
                                std::numeric_limits<double>::infinity());
    for (int run = 0; run < runs; ++run) {
        for (int t = 1; t <= ticks; ++t) {
            flush.Run();
            const auto start = std::chrono::steady_clock::now();
            DrawDesignStep(painters, scene.Figure, t);
            benchmark::DoNotOptimize(scene.Pixels.data());
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            double& best = fastest[static_cast<std::size_t>(t - 1)];
            best = std::min(best, took.count());
        }
    }
    return fastest;
}

void DesignRun(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    TCacheFlush flush(scene.Pixels.size());
    std::vector<double> fastest;
    if (scene.Figure.LastStep < 0) {
        state.SkipWithError("the design has no tick at this size");
        return;
    }
    for (auto _ : state) {
        fastest = FastestTicks(scene, flush, RunsPerIteration);
        state.SetIterationTime(*std::max_element(fastest.begin(), fastest.end()));
    }
    const auto slowest = std::max_element(fastest.begin(), fastest.end());
    state.counters["mean_us"] = 1e6 * std::accumulate(fastest.begin(), fastest.end(), 0.0) /
                                static_cast<double>(fastest.size());
    state.counters["slowest_tick"] = static_cast<double>(slowest - fastest.begin() + 1);
    state.counters["ticks"] = static_cast<double>(fastest.size());
    state.counters["runs"] = RunsPerIteration;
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
            ->Iterations(1); // RunsPerIteration whole runs, a page copied before every tick
    }
    return true;
}();

} // namespace
