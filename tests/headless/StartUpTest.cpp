// Start-up on the page: the controls' elements, the first two paints and the
// page's words, as main leaves them once the page runs the program.
#include "HeadlessFixture.h"
#include "drawing/Palette.h"

TEST_F(HeadlessFormTest, StartUpPaintsTheReversedBlackPageAndRunsTheDesignAnimation) {
    EXPECT_EQ(Document.CanvasWidth(), 800);
    EXPECT_EQ(Document.CanvasHeight(), 600);
    // The second paint: the black page drawn reversed, so its background
    // shows white, with the animation started on it.
    EXPECT_EQ(Form->Color(), Palette[0]);
    EXPECT_EQ(Document.Record.PageColor, "#000000");
    EXPECT_EQ(PixelAt(4, 4), 0xFFFFFFu);
    EXPECT_TRUE(Running(Form->Timer2));
    EXPECT_FALSE(Running(Form->Timer1));
    EXPECT_TRUE(Document.Record.Busy);
    EXPECT_TRUE(Document.ProgramBusy());
    EXPECT_EQ(Document.Record.Cursor, crHandPoint);
    EXPECT_EQ(Document.Record.Description,
              "Rectangles and circles, white pen on a black page, colours reversed");
    Finish();
    EXPECT_FALSE(Document.Record.Busy);
    EXPECT_FALSE(Document.ProgramBusy());
}
