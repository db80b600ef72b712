#pragma once

#include "drawing/Painters.h"
#include "figure/Figure.h"

// What tick t (1, 2, …) of the design animation draws in the figure's current
// Design: rings and squares grow and shrink together in the box design,
// hexagons come inward on every second tick, triangle pairs grow outward from
// the smallest. The caller counts the ticks and stops the run.
void DrawDesignStep(TPainters& painters, const TFigure& figure, int t);
