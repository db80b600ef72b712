#pragma once

#include "canvas/Raster.h"
#include "canvas/Spans.h"
#include "canvas/Surface.h"
#include "canvas/Types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The lower bound of an operation that reads and writes every pixel of a box:
// one plain pass that inverts them with the widest vectors the CPU has, written
// apart from the canvas so that the canvas's own loop can never set its own bar.
void InvertPixels(std::uint32_t* p, std::size_t n);

// The same pass over the rows of a box of the surface; one flat pass when the
// box spans whole rows of an unpadded surface.
void InvertBox(const TSurface& s, TRect box);

// A run of pixels and the operation it takes, resolved beforehand to its
// place from the first pixel of the surface: what the plain floor writes.
struct TPlainRun {
    std::size_t At = 0;
    std::uint32_t N = 0;
    TRasterOp Op;
};
using TPlainRuns = std::vector<TPlainRun>;

// The spans on the surface, the outline's taking `outline` and the interior's
// `interior`; with no interior op the interior is left out, as a clear brush
// leaves it.
void AppendPlainRuns(const TSurface& s, std::span<const TSpan> spans, TRasterOp outline,
                     const TRasterOp* interior, TPlainRuns& out);

// The lower bound of a shape call: its pixels written by a plain loop,
// p = (p & And) ^ Xor (a plain fill where And is 0), with no damage, no clip or part test and no
// choice of writer, apart from the canvas's span routine so that none of its costs can set its own
// bar.
void WritePlainRuns(std::uint32_t* pixels, std::span<const TPlainRun> runs);
