#include "drawing/Bands.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

namespace {

struct TBands {
    TRect Clip;
    int Rows;  // a multiple of the damage's tile size
    int First; // the top of band 0, at or above Clip.Top
    int Count;
    [[nodiscard]] TRect Band(int i) const {
        const int top = First + i * Rows;
        return {Clip.Left, std::max(top, Clip.Top), Clip.Right, std::min(top + Rows, Clip.Bottom)};
    }
};

TBands BandsOf(TRect clip, int bandRows) {
    constexpr int tile = TDamage::TileSize;
    const int rows = (std::clamp(bandRows, 1, 1 << 20) + tile - 1) / tile * tile;
    // Rows start at 0 or more, so the division rounds down.
    const int first = clip.Top / rows * rows;
    const std::int64_t height = std::int64_t{clip.Bottom} - first;
    return {clip, rows, first, static_cast<int>((height + rows - 1) / rows)};
}

// Passes the tiles the threads are about to change on to one watcher, one
// thread at a time.
class TSerialWatcher final : public TChangeWatcher {
  public:
    explicit TSerialWatcher(TChangeWatcher* inner) : Inner(inner) {}
    void WillChange(const TRect& tile) override {
        const std::lock_guard<std::mutex> hold(Lock);
        Inner->WillChange(tile);
    }

  private:
    TChangeWatcher* Inner;
    std::mutex Lock;
};

// Every band starts from the state the drawing started from, clipped to the band.
void DrawBand(TCanvas& canvas, const TRect& band, const TPainterState& start,
              const std::function<void(TCanvas&)>& draw) {
    canvas.SetState(start);
    canvas.SetClip(band);
    draw(canvas);
}

// Siblings kept from one banded drawing to the next on this thread: each holds
// changes for the whole surface, and making them anew for every tick of an 8K
// page costs more than the tick's own drawing. TakeChangesOf leaves them with
// none.
std::vector<TCanvas>& SiblingsOf(const TCanvas& canvas, std::size_t count) {
    thread_local std::vector<TCanvas> kept;
    if (!kept.empty() &&
        (kept.front().Surface() != canvas.Surface() || kept.front().Scale() != canvas.Scale())) {
        kept.clear();
    }
    while (kept.size() < count) {
        kept.push_back(canvas.Sibling());
    }
    return kept;
}

// The caller's thread draws on the caller's canvas, whose watcher the others
// reach through the same lock meanwhile.
void DrawOnThreads(TCanvas& canvas, const TBands& bands, TBandPool& pool, int threads,
                   const std::function<void(TCanvas&)>& draw) {
    TChangeWatcher* const watcher = canvas.Watcher();
    TSerialWatcher serial(watcher);
    TChangeWatcher* const shared = watcher != nullptr ? &serial : nullptr;
    const TPainterState start = canvas.State();
    canvas.SetWatcher(shared);
    std::vector<TCanvas>& siblings =
        SiblingsOf(canvas, static_cast<std::size_t>(pool.Threads() - 1));
    for (TCanvas& c : siblings) {
        c.WatchAlongside(canvas, shared);
    }
    TPainterState last = start;
    pool.Run(bands.Count, threads, [&](int thread, int index) {
        TCanvas& c = thread == 0 ? canvas : siblings[static_cast<std::size_t>(thread - 1)];
        DrawBand(c, bands.Band(index), start, draw);
        if (index == bands.Count - 1) {
            last = c.State();
        }
    });
    canvas.SetWatcher(watcher);
    for (TCanvas& c : siblings) {
        canvas.TakeChangesOf(c);
        c.WatchAlongside(canvas, nullptr);
    }
    // The canvas goes on as the last band leaves it; the caller puts the clip back.
    canvas.SetState(last);
}

} // namespace

void DrawInBands(TCanvas& canvas, int bandRows, TBandPool& pool,
                 const std::function<void(TCanvas&)>& draw) {
    DrawInBands(canvas, bandRows, pool, pool.Threads(), draw);
}

void DrawInBands(TCanvas& canvas, int bandRows, TBandPool& pool, int threads,
                 const std::function<void(TCanvas&)>& draw) {
    const TRect clip = canvas.Clip();
    if (clip.Empty()) {
        // Nothing to draw, but the canvas is left as the drawing leaves it.
        draw(canvas);
        return;
    }
    const TBands bands = BandsOf(clip, bandRows);
    if (pool.Threads() > 1 && threads > 1 && bands.Count > 1) {
        DrawOnThreads(canvas, bands, pool, threads, draw);
    } else {
        const TPainterState start = canvas.State();
        for (int i = 0; i < bands.Count; ++i) {
            DrawBand(canvas, bands.Band(i), start, draw);
        }
    }
    canvas.SetClip(clip);
}
