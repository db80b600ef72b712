// The paint cycle of the real form: start-up, colour pairs, colour reverse
// and the flood erase, driven by clicks through the window.
#include "FormFixture.h"
#include "drawing/Palette.h"
#include "platform/Application.h"

#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace {

constexpr TColor Yellow = 0x00FFFF;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;

// The page pixel one ring width inside the top-left corner of the page, far
// from every shape of the start page.
QPoint QuietPagePoint() {
    return {4, 4};
}

} // namespace

TEST(StartUpTest, FirstPaintInvertsTheBluePageThenTheSecondDrawsRingZeroReversed) {
    FirstPaintDone = 0;
    TJForm form;
    struct Shot {
        QImage Page;
        bool AnimationOn;
        TColor Color;
    };
    std::vector<Shot> shots;
    QObject::connect(&form, &TForm::painted, [&] {
        shots.push_back({form.PageImage().copy(), form.Timer2->Enabled(), form.Color()});
    });
    form.setWindowState(Qt::WindowMaximized);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (int i = 0; i < 100 && shots.size() < 2; ++i) {
        QTest::qWait(5);
    }
    ASSERT_GE(shots.size(), 2U);
    const TPoint c = form.Center;
    const QPoint quiet = QuietPagePoint();

    // The first paint: the resource's blue page inverted, no animation.
    EXPECT_EQ(FromPixel(shots[0].Page.pixel(quiet)), Yellow);
    EXPECT_FALSE(shots[0].AnimationOn);
    EXPECT_EQ(shots[0].Color, Black); // switched during the paint
    EXPECT_EQ(form.PenIndex, 7);

    // The second: a black page drawn reversed (white), ring 0 (radius 11) on
    // it, and the design animation started.
    const QImage& page = shots[1].Page;
    EXPECT_EQ(FromPixel(page.pixel(quiet)), White);
    EXPECT_EQ(FromPixel(page.pixel(c.X + 8, c.Y)), Black); // on ring 0, off its trace
    EXPECT_EQ(FromPixel(page.pixel(c.X + 30, c.Y + 3)), White);
    EXPECT_TRUE(form.Timer2->Enabled());
    EXPECT_EQ(FirstPaintDone, 1);
}

class PaintTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        StopTimers();
        Form->Invalidate();
        Settle();
        StopTimers();
    }
};

TEST_F(PaintTest, SwatchAppliesItsColourPairAndRepaints) {
    struct Case {
        QWidget* Swatch;
        TColor Page;
        int Pen;
        int SquareTrace;
        int CircleTrace;
    };
    const Case cases[] = {
        {.Swatch = Form->tealLabel,
         .Page = Palette[8],
         .Pen = 1,
         .SquareTrace = 8,
         .CircleTrace = 9},
        {.Swatch = Form->maroonLabel,
         .Page = Palette[11],
         .Pen = 4,
         .SquareTrace = 8,
         .CircleTrace = 13},
        {.Swatch = Form->blackLabel,
         .Page = Palette[0],
         .Pen = 7,
         .SquareTrace = 9,
         .CircleTrace = 6},
    };
    for (const Case& c : cases) {
        Form->ChooseButtonClick(); // a swatch also closes the chooser
        Click(c.Swatch);
        StopTimers();
        EXPECT_EQ(Form->Color(), c.Page);
        EXPECT_EQ(Form->PenIndex, c.Pen);
        EXPECT_EQ(Form->SquareTraceIndex, c.SquareTrace);
        EXPECT_EQ(Form->CircleTraceIndex, c.CircleTrace);
        EXPECT_FALSE(Form->ChoosePanel->isVisible());
        EXPECT_TRUE(Form->CBoxPanel->isVisible());
        // Repainted on the new colour, not reversed since "?" cleared the flag.
        EXPECT_FALSE(Form->Reversed);
        EXPECT_EQ(PixelAt(4, 4), c.Page);
    }
}

TEST_F(PaintTest, TheCurrentSwatchAgainCausesNoRepaint) {
    QSignalSpy paints(Form.get(), &TForm::painted);
    Click(Form->blackLabel);
    EXPECT_EQ(paints.count(), 0);
    EXPECT_FALSE(Form->Timer2->Enabled());
}

TEST_F(PaintTest, ColourReverseInvertsThePageAndTwiceRestoresIt) {
    const QImage before = Snapshot();
    const bool reversed = Form->Reversed;
    Click(Form->reverseLabel);
    const QImage once = Snapshot();
    EXPECT_NE(Form->Reversed, reversed);
    const TRect p = Form->PageRect;
    for (const QPoint at :
         {QPoint(p.Left + 3, p.Top + 3), QPoint(Form->Center.X, Form->Center.Y + 40),
          QPoint(p.Right - 4, p.Bottom - 4)}) {
        EXPECT_EQ(once.pixel(at) ^ 0x00FFFFFFu, before.pixel(at));
    }
    // The block right of the colour-reverse label shows what it showed.
    const QPoint block(Form->PaletteOrigin.X + 90, Form->PaletteOrigin.Y - 20);
    EXPECT_EQ(once.pixel(block), before.pixel(block));
    Click(Form->reverseLabel);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Form->Reversed, reversed);
}

TEST_F(PaintTest, PageClickFloodErasesTheStripeUnderIt) {
    // On the reversed start page the background shows white; a click on it
    // fills the connected background with the page colour.
    ASSERT_EQ(PixelAt(20, 20), White);
    ClickAt({20, 20});
    EXPECT_EQ(PixelAt(20, 20), Black);
    EXPECT_EQ(PixelAt(Form->PageRect.Right - 20, Form->PageRect.Bottom - 20), Black);
    // The chrome is painted again over whatever the fill reached.
    const TPoint swatch = Form->SwatchPos[1];
    EXPECT_EQ(PixelAt(swatch.X + 14, swatch.Y + 14), Palette[1]);

    // A click on a pixel of the page colour erases nothing.
    const QImage before = Snapshot();
    ClickAt({20, 20});
    EXPECT_EQ(Snapshot(), before);
}
