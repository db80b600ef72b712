#pragma once

struct TTraceColors {
    int SquareTraceIndex;
    int CircleTraceIndex;
};

// Palette indices of the XOR traces on squares and on rings for a pen colour.
TTraceColors TraceColorsFor(int penIndex);
