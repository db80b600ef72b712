/*
 * Checks the colour table and the two lookups keyed by swatch index. A page colour goes through
 * PartnerOf to give the pen index, and the pen index then decides the square and circle trace
 * colours. The expected values are written out as literals, so a change to the table or to either
 * lookup has to be repeated here on purpose.
 */
#include "drawing/Palette.h"

#include "figure/Figure.h"
#include "figure/TraceColors.h"

#include <gtest/gtest.h>

namespace {

// Red in the low byte, then green, then blue.
TEST(Palette, RowsHoldTheirRedGreenBlue) {
    struct Row {
        int red;
        int green;
        int blue;
    };
    const Row rows[16] = {
        {0, 0, 0},     {255, 0, 0},   {0, 0, 255},     {255, 0, 255},
        {0, 255, 255}, {255, 255, 0}, {0, 255, 0},     {255, 255, 255},
        {0, 128, 128}, {128, 128, 0}, {0, 128, 0},     {128, 0, 0},
        {0, 0, 128},   {128, 0, 128}, {192, 192, 192}, {128, 128, 128},
    };
    for (int i = 0; i < 16; ++i) {
        const TColor c = Palette[i];
        // The top byte stays zero. Teal in row 8 is therefore 0x808000, with blue and green at 128
        // and the low red byte empty.
        EXPECT_EQ(c >> 24, 0u) << i;
        EXPECT_EQ(static_cast<int>(c & 0xFF), rows[i].red) << i;
        EXPECT_EQ(static_cast<int>((c >> 8) & 0xFF), rows[i].green) << i;
        EXPECT_EQ(static_cast<int>((c >> 16) & 0xFF), rows[i].blue) << i;
    }
}

TEST(Palette, PartnersFormSevenPairs) {
    // The partner lies seven places on, modulo 14: 3 gives 10, and 10 gives 3 again.
    const int partner[SwatchCount] = {7, 8, 9, 10, 11, 12, 13, 0, 1, 2, 3, 4, 5, 6};
    for (int c = 0; c < SwatchCount; ++c) {
        EXPECT_EQ(PartnerOf(c), partner[c]) << c;
        EXPECT_EQ(PartnerOf(PartnerOf(c)), c) << c;
        EXPECT_NE(PartnerOf(c), c) << c;
    }
}

// Every page colour, through its pen partner, to the two trace colours.
TEST(ChooseTraceColors, FromEveryPageColour) {
    struct Row {
        int page;
        int pen;
        int squareTrace;
        int circleTrace;
    };
    // Pens 1, 2, 3 and 6 give traces 8 and 9, pen 4 gives 8 and 13, and the other pens here give 9
    // and 6.
    const Row rows[] = {
        {0, 7, 9, 6},  {1, 8, 9, 6},   {2, 9, 9, 6},  {3, 10, 9, 6}, {4, 11, 9, 6},
        {5, 12, 9, 6}, {6, 13, 9, 6},  {7, 0, 9, 6},  {8, 1, 8, 9},  {9, 2, 8, 9},
        {10, 3, 8, 9}, {11, 4, 8, 13}, {12, 5, 9, 6}, {13, 6, 8, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "page " << row.page);
        TFigure f;
        // No row expects -1, so a trace field left unwritten would fail.
        f.SquareTraceIndex = -1;
        f.CircleTraceIndex = -1;
        f.PenIndex = PartnerOf(row.page);
        EXPECT_EQ(f.PenIndex, row.pen);
        f.ChooseTraceColors();
        EXPECT_EQ(f.SquareTraceIndex, row.squareTrace);
        EXPECT_EQ(f.CircleTraceIndex, row.circleTrace);
    }
}

// Any pen index outside the special ones, even one no swatch gives, falls back
// to olive and lime.
TEST(ChooseTraceColors, OtherPenIndicesFallBack) {
    for (const int pen : {0, 5, 7, 13, 14, 15, -1, 1000}) {
        const TTraceColors traces = TraceColorsFor(pen);
        EXPECT_EQ(traces.SquareTraceIndex, 9) << pen;
        EXPECT_EQ(traces.CircleTraceIndex, 6) << pen;
    }
}

} // namespace
