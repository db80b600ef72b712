// Start-up on the page: the controls' elements, the first two paints and the
// page's words, as main leaves them once the page runs the program.
#include "HeadlessFixture.h"
#include "drawing/Palette.h"

TEST_F(HeadlessFormTest, StartUpPaintsTheReversedBlackPageAndRunsTheDesignAnimation) {
    EXPECT_EQ(Page.CanvasWidth(), 800);
    EXPECT_EQ(Page.CanvasHeight(), 600);
    // The second paint: the black page drawn reversed, so its background
    // shows white, with the animation started on it.
    EXPECT_EQ(Form->Color(), Palette[0]);
    EXPECT_EQ(Page.Record.PageColor, "#000000");
    EXPECT_EQ(PixelAt(4, 4), 0xFFFFFFu);
    EXPECT_TRUE(Running(Form->Timer2));
    EXPECT_FALSE(Running(Form->Timer1));
    EXPECT_TRUE(Page.Record.Busy);
    EXPECT_TRUE(Page.ProgramBusy());
    EXPECT_EQ(Page.Record.Cursor, crHandPoint);
    EXPECT_EQ(Page.Record.Description,
              "Rectangles and circles, white pen on a black page, colours reversed");
    Finish();
    EXPECT_FALSE(Page.Record.Busy);
    EXPECT_FALSE(Page.ProgramBusy());
}
