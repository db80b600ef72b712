#pragma once

#include "drawing/BandPool.h"
#include "drawing/Painters.h"
#include "figure/Figure.h"

// What tick t (1, 2, …) of the design animation draws in the figure's current
// Design: rings and squares grow and shrink together in the box design,
// hexagons come inward on every second tick, triangle pairs grow outward from
// the smallest. The caller counts the ticks and stops the run.
void DrawDesignStep(TPainters& painters, const TFigure& figure, int t);

// The same tick, to the pixel, with its bands of rows spread over the threads
// of `pool` (DrawInBands): a tick's shapes cross the whole page, and one
// thread waits on memory for most of it. On a pool of one thread or on a clip
// of fewer than TickThreadedRows rows, it is DrawDesignStep, call by call: waking the threads takes
// 10 to 250 microseconds (the most in virtual machines), as long as a whole tick of a page that
// short. A tick wakes at most TickThreads threads: past that, the threads' waking costs more
// processor time than their memory traffic saves.
inline constexpr int TickBandRows = 128;
inline constexpr int TickThreadedRows = 1536;
inline constexpr int TickThreads = 4;
void DrawDesignStepOnThreads(TCanvas& canvas, const TFigure& figure, int t, TBandPool& pool);
