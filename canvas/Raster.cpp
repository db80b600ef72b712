#include "Raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// GCC does not vectorise the plain loop at -O2, so the body is written with
// SSE2 (part of every x86-64) and the scalar loop only finishes the tail.
void ApplyLongRun(std::uint32_t* p, std::size_t n, TRasterOp op) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i keep = _mm_set1_epi32(static_cast<int>(op.And));
    const __m128i flip = _mm_set1_epi32(static_cast<int>(op.Xor));
    if (op.And == 0) { // a copy: no need to read the pixels
        for (; i + 8 <= n; i += 8) {
            auto* q = reinterpret_cast<__m128i*>(p + i);
            _mm_storeu_si128(q, flip);
            _mm_storeu_si128(q + 1, flip);
        }
    }
    for (; i + 8 <= n; i += 8) {
        auto* q = reinterpret_cast<__m128i*>(p + i);
        const __m128i a = _mm_loadu_si128(q);
        const __m128i b = _mm_loadu_si128(q + 1);
        _mm_storeu_si128(q, _mm_xor_si128(_mm_and_si128(a, keep), flip));
        _mm_storeu_si128(q + 1, _mm_xor_si128(_mm_and_si128(b, keep), flip));
    }
#endif
    for (; i < n; ++i) {
        p[i] = (p[i] & op.And) ^ op.Xor;
    }
}
