#include "RunWriters.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#include <immintrin.h>
#define LUMIGRAM_HAS_AVX2_BUILD 1
#endif

namespace {

void WritePlain(std::uint32_t* p, std::size_t n, TRasterOp op) {
    for (std::size_t i = 0; i < n; ++i) {
        p[i] = (p[i] & op.And) ^ op.Xor;
    }
}

#if defined(__SSE2__) || defined(LUMIGRAM_HAS_AVX2_BUILD)
// How many pixels p lies past the last multiple of `bytes` at or before it,
// and how many it takes to reach the next one after it (1 … bytes / 4).
std::size_t PixelsPastVector(const std::uint32_t* p, std::uintptr_t bytes) {
    return (reinterpret_cast<std::uintptr_t>(p) & (bytes - 1)) / sizeof(std::uint32_t);
}
std::size_t PixelsToNextVector(const std::uint32_t* p, std::uintptr_t bytes) {
    return bytes / sizeof(std::uint32_t) - PixelsPastVector(p, bytes);
}
#endif

// A run of at least one vector is written as one unaligned vector at each
// end and aligned ones between them, which may overlap the ends: every pixel
// an end covers is read before anything is stored, so an overlap gets the same
// value twice, no store splits a cache line and no scalar tail is needed.

#if defined(__SSE2__)
void WriteSse2(std::uint32_t* p, std::size_t n, TRasterOp op) {
    constexpr std::size_t kLanes = 4;
    if (n < kLanes) {
        WritePlain(p, n, op);
        return;
    }
    const __m128i flip = _mm_set1_epi32(static_cast<int>(op.Xor));
    const __m128i keep = _mm_set1_epi32(static_cast<int>(op.And));
    auto* first = reinterpret_cast<__m128i*>(p);
    auto* last = reinterpret_cast<__m128i*>(p + n - kLanes);
    auto* q = reinterpret_cast<__m128i*>(p + PixelsToNextVector(p, 16));
    auto* end = reinterpret_cast<__m128i*>(p + n - PixelsPastVector(p + n, 16));
    if (op.And == 0) { // a copy: no need to read the pixels
        _mm_storeu_si128(first, flip);
        for (; q < end; ++q) {
            _mm_store_si128(q, flip);
        }
        _mm_storeu_si128(last, flip);
        return;
    }
    const __m128i head = _mm_loadu_si128(first);
    const __m128i tail = _mm_loadu_si128(last);
    const auto write = [&](__m128i* at) {
        _mm_store_si128(at, _mm_xor_si128(_mm_and_si128(_mm_load_si128(at), keep), flip));
    };
    for (; end - q >= 2; q += 2) { // two at a time keep two loads in flight
        write(q);
        write(q + 1);
    }
    if (q < end) {
        write(q);
    }
    _mm_storeu_si128(first, _mm_xor_si128(_mm_and_si128(head, keep), flip));
    _mm_storeu_si128(last, _mm_xor_si128(_mm_and_si128(tail, keep), flip));
}
#endif

#if defined(LUMIGRAM_HAS_AVX2_BUILD)
__attribute__((target("avx2"))) void WriteAvx2(std::uint32_t* p, std::size_t n, TRasterOp op) {
    constexpr std::size_t kLanes = 8;
    if (n < kLanes) {
        WritePlain(p, n, op);
        return;
    }
    const __m256i flip = _mm256_set1_epi32(static_cast<int>(op.Xor));
    const __m256i keep = _mm256_set1_epi32(static_cast<int>(op.And));
    auto* first = reinterpret_cast<__m256i*>(p);
    auto* last = reinterpret_cast<__m256i*>(p + n - kLanes);
    auto* q = reinterpret_cast<__m256i*>(p + PixelsToNextVector(p, 32));
    auto* end = reinterpret_cast<__m256i*>(p + n - PixelsPastVector(p + n, 32));
    if (op.And == 0) {
        _mm256_storeu_si256(first, flip);
        for (; q < end; ++q) {
            _mm256_store_si256(q, flip);
        }
        _mm256_storeu_si256(last, flip);
        return;
    }
    const __m256i head = _mm256_loadu_si256(first);
    const __m256i tail = _mm256_loadu_si256(last);
    for (; end - q >= 2; q += 2) {
        const __m256i x = _mm256_load_si256(q);
        const __m256i y = _mm256_load_si256(q + 1);
        _mm256_store_si256(q, _mm256_xor_si256(_mm256_and_si256(x, keep), flip));
        _mm256_store_si256(q + 1, _mm256_xor_si256(_mm256_and_si256(y, keep), flip));
    }
    if (q < end) {
        _mm256_store_si256(q, _mm256_xor_si256(_mm256_and_si256(_mm256_load_si256(q), keep), flip));
    }
    _mm256_storeu_si256(first, _mm256_xor_si256(_mm256_and_si256(head, keep), flip));
    _mm256_storeu_si256(last, _mm256_xor_si256(_mm256_and_si256(tail, keep), flip));
}
#endif

#if defined(__wasm_simd128__)
// WebAssembly has no aligned stores to prefer: the last vector is read
// first, and written last over the end of the run.
void WriteWasm(std::uint32_t* p, std::size_t n, TRasterOp op) {
    constexpr std::size_t kLanes = 4;
    if (n < kLanes) {
        WritePlain(p, n, op);
        return;
    }
    const v128_t flip = wasm_i32x4_splat(static_cast<int>(op.Xor));
    const v128_t keep = wasm_i32x4_splat(static_cast<int>(op.And));
    std::uint32_t* last = p + n - kLanes;
    const v128_t tail = wasm_v128_load(last);
    for (std::size_t i = 0; i + kLanes <= n; i += kLanes) {
        wasm_v128_store(p + i, wasm_v128_xor(wasm_v128_and(wasm_v128_load(p + i), keep), flip));
    }
    wasm_v128_store(last, wasm_v128_xor(wasm_v128_and(tail, keep), flip));
}
#endif

} // namespace

TRunWriter RunWriterOf(TRunWriterKind kind) {
    switch (kind) {
    case rwPlain:
        return WritePlain;
    case rwSse2:
#if defined(__SSE2__)
        return WriteSse2;
#else
        return nullptr;
#endif
    case rwAvx2:
#if defined(LUMIGRAM_HAS_AVX2_BUILD)
        return __builtin_cpu_supports("avx2") ? WriteAvx2 : nullptr;
#else
        return nullptr;
#endif
    case rwWasm:
#if defined(__wasm_simd128__)
        return WriteWasm;
#else
        return nullptr;
#endif
    }
    return nullptr;
}

TRunWriterKind WidestRunWriter() {
    for (TRunWriterKind k : {rwAvx2, rwSse2, rwWasm}) {
        if (RunWriterOf(k) != nullptr) {
            return k;
        }
    }
    return rwPlain;
}
