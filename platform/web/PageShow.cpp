/*
 * Runs the show in a pixel buffer of its own, shown on a canvas over the window. Each timer tick
 * advances the show, then copies just the damaged rectangles to the page. Destroying the object
 * takes the canvas away.
 */
#include "platform/PageShow.h"

#include "Dom.h"
#include "WebColors.h"
#include "canvas/PageMemory.h"

TPageShow::TPageShow(std::uint32_t seed) : Seed(seed) {
    Timer.SetName("Show");
    Timer.SetOnTimer(this, &TPageShow::Tick);
    Timer.SetInterval(ShowTickMilliseconds);
    // Comes before the timer is enabled, because Tick() uses the canvas and show made here.
    FitWindow();
    Timer.SetEnabled(true);
}

TPageShow::~TPageShow() {
    Dom::CloseShow();
}

void TPageShow::FitWindow() {
    const TPageSize size = PageSizeFor(Dom::WindowWidth(), Dom::WindowHeight(),
                                       Dom::DevicePixelRatio(), {}, LargestPageSide);
    const bool opening = !Canvas;
    if (!opening && size == Size) {
        return;
    }
    Size = size;
    const int w = size.Device.Width;
    const int h = size.Device.Height;
    if (opening) {
        Dom::OpenShow(size.Width, size.Height, w, h);
    } else {
        Dom::SizeShow(size.Width, size.Height, w, h);
    }
    // The show draws on Canvas, which points into Pixels, so it goes first and all three are
    // rebuilt in turn. The same seed is used after each change of size.
    Show.reset();
    Pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    Canvas.emplace(TSurface{Pixels.empty() ? nullptr : Pixels.data(), w, h, w});
    Canvas->SetScale(size.Scale);
    Show.emplace(*Canvas, TShowOptions{.Seed = Seed});
}

void TPageShow::Tick() {
    if (Pixels.empty()) {
        return;
    }
    Show->Tick();
    for (const TRect& r : Canvas->TakeDamage()) {
        Dom::ShowBlit(RgbaOf(Canvas->Surface(), r, Staging), r.Left, r.Top, r.Right - r.Left,
                      r.Bottom - r.Top);
    }
}
