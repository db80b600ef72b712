/*
 * Turns 64 neighbouring pixels into one 64-bit mask of those that differ from the border colour,
 * ignoring each pixel's top byte. The plain loop tests for difference directly; the vector
 * versions gather the pixels that match and invert the mask at the end. Callers get a function
 * pointer, chosen by what the build compiled in and, for AVX2, by what the CPU reports at run
 * time.
 */
#include "OpenWord.h"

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

constexpr std::uint32_t kColourBits = 0x00ffffffu;
constexpr int kWord = 64;

// Reads exactly 64 pixels, so that many must be readable. Only the pixel is masked: a border with
// a bit set above the low 24 would match nothing, giving all ones.
std::uint64_t OpenPlain(const std::uint32_t* pixels, std::uint32_t border) {
    std::uint64_t bits = 0;
    for (int i = 0; i < kWord; ++i) {
        // Widened before the shift, as i runs to 63. With border 0x0000ff, pixel 0xff0000ff masks
        // to 0x0000ff and leaves its bit 0.
        bits |= static_cast<std::uint64_t>((pixels[i] & kColourBits) != border) << i;
    }
    return bits;
}

#if defined(__SSE2__)
// 16 pixels per mask: the compares packed down to one byte each.
std::uint64_t OpenSse2(const std::uint32_t* pixels, std::uint32_t border) {
    const __m128i colour = _mm_set1_epi32(static_cast<int>(kColourBits));
    const __m128i closedColour = _mm_set1_epi32(static_cast<int>(border));
    const auto closed4 = [&](int at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + at));
        return _mm_cmpeq_epi32(_mm_and_si128(v, colour), closedColour);
    };
    std::uint64_t closed = 0;
    for (int x = 0; x < kWord; x += 16) {
        // The packs saturate as signed, so a compare's -1 or 0 survives each narrowing and pixel x
        // + i ends as bit i.
        const __m128i lo = _mm_packs_epi32(closed4(x), closed4(x + 4));
        const __m128i hi = _mm_packs_epi32(closed4(x + 8), closed4(x + 12));
        closed |= static_cast<std::uint64_t>(
                      static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(lo, hi))))
                  << x;
    }
    return ~closed;
}
#endif

#if defined(LUMIGRAM_HAS_AVX2_BUILD)
// Compiled for AVX2 whatever the rest of the build targets, so it may run only after the CPU check
// in OpenWordTestOf.
__attribute__((target("avx2"))) inline __m256i Closed8(const std::uint32_t* pixels,
                                                       __m256i closedColour) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
    return _mm256_cmpeq_epi32(_mm256_and_si256(v, _mm256_set1_epi32(kColourBits)), closedColour);
}

// Four vectors of 8 compares packed to 16-bit, then to bytes: one mask of 32
// pixels, in order once the packs' lane interleave is undone.
__attribute__((target("avx2"))) std::uint64_t OpenAvx2(const std::uint32_t* pixels,
                                                       std::uint32_t border) {
    const __m256i closedColour = _mm256_set1_epi32(static_cast<int>(border));
    // The packs leave groups of four pixels starting at 0, 8, 16, 24, 4, 12, 20, 28; this order
    // puts them back in sequence.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    std::uint64_t closed = 0;
    for (int x = 0; x < kWord; x += 32) {
        const __m256i ab = _mm256_packs_epi32(Closed8(pixels + x, closedColour),
                                              Closed8(pixels + x + 8, closedColour));
        const __m256i cd = _mm256_packs_epi32(Closed8(pixels + x + 16, closedColour),
                                              Closed8(pixels + x + 24, closedColour));
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packs_epi16(ab, cd), order);
        // The mask is a signed int, negative when pixel x + 31 matches; widened without the
        // uint32_t step, it would set the upper 32 bits too.
        closed |=
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes)))
            << x;
    }
    return ~closed;
}
#endif

#if defined(__wasm_simd128__)
std::uint64_t OpenWasm(const std::uint32_t* pixels, std::uint32_t border) {
    const v128_t colour = wasm_i32x4_splat(static_cast<int>(kColourBits));
    const v128_t closedColour = wasm_i32x4_splat(static_cast<int>(border));
    const auto closed4 = [&](int at) {
        return wasm_i32x4_eq(wasm_v128_and(wasm_v128_load(pixels + at), colour), closedColour);
    };
    std::uint64_t closed = 0;
    for (int x = 0; x < kWord; x += 16) {
        // These narrow across the whole vector, so no reordering is needed.
        const v128_t lo = wasm_i16x8_narrow_i32x4(closed4(x), closed4(x + 4));
        const v128_t hi = wasm_i16x8_narrow_i32x4(closed4(x + 8), closed4(x + 12));
        closed |= static_cast<std::uint64_t>(wasm_i8x16_bitmask(wasm_i8x16_narrow_i16x8(lo, hi)))
                  << x;
    }
    return ~closed;
}
#endif

} // namespace

TOpenWordTest OpenWordTestOf(TRunWriterKind kind) {
    switch (kind) {
    case rwPlain:
        return OpenPlain;
    case rwSse2:
#if defined(__SSE2__)
        return OpenSse2;
#else
        return nullptr;
#endif
    case rwAvx2:
#if defined(LUMIGRAM_HAS_AVX2_BUILD)
        return __builtin_cpu_supports("avx2") ? OpenAvx2 : nullptr;
#else
        return nullptr;
#endif
    case rwWasm:
#if defined(__wasm_simd128__)
        return OpenWasm;
#else
        return nullptr;
#endif
    }
    return nullptr;
}

// The static is initialised once, even when threads race to the first call; a later UseRunWriter
// does not change it.
TOpenWordTest WidestOpenWordTest() {
    static const TOpenWordTest widest = OpenWordTestOf(WidestRunWriter());
    return widest;
}
