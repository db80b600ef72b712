// The desktop's GIF stream on its thread: frames given as tiles compose,
// after decoding, to the area as it was at each frame; a frame of too many
// colours ends the stream before it; a stream that cannot be written or has
// no size says so.
#include "GifDecode.h"
#include "platform/GifWorker.h"

#include <QTemporaryDir>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// A pixel buffer with a surface looking into it, its rows exactly w pixels apart. Surface points
// into Pixels, so the vector must not be resized, and a copied TPage would still draw into the
// original's buffer.
struct TPage {
    TPage(int w, int h) : Pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
        Surface = {Pixels.data(), w, h, w};
    }
    void Fill(TRect r, std::uint32_t pixel) {
        for (int y = r.Top; y < r.Bottom; ++y) {
            for (int x = r.Left; x < r.Right; ++x) {
                Surface.Row(y)[x] = pixel;
            }
        }
    }
    // Right and Bottom are exclusive and the result starts at (0, 0): the area {3, 5, 43, 35}
    // becomes an image of 40 by 30.
    [[nodiscard]] QImage Area(TRect a) const {
        QImage image(a.Right - a.Left, a.Bottom - a.Top, QImage::Format_RGB32);
        for (int y = a.Top; y < a.Bottom; ++y) {
            for (int x = a.Left; x < a.Right; ++x) {
                image.setPixel(x - a.Left, y - a.Top, Surface.Row(y)[x]);
            }
        }
        return image;
    }
    std::vector<std::uint32_t> Pixels;
    TSurface Surface;
};

// Returns null when the file cannot be opened. The tests hand the result to Open and never close
// it themselves.
std::FILE* NewFile(const QTemporaryDir& folder, const char* name) {
    return std::fopen(QFile::encodeName(folder.filePath(QString::fromLatin1(name))).constData(),
                      "wb");
}

// Keeps a picture of the area beside every Put and compares the decoded frames with these one by
// one. The area is set in from the page's edges, so an offset mistaken between page and area
// coordinates would show.
TEST(GifStreamTest, TilesComposeToTheAreaAtEveryFrameWithDelaysThatAddUp) {
    QTemporaryDir folder;
    TPage page(50, 40);
    const TRect area{3, 5, 43, 35};
    const std::uint32_t colours[] = {0xff000000u, 0xffffffffu, 0xffff0000u,
                                     0xff00ff00u, 0xff0000ffu, 0xff808080u};
    page.Fill({0, 0, 50, 40}, colours[1]);
    TGifWorker gif;
    ASSERT_TRUE(gif.Open(NewFile(folder, "tiles.gif"), area));
    std::vector<QImage> expected{page.Area(area)};
    ASSERT_EQ(gif.Put(page.Surface, std::span(&area, 1), area, 0), TGifStream::TPut::puWritten);
    // A fixed seed repeats the same sequence on each run, so a failing frame number can be found
    // again.
    std::mt19937 random(7);
    // The upper bound is exclusive, matching the rectangles' edges and array sizes.
    auto within = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to - 1)(random);
    };
    std::int64_t ms = 0;
    for (int frame = 1; frame < 40; ++frame) {
        // Two rectangles of the area, one a single pixel at an edge now and
        // then; the box is round both.
        std::vector<TRect> tiles;
        for (int k = 0; k < 2; ++k) {
            const int left = within(area.Left, area.Right);
            const int top = within(area.Top, area.Bottom);
            // The right and bottom edges are drawn from the left and top upwards and then raised
            // by one, so a tile is at least one pixel and stays inside the area. On every fifth
            // frame both tiles are the same corner pixel, {42, 34, 43, 35}, which also covers a
            // repeated tile.
            const TRect r =
                frame % 5 == 0
                    ? TRect{area.Right - 1, area.Bottom - 1, area.Right, area.Bottom}
                    : TRect{left, top, within(left, area.Right) + 1, within(top, area.Bottom) + 1};
            page.Fill(r, colours[within(0, 6)]);
            tiles.push_back(r);
        }
        const TRect box = tiles[0].United(tiles[1]);
        // Steps of 0 to 89 ms include ones shorter than the format's hundredth of a second, and
        // frames at the same time.
        ms += within(0, 90);
        ASSERT_EQ(gif.Put(page.Surface, tiles, box, ms), TGifStream::TPut::puWritten);
        expected.push_back(page.Area(area));
    }
    ASSERT_TRUE(gif.Finish(ms + 35));
    QSize size;
    std::vector<QImage> composed;
    int delays = 0;
    ASSERT_TRUE(ComposeGif(folder.filePath("tiles.gif"), size, [&](const QImage& c, int d) {
        composed.push_back(c.copy());
        delays += d;
    }));
    EXPECT_EQ(size, QSize(40, 30));
    ASSERT_EQ(composed.size(), expected.size());
    for (std::size_t i = 0; i < composed.size(); ++i) {
        EXPECT_EQ(composed[i], expected[i]) << "frame " << i;
    }
    // The total is rounded down once, not frame by frame. Two steps of 15 ms must add up to 3
    // hundredths; rounding each alone would give 2.
    EXPECT_EQ(delays, (ms + 35) / 10);
}

