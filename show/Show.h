#pragma once

#include "canvas/Canvas.h"
#include "show/ShowPage.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

// The form's tick, which the show keeps too.
inline constexpr int ShowTickMilliseconds = 40;
// Any colour pair, each design anew.
inline constexpr int AnyColour = -1;

struct TShowOptions {
    std::vector<TDesign> Designs{dkBox, dkHex, dkTri2, dkBunch};
    int PauseTicks = 4000 / ShowTickMilliseconds;
    int Colour = AnyColour; // or a swatch, 0 … 13
    std::uint32_t Seed = 1;
};

// The designs shown on their own, endlessly, as a person plays with the form:
// a colour pair, a design built by its run tick by tick, a pause in whose
// middle now and then the colours reverse or a stripe is erased, then the
// next design. The caller ticks it every ShowTickMilliseconds and copies what
// the canvas changed to the screen. The first tick lays the page out on the
// canvas's surface at its scale, as each new design does again.
class TShow {
  public:
    TShow(TCanvas& canvas, TShowOptions options);
    void Tick();

  private:
    enum class TPhase : std::uint8_t { Run, Pause };
    void BeginNext();
    void Twist();
    int Below(int n);

    TCanvas& Cv;
    TShowOptions Options;
    std::optional<TShowPage> Page;
    std::minstd_rand Random;
    TPhase Phase = TPhase::Pause;
    int PauseLeft = 0;
    std::size_t Next = 0;
};
