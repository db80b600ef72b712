// The two animations on the page, ticked by the test: a whole run ends its
// timer and leaves on the page's canvas the pixels that the drawing layer
// gives for the same steps, copied there tick by tick as only what changed.
#include "HeadlessFixture.h"
#include "drawing/AnimationStep.h"
#include "drawing/Painters.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// The page's pixels as the drawing layer leaves them after `calls`, drawn on
// a copy of `page` with the pen, brush and scale of the form's canvas then.
TCanvasPixels Drawn(const TCanvasPixels& page, const TCanvas& state,
                    const std::function<void(TPainters&)>& calls, const TFigure& figure) {
    std::vector<std::uint32_t> bits(page.Colors.size());
    for (std::size_t i = 0; i < bits.size(); ++i) {
        bits[i] = ToPixel(page.Colors[i]);
    }
    TCanvas canvas({bits.data(), page.Width, page.Height, page.Width});
    canvas.SetScale(state.Scale());
    canvas.Pen = state.Pen;
    canvas.Brush = state.Brush;
    TPainters painters(figure, canvas);
    calls(painters);
    TCanvasPixels out = page;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        out.Colors[i] = FromPixel(bits[i]);
    }
    return out;
}

} // namespace

class AnimationTest : public HeadlessFormTest {
  protected:
    // The form's own page image, as colours.
    [[nodiscard]] TCanvasPixels FormPage() const {
        const TSurface& s = Form->Canvas.Surface();
        TCanvasPixels out{s.Width, s.Height, {}};
        for (int y = 0; y < s.Height; ++y) {
            for (int x = 0; x < s.Width; ++x) {
                out.Colors.push_back(FromPixel(s.Row(y)[x]));
            }
        }
        return out;
    }

    void SetUp() override {
        HeadlessFormTest::SetUp();
        Finish();
    }

    // "?" and the design's button: the repaint runs and the design's
    // animation is started on it, not yet ticked.
    void Choose(const TControl* button) {
        Click(Form->ChooseButton);
        Click(button);
        ASSERT_TRUE(Running(Form->Timer2));
        ASSERT_EQ(Form->Timer2->Tag, 0);
    }
};

TEST_F(AnimationTest, DesignRunEndsItsTimerOnThePixelsOfTheDrawingLayer) {
    struct TCase {
        const char* What;
        const TControl* Button;
        double DevicePixelRatio;
    };
    const TCase cases[] = {
        {"rectangles", Form->BoxCirc, 1},    {"hexagons", Form->HexCirc, 1},
        {"triangles", Form->CTri2Button, 1}, {"a bunch", Form->All1Button, 1},
        {"hexagons at 2", Form->HexCirc, 2}, {"a bunch at 2", Form->All1Button, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Document.Resize(800, 600, c.DevicePixelRatio);
        Finish();
        Choose(c.Button);
        const int last = Form->LastStep;
        const TCanvasPixels expected = Drawn(
            Document.Pixels(), Form->Canvas,
            [&](TPainters& p) {
                for (int t = 1; t <= last + 1; ++t) {
                    DrawDesignStep(p, *Form, t);
                }
            },
            *Form);
        EXPECT_EQ(RunOut(Form->Timer2), last + 1);
        EXPECT_FALSE(Running(Form->Timer2));
        EXPECT_EQ(Form->Timer2->Tag, 0);
        EXPECT_FALSE(Document.Record.Busy);
        EXPECT_EQ(Document.Pixels().Width, 800 * static_cast<int>(c.DevicePixelRatio));
        EXPECT_TRUE(Document.Pixels() == expected);
    }
}

TEST_F(AnimationTest, SecondRunTakesTheAnimatedShapesOffAgain) {
    Choose(Form->All1Button);
    const TCanvasPixels start = Document.Pixels();
    RunOut(Form->Timer2);
    EXPECT_FALSE(Document.Pixels() == start);
    Click(Form->AllWowButton);
    ASSERT_TRUE(Tick(Form->Timer2));
    ASSERT_TRUE(Tick(Form->Timer2));
    Click(Form->AllWowButton); // during a run: nothing changes
    EXPECT_EQ(Form->Timer2->Tag, 2);
    RunOut(Form->Timer2);
    // Everything is the repainted start again but the centre pixel, which
    // every ring writes red.
    TCanvasPixels end = Document.Pixels();
    const std::size_t centre =
        static_cast<std::size_t>(Form->Center.Y) * static_cast<std::size_t>(end.Width) +
        static_cast<std::size_t>(Form->Center.X);
    EXPECT_EQ(end.Colors[centre], 0x0000FFu);
    end.Colors[centre] = start.Colors[centre];
    EXPECT_TRUE(end == start);
}

TEST_F(AnimationTest, CircleRunDrawsEveryRingOnceAndEndsItsTimer) {
    const TCanvasPixels before = Document.Pixels();
    const int rings = Form->LastStep + 2;
    const TCanvasPixels expected = Drawn(
        before, Form->Canvas,
        [&](TPainters& p) {
            for (int k = 0; k < rings; ++k) {
                p.DrawCircle(k);
            }
        },
        *Form);
    Click(Form->StartCirclesButton);
    EXPECT_TRUE(Running(Form->Timer1));
    EXPECT_TRUE(Document.Record.Busy);
    EXPECT_EQ(RunOut(Form->Timer1), rings);
    EXPECT_FALSE(Running(Form->Timer1));
    EXPECT_FALSE(Document.Record.Busy);
    EXPECT_TRUE(Document.Pixels() == expected);
}

TEST_F(AnimationTest, ATickCopiesOnlyWhatItChangedToTheCanvas) {
    Click(Form->StartCirclesButton);
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        Document.ForgetBlits();
        ASSERT_TRUE(Tick(Form->Timer1));
        ASSERT_FALSE(Document.Blits().empty());
        std::int64_t copied = 0;
        for (const TRect& r : Document.Blits()) {
            copied += std::int64_t{r.Right - r.Left} * (r.Bottom - r.Top);
        }
        // The first rings are a few pixels across; the page is 800 x 600.
        EXPECT_LT(copied, std::int64_t{800} * 600 / 20);
        // What was copied is all the form drew: the canvas shows its page.
        EXPECT_TRUE(Document.Pixels() == FormPage());
    }
}

// A tick is one event with one end: no pixel reaches the canvas twice in it.
TEST_F(AnimationTest, ATickCopiesEachPixelToTheCanvasOnce) {
    Click(Form->StartCirclesButton);
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        Document.ForgetBlits();
        ASSERT_TRUE(Tick(Form->Timer1));
        const std::vector<TRect>& blits = Document.Blits();
        ASSERT_FALSE(blits.empty());
        for (std::size_t i = 0; i < blits.size(); ++i) {
            for (std::size_t j = i + 1; j < blits.size(); ++j) {
                const TRect& a = blits[i];
                const TRect& b = blits[j];
                EXPECT_FALSE(a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom &&
                             b.Top < a.Bottom)
                    << "copied twice: blits " << i << " and " << j;
            }
        }
    }
}

// A new page reaches the canvas whole, once: not erased first and then
// painted over in the same task.
TEST_F(AnimationTest, ANewPageIsCopiedToTheCanvasOnce) {
    Document.ForgetBlits();
    Document.Resize(700, 500, 1.0);
    const TRect whole{0, 0, Document.CanvasWidth(), Document.CanvasHeight()};
    EXPECT_EQ(std::count(Document.Blits().begin(), Document.Blits().end(), whole), 1);
    EXPECT_TRUE(Document.Pixels() == FormPage());
}