TEST(GifStreamTest, AFrameOfTooManyColoursEndsTheStreamBeforeIt) {
    QTemporaryDir folder;
    TPage page(20, 20);
    const TRect area{0, 0, 20, 20};
    page.Fill(area, 0xff102030u);
    TGifWorker gif;
    ASSERT_TRUE(gif.Open(NewFile(folder, "colours.gif"), area));
    ASSERT_EQ(gif.Put(page.Surface, std::span(&area, 1), area, 0), TGifStream::TPut::puWritten);
    for (std::uint32_t i = 0; i < 300; ++i) {
        // Gives 300 different colours, more than the 256 a GIF colour table can hold. The largest
        // product, 299 * 4099 = 1225601, fits in 24 bits, so the top byte stays 0xff.
        page.Surface.Row(static_cast<int>(i / 20))[i % 20] = 0xff000000u | (i * 4099u);
    }
    // Put still reports success here, because the frame is only queued. The refusal becomes
    // visible to the next Put once the queue has been worked through.
    EXPECT_EQ(gif.Put(page.Surface, std::span(&area, 1), area, 40), TGifStream::TPut::puWritten);
    gif.WaitForQueue();
    EXPECT_EQ(gif.Put(page.Surface, std::span(&area, 1), area, 80),
              TGifStream::TPut::puTooManyColours);
    EXPECT_TRUE(gif.Finish(120));
    QSize size;
    int frames = 0;
    int delays = 0;
    ASSERT_TRUE(ComposeGif(folder.filePath("colours.gif"), size, [&](const QImage&, int d) {
        ++frames;
        delays += d;
    }));
    EXPECT_EQ(frames, 1);
    // The one frame written lasts until the time given to Finish, 120 ms or 12 hundredths, not
    // just until the refused frame at 40 ms.
    EXPECT_EQ(delays, 12);
}

TEST(GifStreamTest, AStreamWithoutASizeOrADiskToWriteOnFails) {
    QTemporaryDir folder;
    TPage page(8, 8);
    const TRect none{4, 4, 4, 4};
    // GIF stores its sizes in 16 bits, so a width of 70000 is beyond the largest, 65535.
    const TRect wide{0, 0, 70000, 1};
    for (const TRect& area : {none, wide}) {
        TGifWorker gif;
        EXPECT_FALSE(gif.Open(NewFile(folder, "none.gif"), area));
        // After a failed Open the later calls must still be possible and report failure
        // themselves.
        EXPECT_EQ(gif.Put(page.Surface, {}, area, 0), TGifStream::TPut::puFailed);
        EXPECT_FALSE(gif.Finish(0));
    }
    // A Linux device that opens normally but refuses every write as if the disk were full.
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    const TRect area{0, 0, 8, 8};
    TGifWorker gif;
    // The header stays in the file's buffer: the failure shows by the end.
    ASSERT_TRUE(gif.Open(full, area));
    // The result is left unchecked, as the write error need not have surfaced yet; only Finish has
    // to report it.
    gif.Put(page.Surface, std::span(&area, 1), area, 0);
    EXPECT_FALSE(gif.Finish(40));
}

} // namespace
