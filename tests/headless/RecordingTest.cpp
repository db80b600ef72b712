// Recording in the browser build: the browser's recorder is started on the
// page's part of the canvas, takes a frame at each flush that changes the
// page, is downloaded when Ctrl+R stops it or a resize ends it; the mark and
// the page's words follow.
#include "HeadlessFixture.h"

namespace {

class RecordingTest : public HeadlessFormTest {};

TEST_F(RecordingTest, ARunIsRecordedFrameByFrameAndDownloadedWhenStopped) {
    Finish();
    EXPECT_EQ(Document.Record.Description.find("recording"), std::string::npos);
    Key("r", kmCtrl);
    ASSERT_TRUE(Document.Record.Recording);
    const TRect& p = Form->PageRect;
    const TSurface& surface = Form->Canvas.Surface();
    EXPECT_EQ(Document.Record.RecordingArea,
              ClientToDevice(p, Form->PageScale(), surface.Width, surface.Height));
    EXPECT_TRUE(Document.Record.RecordingMark);
    EXPECT_EQ(Document.Record.RecordingMarkAt, (TPoint{p.Left, p.Top}));
    EXPECT_NE(Document.Record.Description.find("recording"), std::string::npos);
    EXPECT_EQ(Document.Record.RecordedFrames, 1); // the page as it was

    Click(Form->StartCirclesButton);
    const int ticks = RunOut(Form->Timer1);
    EXPECT_GT(ticks, 3);
    // Every tick drew on the page, so each is a frame; the click may be one.
    EXPECT_GE(Document.Record.RecordedFrames, 1 + ticks);
    EXPECT_LE(Document.Record.RecordedFrames, 2 + ticks);

    Key("r", kmCtrl);
    EXPECT_FALSE(Document.Record.Recording);
    EXPECT_FALSE(Document.Record.RecordingMark);
    EXPECT_EQ(Document.Record.SavedRecordings, 1);
    EXPECT_EQ(Document.Record.DroppedRecordings, 0);
    EXPECT_EQ(Document.Record.Description.find("recording"), std::string::npos);
    EXPECT_TRUE(Document.Record.Alerts.empty());
}

TEST_F(RecordingTest, AResizeEndsTheRecordingAndDownloadsIt) {
    Finish();
    Key("r", kmCtrl);
    ASSERT_TRUE(Document.Record.Recording);
    Document.Resize(700, 500, 1.0);
    EXPECT_FALSE(Document.Record.Recording);
    EXPECT_FALSE(Document.Record.RecordingMark);
    EXPECT_EQ(Document.Record.SavedRecordings, 1);
    EXPECT_TRUE(Document.Record.Alerts.empty());
    // Not started again by the new page.
    Finish();
    EXPECT_FALSE(Document.Record.Recording);
}

} // namespace
