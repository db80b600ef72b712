// The heaviest repaint and the largest animation tick of each design at
// 1920 x 1080, timed the same way in the native build and in WebAssembly, so
// the two can be set side by side (web_vs_native.py runs both). Prints one
// line per case: name and microseconds per call, the fastest of 15 samples:
// a sample the machine slowed says nothing about either build, and the
// median of them drifted by up to 1.5 times from one run to the next.
#include "../RepaintScene.h"
#include "drawing/AnimationStep.h"
#include "drawing/Redraw.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int BenchWidth = 1920;
constexpr int BenchHeight = 1080;
constexpr int Samples = 15;

double MicrosecondsPerCall(const std::function<void()>& call) {
    using Clock = std::chrono::steady_clock;
    // Enough calls per sample to rise well above the browser's coarse clock.
    int calls = 1;
    for (;;) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i) {
            call();
        }
        if (Clock::now() - start > std::chrono::milliseconds(20) || calls >= 1 << 16) {
            break;
        }
        calls *= 2;
    }
    std::vector<double> samples;
    for (int s = 0; s < Samples; ++s) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i) {
            call();
        }
        const std::chrono::duration<double, std::micro> took = Clock::now() - start;
        samples.push_back(took.count() / calls);
    }
    return *std::min_element(samples.begin(), samples.end());
}

const char* DesignName(TDesign d) {
    static const char* const names[] = {"box", "hex", "tri2", "bunch"};
    return names[d];
}

} // namespace

int main() {
    // One thread, as the browser build has: the two builds set side by side.
    TBandPool oneThread(1);
    for (TDesign design : {dkBox, dkHex, dkTri2, dkBunch}) {
        TRepaintScene scene(design, BenchWidth, BenchHeight);
        const double repaint = MicrosecondsPerCall([&] {
            RedrawInBands(scene.Canvas, scene.Figure, scene.Layout, scene.PageColor,
                          RepaintBandRows, oneThread);
        });
        std::printf("Repaint/%s-heaviest/%dx%d %.1f\n", DesignName(design), BenchWidth, BenchHeight,
                    repaint);
        const int t = LargestTick(scene);
        TPainters painters(scene.Figure, scene.Canvas);
        const double tick = MicrosecondsPerCall([&] { DrawDesignStep(painters, scene.Figure, t); });
        std::printf("Tick/%s/%dx%d %.1f\n", DesignName(design), BenchWidth, BenchHeight, tick);
        std::fflush(stdout);
    }
    std::printf("done\n");
    return 0;
}
