/*
 * Draws one tick of a design: figure.Design decides which TPainters shapes are called and with
 * what index. The threaded entry either makes those calls directly or replays the whole tick for
 * every band, clipped to that band's rows.
 */
#include "drawing/AnimationStep.h"

#include "drawing/Bands.h"

#include <algorithm>
#include <climits>

void DrawDesignStep(TPainters& painters, const TFigure& figure, int t) {
    // The triangle pair of tick t counts down from the outermost; computed in
    // 64 bits so a tick index carried over from elsewhere cannot overflow.
    const long long pair = static_cast<long long>(figure.LastStep) + 2 - t;
    // With LastStep 10, ticks 1 to 11 give 11 down to 1; a larger number means a deeper inset.
    const int triangle = static_cast<int>(std::clamp<long long>(pair, INT_MIN, INT_MAX));
    switch (figure.Design) {
    case dkBox:
        painters.DrawCircle(t);
        painters.DrawSquare(t);
        break;
    case dkHex:
        painters.DrawCircle(t);
        if (t % 2 == 0) {
            painters.DrawHexagon(figure.HexCount - t / 2, 16);
        }
        break;
    case dkTri2:
        painters.DrawTriangles(triangle);
        painters.DrawCircle(t);
        break;
    case dkBunch:
        painters.DrawTriangles(triangle);
        painters.DrawSquare(t);
        painters.DrawCircle(t);
        break;
    }
}

void DrawDesignStepOnThreads(TCanvas& canvas, const TFigure& figure, int t, TBandPool& pool) {
    const TRect clip = canvas.Clip();
    if (pool.Threads() == 1 || clip.Bottom - clip.Top < TickThreadedRows) {
        TPainters painters(figure, canvas);
        DrawDesignStep(painters, figure, t);
        return;
    }
    DrawInBands(canvas, TickBandRows, pool, TickThreads, [&](TCanvas& c) {
        // Painters are tied to one canvas and bands may run at the same time, so each call makes
        // its own.
        TPainters painters(figure, c);
        DrawDesignStep(painters, figure, t);
    });
}
