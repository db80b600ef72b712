#include "Raster.h"

#include "RunWriters.h"
#include "Surface.h"

#include <atomic>

TRasterOp MakeRasterOp(TPenMode mode, TColor color) {
    switch (mode) {
    case pmNot:
        return {~0u, 0x00ffffffu};
    case pmXor:
        return {~0u, ToPixel(color) & 0x00ffffffu};
    case pmCopy:
        break;
    }
    return {0u, ToPixel(color)};
}

namespace {

void ChooseAndWrite(std::uint32_t* p, std::size_t n, TRasterOp op);

// The writer for this CPU, settled at the first long run; until then the
// chooser itself. Threads that race to it all store the same writer.
std::atomic<TRunWriter> Writer{ChooseAndWrite};

void ChooseAndWrite(std::uint32_t* p, std::size_t n, TRasterOp op) {
    const TRunWriter chosen = RunWriterOf(WidestRunWriter());
    Writer.store(chosen, std::memory_order_relaxed);
    chosen(p, n, op);
}

} // namespace

bool UseRunWriter(TRunWriterKind kind) {
    const TRunWriter w = RunWriterOf(kind);
    if (w == nullptr) {
        return false;
    }
    Writer.store(w, std::memory_order_relaxed);
    return true;
}

void ApplyLongRun(std::uint32_t* p, std::size_t n, TRasterOp op) {
    Writer.load(std::memory_order_relaxed)(p, n, op);
}
