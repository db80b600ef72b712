// The colours on the page: a swatch's colour pair, the colour reverse and the
// flood erase of a press on the page, clicked through the page.
#include "HeadlessFixture.h"
#include "drawing/Palette.h"
#include "platform/PageControl.h"

#include <algorithm>
#include <string>

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;

} // namespace

class ColourTest : public HeadlessFormTest {
  protected:
    void SetUp() override {
        HeadlessFormTest::SetUp();
        Finish();
    }

    [[nodiscard]] bool Repainted() const {
        const TRect all{0, 0, Document.CanvasWidth(), Document.CanvasHeight()};
        return std::find(Document.Blits().begin(), Document.Blits().end(), all) !=
               Document.Blits().end();
    }
};

TEST_F(ColourTest, ASwatchMakesThePageItsColourAndThePenItsPartner) {
    struct TCase {
        const TLabel* Swatch;
        int Page;
        int Pen;
        const char* Css;
        const char* Words;
    };
    const TCase cases[] = {
        {Form->tealLabel, 8, 1, "#008080", "red pen on a teal page"},
        {Form->maroonLabel, 11, 4, "#800000", "aqua pen on a maroon page"},
        {Form->yellowLabel, 5, 12, "#ffff00", "navy pen on a yellow page"},
        {Form->blackLabel, 0, 7, "#000000", "white pen on a black page"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Words);
        // A swatch also closes the chooser.
        Click(Form->ChooseButton);
        Document.ForgetBlits();
        Click(c.Swatch);
        EXPECT_TRUE(Repainted());
        Finish();
        EXPECT_EQ(Form->Color(), Palette[c.Page]);
        EXPECT_EQ(Form->PenIndex, c.Pen);
        EXPECT_EQ(Document.Record.PageColor, c.Css);
        EXPECT_FALSE(Shown(Form->ChoosePanel));
        EXPECT_TRUE(Shown(Form->CBoxPanel));
        // Repainted on the new colour, not reversed since "?" cleared the flag.
        EXPECT_FALSE(Form->Reversed);
        EXPECT_EQ(PixelAt(4, 4), Palette[c.Page]);
        EXPECT_EQ(Document.Record.Description, std::string("Rectangles and circles, ") + c.Words);
    }
}

TEST_F(ColourTest, TheCurrentSwatchAgainCausesNoRepaint) {
    Document.ForgetBlits();
    Click(Form->blackLabel);
    EXPECT_FALSE(Repainted());
    EXPECT_FALSE(Running(Form->Timer2));
}

TEST_F(ColourTest, ReverseInvertsThePageAndTwiceRestoresIt) {
    const TCanvasPixels before = Document.Pixels();
    const std::string words = Document.Record.Description;
    const bool reversed = Form->Reversed;
    Click(Form->reverseLabel);
    const TCanvasPixels once = Document.Pixels();
    EXPECT_NE(Form->Reversed, reversed);
    const TRect p = Form->PageRect;
    for (const TPoint at :
         {TPoint{p.Left + 3, p.Top + 3}, TPoint{Form->Center.X, Form->Center.Y + 40},
          TPoint{p.Right - 4, p.Bottom - 4}}) {
        EXPECT_EQ(once.At(at.X, at.Y) ^ 0xFFFFFFu, before.At(at.X, at.Y));
    }
    // The block right of the colour-reverse label shows what it showed.
    const TPoint block{Form->PaletteOrigin.X + 90, Form->PaletteOrigin.Y - 20};
    EXPECT_EQ(once.At(block.X, block.Y), before.At(block.X, block.Y));
    EXPECT_NE(Document.Record.Description, words);
    Click(Form->reverseLabel);
    EXPECT_TRUE(Document.Pixels() == before);
    EXPECT_EQ(Form->Reversed, reversed);
    EXPECT_EQ(Document.Record.Description, words);
}

TEST_F(ColourTest, APressOnThePageFloodErasesTheStripeUnderIt) {
    // On the reversed start page the background shows white; a press on it
    // fills the connected background with the page colour.
    ASSERT_EQ(PixelAt(20, 20), White);
    ASSERT_EQ(Document.ControlAt(20, 20), Form->PageControl().Id()) << "no control over the page";
    Document.ClickAt(20, 20);
    EXPECT_EQ(PixelAt(20, 20), Black);
    EXPECT_EQ(PixelAt(Form->PageRect.Right - 20, Form->PageRect.Bottom - 20), Black);
    // The chrome is painted again over whatever the fill reached.
    const TPoint swatch = Form->SwatchPos[1];
    EXPECT_EQ(PixelAt(swatch.X + 14, swatch.Y + 14), Palette[1]);

    // A press on a pixel of the page colour erases nothing.
    const TCanvasPixels before = Document.Pixels();
    Document.ClickAt(20, 20);
    EXPECT_TRUE(Document.Pixels() == before);
}
