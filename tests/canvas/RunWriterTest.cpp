/*
 * Runs each available run writer and the plain loop over identical random buffers and compares the
 * whole buffers, so a stray write beside the run fails just as a wrong pixel does. The first test
 * calls the writers through RunWriterOf. The second selects one with UseRunWriter and calls
 * ApplyRun, which depends on that selection, and so it ends by selecting the widest again.
 */
#include "canvas/Raster.h"
#include "canvas/RunWriters.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr TRunWriterKind kKinds[] = {rwPlain, rwSse2, rwAvx2, rwWasm};

std::vector<TRasterOp> Ops() {
    // The last operation gives both masks directly, with mixed bits, so that a writer which drops
    // or swaps one of them yields different pixels.
    return {MakeRasterOp(pmNot, clBlack), MakeRasterOp(pmXor, 0x00408020),
            MakeRasterOp(pmCopy, 0x00123456), TRasterOp{0x00f0f00fu, 0x0f00ff00u}};
}

// Random pixels with a margin on each side that no writer may touch.
std::vector<std::uint32_t> Buffer(std::size_t size, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint32_t> b(size);
    for (std::uint32_t& p : b) {
        p = static_cast<std::uint32_t>(rng());
    }
    return b;
}

// Every start within two AVX2 vectors of alignment and every length up to
// several vectors: the ends, the aligned middle and their overlaps.
TEST(RunWriters, EveryKindWritesThePixelsOfThePlainLoopAndNoOthers) {
    constexpr std::size_t kMargin = 24;
    for (TRunWriterKind kind : kKinds) {
        const TRunWriter write = RunWriterOf(kind);
        if (write == nullptr) {
            continue; // not in this build or on this CPU
        }
        for (const TRasterOp& op : Ops()) {
            for (std::size_t start = 0; start < 16; ++start) {
                for (std::size_t n = 0; n <= 80; ++n) {
                    SCOPED_TRACE(testing::Message()
                                 << "kind " << static_cast<int>(kind) << " start " << start << " n "
                                 << n << " and " << op.And << " xor " << op.Xor);
                    // Since n stays below 1000, each pair of start and n has its own seed: start 3
                    // with n 17 gives 3017. Every kind and operation sees the same pixels for that
                    // pair.
                    const auto seed = static_cast<std::uint32_t>(start * 1000 + n);
                    std::vector<std::uint32_t> expected = Buffer(start + n + kMargin, seed);
                    std::vector<std::uint32_t> actual = expected;
                    RunWriterOf(rwPlain)(expected.data() + start, n, op);
                    write(actual.data() + start, n, op);
                    ASSERT_EQ(actual, expected);
                }
            }
        }
    }
}

TEST(RunWriters, TheWidestIsAvailableAndApplyRunFollowsTheChosenKind) {
    ASSERT_NE(RunWriterOf(WidestRunWriter()), nullptr);
    ASSERT_NE(RunWriterOf(rwPlain), nullptr);
    const TRasterOp op = MakeRasterOp(pmXor, 0x00abcdef);
    for (TRunWriterKind kind : kKinds) {
        if (!UseRunWriter(kind)) {
            EXPECT_EQ(RunWriterOf(kind), nullptr);
            continue;
        }
        // The lengths lie around one and four vectors of eight pixels; 7681 is 960 such vectors
        // and one pixel more.
        for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 31u, 32u, 33u, 1000u, 7681u}) {
            std::vector<std::uint32_t> expected = Buffer(n + 3, static_cast<std::uint32_t>(n));
            std::vector<std::uint32_t> actual = expected;
            RunWriterOf(rwPlain)(expected.data() + 1, n, op);
            ApplyRun(actual.data() + 1, n, op);
            EXPECT_EQ(actual, expected) << "kind " << static_cast<int>(kind) << " n " << n;
        }
    }
    EXPECT_TRUE(UseRunWriter(WidestRunWriter()));
}

} // namespace
