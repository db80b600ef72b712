/*
 * Maps the pen's palette index to a pair of trace indices, with {9, 6} for every index not listed,
 * and stores them in the figure.
 */
#include "figure/TraceColors.h"

#include "figure/Figure.h"

TTraceColors TraceColorsFor(int penIndex) {
    switch (penIndex) {
    case 1:
    case 2:
    case 3:
    case 6:
        return {8, 9};
    case 4:
        return {8, 13};
    default:
        return {9, 6};
    }
}

void TFigure::ChooseTraceColors() {
    const TTraceColors traces = TraceColorsFor(PenIndex);
    SquareTraceIndex = traces.SquareTraceIndex;
    CircleTraceIndex = traces.CircleTraceIndex;
}
