// The recording rules on an encoder that only logs what it is given: the
// first frame, the frames of flushes, and every way a recording ends.
#include "platform/core/RecordingRules.h"

#include "platform/core/PaintCycle.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Holds its tiles in a vector of its own, so a frame can still be compared after the flush that
// brought it has returned.
struct TFrame {
    TRect Box;
    std::vector<TRect> Tiles;
    std::int64_t Ms = 0;
    friend bool operator==(const TFrame&, const TFrame&) = default;
};

// The rules under test and their log in one object: the base class decides and calls the protected
// overrides, which note the call and answer as the public switches say.
class TLoggingEncoder : public TRecordingRules {
  public:
    TLoggingEncoder() {
        // Both callbacks capture this, so an encoder must stay where it was built: a copy would
        // still read the first one's Now and write to its Ends.
        Clock = [this] { return Now; };
        Ended = [this](TRecordingEnd why) { Ends.push_back(why); };
    }

    // Not zero, so a frame time taken straight from the clock would show: the first frame is
    // expected at 0, not 5000.
    std::int64_t Now = 5000;
    std::int64_t Bytes = 0;
    bool BeginWorks = true;
    bool EndWorks = true;
    TFrameResult NextResult = TFrameResult::frEncoded;

    std::optional<TRect> Begun;
    std::vector<TFrame> Frames;
    std::optional<std::int64_t> EndedAt;
    int Abandoned = 0;
    std::vector<TRecordingEnd> Ends;

  protected:
    bool BeginEncoding(TRect area) override {
        Begun = area;
        return BeginWorks;
    }
    TFrameResult EncodeFrame(const TSurface& /*page*/, const TFrameParts& frame) override {
        // A refused frame leaves no entry, so in the ending cases Frames keeps only the one from
        // Start.
        if (NextResult == TFrameResult::frEncoded) {
            Frames.push_back({frame.Box, {frame.Tiles.begin(), frame.Tiles.end()}, frame.Ms});
        }
        return NextResult;
    }
    bool EndEncoding(std::int64_t ms) override {
        // Noted even when EndWorks is false: a value here means that finishing was tried, not that
        // it succeeded.
        EndedAt = ms;
        return EndWorks;
    }
    void AbandonEncoding() override { ++Abandoned; }
    [[nodiscard]] std::int64_t EncodedBytes() const override { return Bytes; }
};

class RecordingRulesTest : public ::testing::Test {
  protected:
    // Declared before Page, which takes the data pointer while the fixture is being built.
    std::vector<std::uint32_t> Pixels = std::vector<std::uint32_t>(std::size_t{100} * 80);
    TSurface Page{Pixels.data(), 100, 80, 100};
    TLoggingEncoder Encoder;
};

// A flush of one tile; the rules see them as a list.
void FlushOne(TRecordingRules& rules, const TSurface& page, TRect tile) {
    // The span points at the by-value parameter, so it is valid only until the call returns.
    rules.Flushed(page, std::span(&tile, 1));
}

