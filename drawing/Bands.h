#pragma once

#include "canvas/Canvas.h"
#include "drawing/BandPool.h"

#include <functional>

// Drawing split into bands of rows of the canvas's clip: `draw` is called once
// a band, on a canvas clipped to it that starts from the canvas's pen and
// brush. A band's boundaries lie on multiples of `bandRows` (rounded up to
// whole tiles of the damage), so no tile straddles two bands.
//
// The bands are spread over the threads of `pool`, each drawing whole bands on
// a canvas of its own over the same pixels (a call sink of the canvas sees
// only the bands drawn on it); a pool of one thread has every band drawn on
// the canvas in order. The pixels, the pen and brush left (the last band's),
// the changes the canvas holds and the tiles its watcher is shown (each once,
// before it changes) are those of one thread, as long as `draw` makes only
// calls that change no pixel outside the clip by what lies outside it (no
// flood fill).
void DrawInBands(TCanvas& canvas, int bandRows, TBandPool& pool,
                 const std::function<void(TCanvas&)>& draw);
// The same on at most `threads` of the pool's threads.
void DrawInBands(TCanvas& canvas, int bandRows, TBandPool& pool, int threads,
                 const std::function<void(TCanvas&)>& draw);
