/*
 * Cycles through the designs in two phases: a run, ticked until the page reports its end, then a
 * pause counted down, which leads to the next design. A new show is in a pause with nothing left,
 * so its first tick goes straight to BeginNext. That is what creates the page, so the other steps
 * can rely on it being there.
 */
#include "show/Show.h"

#include "drawing/Palette.h"

#include <utility>

namespace {

// One pause in this many reverses the colours, one more erases a stripe.
constexpr int TwistOdds = 4;
// Points tried for a stripe before the pause goes on without one.
constexpr int StripeTries = 16;

} // namespace

TShow::TShow(TCanvas& canvas, TShowOptions options)
    : Cv(canvas), Options(std::move(options)), Random(Options.Seed) {
    // BeginNext indexes the list and takes a remainder by its size, so it must not be empty.
    if (Options.Designs.empty()) {
        Options.Designs = TShowOptions{}.Designs;
    }
}

int TShow::Below(int n) {
    // `n` must be above 0, as it is the divisor.
    return static_cast<int>(Random() % static_cast<unsigned>(n));
}

void TShow::BeginNext() {
    const TDesign design = Options.Designs[Next];
    Next = (Next + 1) % Options.Designs.size();
    const int colour = Options.Colour == AnyColour ? Below(SwatchCount) : Options.Colour;
    // Replaces the previous page, so the layout follows the canvas's present surface and scale.
    Page.emplace(Cv);
    Page->Begin(design, colour);
    Phase = TPhase::Run;
}

void TShow::Twist() {
    switch (Below(TwistOdds)) {
    case 0:
        Page->Reverse();
        break;
    case 1: {
        const TRect& p = Page->Figure().PageRect;
        for (int i = 0; i < StripeTries; ++i) {
            const TPoint at{p.Left + Below(p.Right - p.Left), p.Top + Below(p.Bottom - p.Top)};
            if (Page->Erase(at)) {
                break;
            }
        }
        break;
    }
    default:
        break;
    }
}

void TShow::Tick() {
    if (Phase == TPhase::Run) {
        if (Page->Tick() == TRunAfter::Ends) {
            Phase = TPhase::Pause;
            PauseLeft = Options.PauseTicks;
        }
        return;
    }
    if (PauseLeft <= 0) {
        BeginNext();
        return;
    }
    // With 100 pause ticks this is 51, reached on the 50th tick. With 1 it is 1, so the only tick
    // twists; with 0 there is no twist.
    if (PauseLeft == Options.PauseTicks / 2 + 1) {
        Twist();
    }
    --PauseLeft;
}