TEST_F(RecordingRulesTest, TheFirstFrameIsTheWholeAreaThenEachFlushItsTilesInTheArea) {
    ASSERT_TRUE(Encoder.Start(Page, {10, 20, 150, 70}));
    EXPECT_TRUE(Encoder.Recording());
    EXPECT_EQ(Encoder.Begun, (TRect{10, 20, 100, 70}));
    Encoder.Now += 40;
    FlushOne(Encoder, Page, {0, 0, 15, 30}); // partly outside the area
    Encoder.Now += 45;
    FlushOne(Encoder, Page, {0, 0, 5, 5}); // wholly outside: no frame
    Encoder.Now += 5;
    // Tiles apart, one outside: the box is round those inside.
    const std::vector<TRect> tiles{{50, 60, 60, 80}, {0, 0, 5, 5}, {80, 30, 90, 40}};
    // The first tile loses its rows below 70 and becomes {50, 60, 60, 70}; joined with {80, 30,
    // 90, 40} that gives the box {50, 30, 90, 70}. The time is 40 + 45 + 5 = 90, as the flush
    // without a frame still takes its 45 ms.
    Encoder.Flushed(Page, tiles);
    const std::vector<TFrame> expected{
        {{10, 20, 100, 70}, {{10, 20, 100, 70}}, 0},
        {{10, 20, 15, 30}, {{10, 20, 15, 30}}, 40},
        {{50, 30, 90, 70}, {{50, 60, 60, 70}, {80, 30, 90, 40}}, 90}};
    EXPECT_EQ(Encoder.Frames, expected);
    Encoder.Now += 10;
    Encoder.Stop(TRecordingEnd::reStopped);
    EXPECT_EQ(Encoder.EndedAt, 100);
    EXPECT_EQ(Encoder.Ends, std::vector<TRecordingEnd>{TRecordingEnd::reStopped});
    // Told once; later flushes are not frames.
    Encoder.Stop(TRecordingEnd::reStopped);
    FlushOne(Encoder, Page, {10, 20, 30, 30});
    EXPECT_EQ(Encoder.Ends.size(), 1U);
    EXPECT_EQ(Encoder.Frames.size(), 3U);
}

TEST_F(RecordingRulesTest, NothingStartsWithoutAnAreaOrAnEncoder) {
    // The left edge lies at the page's width, so nothing is left of the area once it is cut to the
    // page, and the encoder is not even asked to begin.
    EXPECT_FALSE(Encoder.Start(Page, {100, 0, 120, 80}));
    EXPECT_FALSE(Encoder.Begun.has_value());
    EXPECT_FALSE(Encoder.Start({}, {0, 0, 10, 10}));
    Encoder.BeginWorks = false;
    // A refused beginning is told by the return value alone: no first frame and no call of Ended.
    EXPECT_FALSE(Encoder.Start(Page, {0, 0, 10, 10}));
    EXPECT_FALSE(Encoder.Recording());
    EXPECT_TRUE(Encoder.Frames.empty());
    EXPECT_TRUE(Encoder.Ends.empty());
}

