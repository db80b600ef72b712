#include "canvas/OpenWord.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr TRunWriterKind kKinds[] = {rwPlain, rwSse2, rwAvx2, rwWasm};

// Each kind against the bits worked out one pixel at a time, at every offset
// of the word within a vector: borders alone, in runs, at either end, and
// pixels that match the border only in their top byte (which is not colour).
TEST(OpenWord, EveryKindGivesTheBitsOfEachPixelInOrder) {
    constexpr std::uint32_t kBorder = 0x00102030u;
    std::mt19937 rng(7);
    std::vector<std::uint32_t> row(64 + 8);
    for (int round = 0; round < 200; ++round) {
        const int density = round % 5; // 0: no border pixel … 4: mostly border
        for (std::uint32_t& p : row) {
            const bool border = density > 0 && static_cast<int>(rng() % 4) < density;
            p = border ? kBorder | (rng() % 2 == 0 ? 0xff000000u : 0u)
                       : (rng() % 2 == 0 ? kBorder ^ (1u << (rng() % 24)) : 0xffffffffu);
        }
        const std::size_t offset = static_cast<std::size_t>(round) % 8;
        std::uint64_t expected = 0;
        for (int i = 0; i < 64; ++i) {
            expected |= static_cast<std::uint64_t>(
                            (row[offset + static_cast<std::size_t>(i)] & 0x00ffffffu) != kBorder)
                        << i;
        }
        for (TRunWriterKind kind : kKinds) {
            const TOpenWordTest test = OpenWordTestOf(kind);
            if (test == nullptr) {
                continue; // not in this build or on this CPU
            }
            EXPECT_EQ(test(row.data() + offset, kBorder), expected)
                << "kind " << static_cast<int>(kind) << " round " << round;
        }
    }
    EXPECT_NE(WidestOpenWordTest(), nullptr);
}

} // namespace
