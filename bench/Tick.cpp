// One tick of the design animation at 3840 x 2160: the tick of each design
// whose shapes cover the most pixels.
#include "RepaintScene.h"
#include "drawing/AnimationStep.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int BenchWidth = 3840;
constexpr int BenchHeight = 2160;

std::int64_t CoveredBy(TRepaintScene& scene, int t) {
    TSpanList spans;
    TPainters painters(scene.Figure, scene.Canvas);
    scene.Canvas.BeginRecording(spans);
    DrawDesignStep(painters, scene.Figure, t);
    scene.Canvas.EndRecording();
    std::int64_t covered = 0;
    for (const TSpan& s : spans) {
        covered += s.X1 - s.X0;
    }
    return covered;
}

int LargestTick(TRepaintScene& scene) {
    int best = 1;
    std::int64_t most = -1;
    for (int t = 1; t <= scene.Figure.LastStep + 1; ++t) {
        const std::int64_t covered = CoveredBy(scene, t);
        if (covered > most) {
            most = covered;
            best = t;
        }
    }
    return best;
}

void DesignTick(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    const int t = LargestTick(scene);
    TPainters painters(scene.Figure, scene.Canvas);
    for (auto _ : state) {
        DrawDesignStep(painters, scene.Figure, t);
        benchmark::DoNotOptimize(scene.Pixels.data());
    }
    state.counters["tick"] = t;
    state.counters["pixels"] = static_cast<double>(CoveredBy(scene, t));
}

const bool Registered = [] {
    const std::pair<TDesign, const char*> designs[] = {
        {dkBox, "box"}, {dkHex, "hex"}, {dkTri2, "tri2"}, {dkBunch, "bunch"}};
    for (const auto& [design, name] : designs) {
        const std::string full = std::string("Tick/") + name + "/canvas/" +
                                 std::to_string(BenchWidth) + "x" + std::to_string(BenchHeight);
        benchmark::RegisterBenchmark(full.c_str(), DesignTick, design)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