// Every way a recording ends by itself: the frame that meets the end is not
// recorded, what came before is kept (ended whole) unless the encoder failed.
TEST_F(RecordingRulesTest, ARecordingEndsByItselfOnceAndKeepsWhatItCan) {
    struct Case {
        const char* Name;
        void (*Cause)(TLoggingEncoder&, TSurface&);
        TRecordingEnd Why;
        bool Kept;
    };
    const Case cases[] = {
        // 40 ms have gone already: this flush comes at ten minutes to the ms.
        {"ten minutes", [](TLoggingEncoder& e, TSurface&) { e.Now += TRecordingRules::MaxMs - 40; },
         TRecordingEnd::reTimeLimit, true},
        {"256 MB", [](TLoggingEncoder& e, TSurface&) { e.Bytes = TRecordingRules::MaxBytes; },
         TRecordingEnd::reSizeLimit, true},
        {"too many colours",
         [](TLoggingEncoder& e, TSurface&) { e.NextResult = TFrameResult::frTooManyColours; },
         TRecordingEnd::reColours, true},
        {"a page of another size", [](TLoggingEncoder&, TSurface& page) { page.Width = 90; },
         TRecordingEnd::reResized, true},
        {"a failed frame",
         [](TLoggingEncoder& e, TSurface&) { e.NextResult = TFrameResult::frFailed; },
         TRecordingEnd::reFailed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLoggingEncoder encoder;
        // A copy, because one case narrows it to 90 and the next needs the full width again.
        TSurface page = Page;
        ASSERT_TRUE(encoder.Start(page, {0, 0, 100, 80}));
        encoder.Now += 40;
        c.Cause(encoder, page);
        FlushOne(encoder, page, {0, 0, 10, 10});
        // By now the recording is over, so a second flush must add neither a frame nor another
        // end.
        FlushOne(encoder, page, {0, 0, 10, 10});
        EXPECT_FALSE(encoder.Recording());
        EXPECT_EQ(encoder.Ends, std::vector<TRecordingEnd>{c.Why});
        EXPECT_EQ(encoder.Frames.size(), 1U);
        EXPECT_EQ(encoder.EndedAt.has_value(), c.Kept);
        // A recording is either finished or abandoned, not both: only the failed frame skips
        // EndEncoding.
        EXPECT_EQ(encoder.Abandoned, c.Kept ? 0 : 1);
        if (c.Why == TRecordingEnd::reTimeLimit) {
            EXPECT_EQ(encoder.EndedAt, TRecordingRules::MaxMs);
        }
    }
}

TEST_F(RecordingRulesTest, AnEncoderThatCannotFinishLeavesNothing) {
    ASSERT_TRUE(Encoder.Start(Page, {0, 0, 100, 80}));
    Encoder.EndWorks = false;
    // The caller asks for reStopped, but the end that is told is reFailed, since EndEncoding
    // returned false.
    Encoder.Stop(TRecordingEnd::reStopped);
    EXPECT_EQ(Encoder.Abandoned, 1);
    EXPECT_EQ(Encoder.Ends, std::vector<TRecordingEnd>{TRecordingEnd::reFailed});
}

// A front end's paint cycle with a page it can rebuild.
class TRebuildingForm : public TPaintCycle {
  public:
    // Calling Rebuild here reaches the NewPageBuffer below, as the object already is a
    // TRebuildingForm in its own constructor body and Pixels has been built.
    explicit TRebuildingForm(int size) { Rebuild(size); }
    void Rebuild(int size) {
        RebuildPage(PageSizeFor(size, size, 1.0));
        // Without this the next flush could also carry damage left by the rebuild, not just what a
        // test draws.
        Canvas.DiscardDamage();
    }

  protected:
    void PostPaintCycle() override {}
    void RunPaintHandler() override {}
    void CopyToScreen(const TRect& /*device*/) override {}
    TSurface NewPageBuffer(const TPageSize& size) override {
        const int w = size.Device.Width;
        Pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(size.Device.Height),
                      0);
        return {Pixels.data(), w, size.Device.Height, w};
    }

  private:
    std::vector<std::uint32_t> Pixels;
};

TEST_F(RecordingRulesTest, TheFlushIsOneFrameRoundAllItChangedAndANewPageEndsIt) {
    TRebuildingForm form(128);
    form.SetRecorder(&Encoder);
    ASSERT_TRUE(Encoder.Start(form.Canvas.Surface(), {0, 0, 128, 128}));
    form.Canvas.Pen.Color = 0xFFFFFF;
    form.Canvas.Rectangle(2, 3, 6, 8);
    form.Canvas.Rectangle(100, 110, 104, 120);
    Encoder.Now += 40;
    form.FlushToScreen();
    ASSERT_EQ(Encoder.Frames.size(), 2U);
    const TRect r = Encoder.Frames[1].Box;
    // The tiles of both shapes, not the box between them.
    EXPECT_GE(Encoder.Frames[1].Tiles.size(), 2U);
    // Bounds rather than equality: the tiles may reach beyond the shapes but must cover them.
    EXPECT_LE(r.Left, 2);
    EXPECT_LE(r.Top, 3);
    EXPECT_GE(r.Right, 104);
    EXPECT_GE(r.Bottom, 120);
    form.FlushToScreen(); // nothing changed: no frame
    EXPECT_EQ(Encoder.Frames.size(), 2U);
    // No flush is needed for the end: replacing the page is enough, and what was recorded is kept.
    form.Rebuild(64);
    EXPECT_EQ(Encoder.Ends, std::vector<TRecordingEnd>{TRecordingEnd::reResized});
    EXPECT_TRUE(Encoder.EndedAt.has_value());
}

} // namespace
