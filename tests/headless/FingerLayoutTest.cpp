// The form with a finger's pointer: its column folded below a portrait page or
// beside a landscape one, no control shorter than a swatch, and a least scale
// for the page to show it at; with a mouse again, the desktop's form.
#include "HeadlessFixture.h"

#include <string>

TEST_F(HeadlessFormTest, AFingerFoldsTheColumnAndGrowsTheShortButton) {
    Document.Resize(390, 844, 1);
    Document.UsePointer(TPointer::Coarse);
    const int swatch = Form->redLabel->Width();
    EXPECT_GT(Form->ButtonPanel->Top(), 0);
    EXPECT_EQ(Form->PageRect, (TRect{0, 0, 390, Form->ButtonPanel->Top() - 2}));
    EXPECT_EQ(Form->All1Button->Height(), swatch);
    EXPECT_DOUBLE_EQ(Form->LeastShownScale(), 24.0 / swatch);

    Document.Resize(844, 390, 1);
    EXPECT_EQ(Form->ButtonPanel->Top(), 0);
    EXPECT_EQ(Form->PageRect.Bottom, 390);
    EXPECT_LT(Form->PaletteOrigin.Y, Form->ButtonPanel->Height());
}

TEST_F(HeadlessFormTest, BackWithAMouseTheFormIsTheDesktopsAndDrawsAsAtStart) {
    Finish();
    const TCanvasPixels start = Document.Pixels();
    const int bunchTop = Form->All1Button->Top();
    const int bunchHeight = Form->All1Button->Height();
    Document.UsePointer(TPointer::Coarse);
    Document.UsePointer(TPointer::Fine);
    Finish();
    EXPECT_EQ(Document.Pixels(), start);
    EXPECT_EQ(Form->ButtonPanel->Left(), 800 - Form->ButtonPanel->Width());
    EXPECT_EQ(Form->ButtonPanel->Top(), 0);
    EXPECT_EQ(Form->All1Button->Top(), bunchTop);
    EXPECT_EQ(Form->All1Button->Height(), bunchHeight);
    EXPECT_EQ(Form->LeastShownScale(), 0);
}
