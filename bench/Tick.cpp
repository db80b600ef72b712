// One tick of the design animation at 3840 x 2160: the tick of each design
// whose shapes cover the most pixels.
#include "RepaintScene.h"
#include "drawing/AnimationStep.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int BenchWidth = 3840;
constexpr int BenchHeight = 2160;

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
