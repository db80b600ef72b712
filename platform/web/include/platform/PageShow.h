#pragma once

#include "canvas/Canvas.h"
#include "platform/Timer.h"
#include "platform/core/DeviceScale.h"
#include "show/Show.h"

#include <cstdint>
#include <optional>
#include <vector>

// The screensaver's endless show over the whole browser window, full screen
// where the browser allows it, on a canvas of its own at the window's device
// pixels, as the page's is. It draws nothing of the form's, which waits
// beneath it as it was.
class TPageShow {
  public:
    explicit TPageShow(std::uint32_t seed);
    ~TPageShow();
    TPageShow(const TPageShow&) = delete;
    TPageShow& operator=(const TPageShow&) = delete;

    // Follows the window as it is now: a new size starts the show afresh on
    // it, as the screensaver does when its window is resized.
    void FitWindow();
    [[nodiscard]] const TTimer& Clock() const { return Timer; }

  private:
    void Tick();

    std::uint32_t Seed;
    TPageSize Size;
    std::vector<std::uint32_t> Pixels;
    std::vector<std::uint32_t> Staging;
    std::optional<TCanvas> Canvas;
    std::optional<TShow> Show;
    // Not the form's: the form's rules for its own timers (its repaint first,
    // its Busy()) are not the show's.
    TTimer Timer{nullptr, TTimerPace::Steady};
};
