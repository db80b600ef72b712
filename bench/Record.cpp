// What recording adds to a tick of a design animation at 3840 x 2160: each
// tick as in Tick/ (its fastest cold time over several runs), and beside it
// what the recording costs the tick: the copy of the tick's damage tiles
// handed to the encoder's thread. The reported time (manual) is the slowest
// tick with that copy; the counters give the means of both, the recording's
// share, and the time the encoder's thread then takes for the frame (the
// bounding box of the damage indexed to its colours and compressed into a
// GIF stream on a temporary file), which must stay within the 40 ms between
// two ticks for the thread to keep up.
#include "RepaintScene.h"
#include "drawing/AnimationStep.h"
#include "platform/GifWorker.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int BenchWidth = 3840;
constexpr int BenchHeight = 2160;
constexpr int RunsPerIteration = 5;

struct TTickTimes {
    std::vector<double> Draw;
    std::vector<double> Record;
    std::vector<double> Encode;
};

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

TRect Box(const std::vector<TRect>& tiles) {
    TRect r;
    for (const TRect& d : tiles) {
        r = r.United(d);
    }
    return r;
}

// Each tick's fastest cold time over the runs, drawing and recording apart;
// false when the stream could not be written.
bool FastestTicks(TRepaintScene& scene, TTickTimes& fastest, TPagePixels& flush) {
    TPainters painters(scene.Figure, scene.Canvas);
    const int ticks = scene.Figure.LastStep + 1;
    const double never = std::numeric_limits<double>::infinity();
    fastest.Draw.assign(static_cast<std::size_t>(ticks), never);
    fastest.Record.assign(static_cast<std::size_t>(ticks), never);
    fastest.Encode.assign(static_cast<std::size_t>(ticks), never);
    const TSurface& page = scene.Canvas.Surface();
    const TRect area{0, 0, page.Width, page.Height};
    for (int run = 0; run < RunsPerIteration; ++run) {
        TGifWorker gif;
        if (!gif.Open(std::tmpfile(), area) ||
            gif.Put(page, std::span(&area, 1), area, 0) != TGifStream::TPut::puWritten) {
            return false;
        }
        gif.WaitForQueue();
        scene.Canvas.TakeDamage();
        for (int t = 1; t <= ticks; ++t) {
            std::memcpy(flush.data(), scene.Pixels.data(), flush.size() * sizeof(std::uint32_t));
            const auto start = std::chrono::steady_clock::now();
            DrawDesignStep(painters, scene.Figure, t);
            benchmark::DoNotOptimize(scene.Pixels.data());
            const double drew = Seconds(start);
            const auto frame = std::chrono::steady_clock::now();
            const std::vector<TRect> tiles = scene.Canvas.TakeDamage();
            if (gif.Put(page, tiles, Box(tiles), 40LL * t) != TGifStream::TPut::puWritten) {
                return false;
            }
            const double recorded = Seconds(frame);
            const auto encoding = std::chrono::steady_clock::now();
            gif.WaitForQueue();
            const double encoded = Seconds(encoding) + recorded;
            const auto i = static_cast<std::size_t>(t - 1);
            fastest.Draw[i] = std::min(fastest.Draw[i], drew);
            fastest.Record[i] = std::min(fastest.Record[i], recorded);
            fastest.Encode[i] = std::min(fastest.Encode[i], encoded);
        }
        if (!gif.Finish(40LL * (ticks + 1))) {
            return false;
        }
    }
    return true;
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (const double x : v) {
        sum += x;
    }
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

void RecordedRun(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    TPagePixels flush(scene.Pixels.size());
    TTickTimes fastest;
    if (scene.Figure.LastStep < 0) {
        state.SkipWithError("the design has no tick at this size");
        return;
    }
    for (auto _ : state) {
        if (!FastestTicks(scene, fastest, flush)) {
            state.SkipWithError("the GIF stream could not be written");
            return;
        }
        double slowest = 0;
        for (std::size_t i = 0; i < fastest.Draw.size(); ++i) {
            slowest = std::max(slowest, fastest.Draw[i] + fastest.Record[i]);
        }
        state.SetIterationTime(slowest);
    }
    const double draw = Mean(fastest.Draw);
    const double record = Mean(fastest.Record);
    state.counters["draw_mean_us"] = 1e6 * draw;
    state.counters["record_mean_us"] = 1e6 * record;
    state.counters["record_max_us"] =
        1e6 * *std::max_element(fastest.Record.begin(), fastest.Record.end());
    state.counters["record_per_draw"] = draw > 0 ? record / draw : 0;
    state.counters["encode_mean_us"] = 1e6 * Mean(fastest.Encode);
    state.counters["encode_max_us"] =
        1e6 * *std::max_element(fastest.Encode.begin(), fastest.Encode.end());
    state.counters["ticks"] = static_cast<double>(fastest.Draw.size());
}

const bool Registered = [] {
    const std::pair<TDesign, const char*> designs[] = {
        {dkBox, "box"}, {dkHex, "hex"}, {dkTri2, "tri2"}, {dkBunch, "bunch"}};
    for (const auto& [design, name] : designs) {
        const std::string full = std::string("Record/") + name + "/canvas+gif/" +
                                 std::to_string(BenchWidth) + "x" + std::to_string(BenchHeight);
        benchmark::RegisterBenchmark(full.c_str(), RecordedRun, design)
            ->Unit(benchmark::kMicrosecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    return true;
}();

} // namespace
