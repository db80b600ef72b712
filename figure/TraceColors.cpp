#include "drawing/Palette.h"
#include "figure/Figure.h"

void TFigure::ChooseTraceColors() {
    const TTraceColors traces = TraceColorsFor(PenIndex);
    SquareTraceIndex = traces.SquareTraceIndex;
    CircleTraceIndex = traces.CircleTraceIndex;
}
