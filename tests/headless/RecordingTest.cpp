// Recording in the browser build: the browser's recorder is started on the
// page's part of the canvas, takes a frame at each flush that changes the
// page, is downloaded when Ctrl+R stops it or a resize ends it; the mark and
// the page's words follow.
#include "HeadlessFixture.h"

namespace {

class RecordingTest : public HeadlessFormTest {};

TEST_F(RecordingTest, ARunIsRecordedFrameByFrameAndDownloadedWhenStopped) {
    Finish();
    EXPECT_EQ(Page.Record.Description.find("recording"), std::string::npos);
    Key("r", kmCtrl);
    ASSERT_TRUE(Page.Record.Recording);
    const TRect& p = Form->PageRect;
    const TSurface& surface = Form->Canvas.Surface();
    EXPECT_EQ(Page.Record.RecordingArea,
              ClientToDevice(p, Form->PageScale(), surface.Width, surface.Height));
    EXPECT_TRUE(Page.Record.RecordingMark);
    EXPECT_EQ(Page.Record.RecordingMarkAt, (TPoint{p.Left, p.Top}));
    EXPECT_NE(Page.Record.Description.find("recording"), std::string::npos);
    EXPECT_EQ(Page.Record.RecordedFrames, 1); // the page as it was

    Click(Form->StartCirclesButton);
    const int ticks = RunOut(Form->Timer1);
    EXPECT_GT(ticks, 3);
    // Every tick drew on the page, so each is a frame; the click may be one.
    EXPECT_GE(Page.Record.RecordedFrames, 1 + ticks);
    EXPECT_LE(Page.Record.RecordedFrames, 2 + ticks);

    Key("r", kmCtrl);
    EXPECT_FALSE(Page.Record.Recording);
    EXPECT_FALSE(Page.Record.RecordingMark);
    EXPECT_EQ(Page.Record.SavedRecordings, 1);
    EXPECT_EQ(Page.Record.DroppedRecordings, 0);
    EXPECT_EQ(Page.Record.Description.find("recording"), std::string::npos);
    EXPECT_TRUE(Page.Record.Alerts.empty());
}

TEST_F(RecordingTest, AResizeEndsTheRecordingAndDownloadsIt) {
    Finish();
    Key("r", kmCtrl);
    ASSERT_TRUE(Page.Record.Recording);
    Page.Resize(700, 500, 1.0);
    EXPECT_FALSE(Page.Record.Recording);
    EXPECT_FALSE(Page.Record.RecordingMark);
    EXPECT_EQ(Page.Record.SavedRecordings, 1);
    EXPECT_TRUE(Page.Record.Alerts.empty());
    // Not started again by the new page.
    Finish();
    EXPECT_FALSE(Page.Record.Recording);
}

} // namespace
