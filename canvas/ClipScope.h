#pragma once

#include "Canvas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Confines drawing to a rectangle of logical pixels, within the clip already in
// force, for as long as it lives; the earlier clip comes back afterwards.
class TClipScope {
  public:
    TClipScope(TCanvas& canvas, const TRect& logical) : Cv(canvas), Saved(canvas.Clip()) {
        const TRect d{Device(logical.Left), Device(logical.Top), Device(logical.Right),
                      Device(logical.Bottom)};
        TRect both{std::max(Saved.Left, d.Left), std::max(Saved.Top, d.Top),
                   std::min(Saved.Right, d.Right), std::min(Saved.Bottom, d.Bottom)};
        if (both.Left >= both.Right || both.Top >= both.Bottom) {
            both = TRect{};
        }
        Cv.SetClip(both);
    }
    ~TClipScope() { Cv.SetClip(Saved); }
    TClipScope(const TClipScope&) = delete;
    TClipScope& operator=(const TClipScope&) = delete;

  private:
    [[nodiscard]] std::int32_t Device(std::int32_t v) const {
        const std::int64_t d = std::int64_t{v} * Cv.Scale();
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            d, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }

    TCanvas& Cv;
    TRect Saved;
};
