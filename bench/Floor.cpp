/*
 * Writes pixel memory with plain loops that know nothing of the canvas. InvertBox clips a box and
 * hands it to InvertPixels, which picks a vector width at run time. AppendPlainRuns turns spans
 * into offset, length and operation ahead of time, and WritePlainRuns then applies them. Neither
 * of those two checks bounds, so the spans must already lie on the surface.
 */
#include "Floor.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Flips the low 24 bits and keeps the top byte: 0x00123456 becomes 0x00edcba9, and a second pass
// restores it.
constexpr std::uint32_t kFlip = 0x00ffffffu;

void InvertPlain(std::uint32_t* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        p[i] ^= kFlip;
    }
}

#if defined(__x86_64__)
void InvertSse2(std::uint32_t* p, std::size_t n) {
    const __m128i flip = _mm_set1_epi32(static_cast<int>(kFlip));
    std::size_t i = 0;
    // Unaligned loads, since p may start at any pixel of a row. With n = 21 the loop ends at i =
    // 16 and InvertPlain takes the last 5.
    for (; i + 8 <= n; i += 8) {
        auto* q = reinterpret_cast<__m128i*>(p + i);
        _mm_storeu_si128(q, _mm_xor_si128(_mm_loadu_si128(q), flip));
        _mm_storeu_si128(q + 1, _mm_xor_si128(_mm_loadu_si128(q + 1), flip));
    }
    InvertPlain(p + i, n - i);
}

// The attribute allows AVX2 in this function alone, so it may be called only after the CPU check.
__attribute__((target("avx2"))) void InvertAvx2(std::uint32_t* p, std::size_t n) {
    const __m256i flip = _mm256_set1_epi32(static_cast<int>(kFlip));
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        auto* q = reinterpret_cast<__m256i*>(p + i);
        _mm256_storeu_si256(q, _mm256_xor_si256(_mm256_loadu_si256(q), flip));
        _mm256_storeu_si256(q + 1, _mm256_xor_si256(_mm256_loadu_si256(q + 1), flip));
    }
    InvertPlain(p + i, n - i);
}
#endif

} // namespace

void InvertPixels(std::uint32_t* p, std::size_t n) {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2")) {
        InvertAvx2(p, n);
    } else {
        InvertSse2(p, n);
    }
#else
    InvertPlain(p, n);
#endif
}

void InvertBox(const TSurface& s, TRect box) {
    const TRect b = box.Intersected({0, 0, s.Width, s.Height});
    if (s.Empty() || b.Empty()) {
        return;
    }
    const auto width = static_cast<std::size_t>(b.Right - b.Left);
    // With a stride wider than the row, one flat pass would also invert the padding between rows.
    if (b.Left == 0 && b.Right == s.Width && s.Stride == s.Width) {
        InvertPixels(s.Row(b.Top), width * static_cast<std::size_t>(b.Bottom - b.Top));
        return;
    }
    for (int y = b.Top; y < b.Bottom; ++y) {
        InvertPixels(s.Row(y) + b.Left, width);
    }
}

void AppendPlainRuns(const TSurface& s, std::span<const TSpan> spans, TRasterOp outline,
                     const TRasterOp* interior, TPlainRuns& out) {
    for (const TSpan& span : spans) {
        TRasterOp op = outline;
        if (span.Part == spInterior) {
            if (interior == nullptr) {
                continue;
            }
            op = *interior;
        }
        // X1 is exclusive: a span from 5 to 9 on a row starting 200 pixels in gives At 205 and N
        // 4.
        out.push_back({static_cast<std::size_t>(s.Row(span.Y) + span.X0 - s.Bits),
                       static_cast<std::uint32_t>(span.X1 - span.X0), op});
    }
}

namespace {

// One loop, compiled twice: the compiler vectorizes it for the widest
// vectors it is allowed, as the canvas's long runs use the widest the CPU has.
template <int Kind> void WriteRuns(std::uint32_t* pixels, std::span<const TPlainRun> runs) {
    // List order matters: where runs overlap, a later one reads what an earlier one wrote.
    for (const TPlainRun& r : runs) {
        // Held in locals: a write through p could otherwise be taken to
        // change the run, and the loop would neither be vectorized nor
        // keep its bound in a register.
        std::uint32_t* p = pixels + r.At;
        const std::size_t n = r.N;
        const std::uint32_t a = r.Op.And;
        const std::uint32_t x = r.Op.Xor;
        if (a == 0) {
            // A copy reads nothing, as the canvas's writers do not.
            std::fill(p, p + n, x);
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            p[i] = (p[i] & a) ^ x;
        }
    }
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void WriteRunsAvx2(std::uint32_t* pixels,
                                                   std::span<const TPlainRun> runs) {
    // The loop never reads Kind; a different number just gives this caller its own instantiation
    // to build for AVX2.
    WriteRuns<2>(pixels, runs);
}
#endif

} // namespace

void WritePlainRuns(std::uint32_t* pixels, std::span<const TPlainRun> runs) {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2")) {
        WriteRunsAvx2(pixels, runs);
        return;
    }
#endif
    WriteRuns<1>(pixels, runs);
}
