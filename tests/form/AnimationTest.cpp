// The two animations and the step buttons, tick by tick: every tick must draw
// exactly the shapes of its design's row of StepTable, onto the page as it is.
#include "FormFixture.h"
#include "drawing/Painters.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace {

// The page as the form's canvas would leave it after `calls`, starting from
// `before` and the canvas state the form had then.
QImage Expected(const QImage& before, const TCanvas& state, const TFigure& figure,
                const std::function<void(TPainters&)>& calls) {
    QImage image = before.copy();
    TCanvas canvas({reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                    static_cast<int>(image.bytesPerLine() / 4)});
    canvas.Pen = state.Pen;
    canvas.Brush = state.Brush;
    TPainters painters(figure, canvas);
    calls(painters);
    return image;
}

// Each design's step as data: the shapes tick t draws, in order, and which
// shape of its kind each is.
enum TStepShape : std::uint8_t { ssRing, ssSquare, ssTrianglePair, ssHexagon };
enum TStepIndex : std::uint8_t {
    siTick,        // shape t
    siFromOutside, // pair LastStep + 2 - t: counting down from the outermost
    siEvenTicks,   // hexagon HexCount - t/2 with a 16-pixel pen, on even ticks only
};
struct TStepPart {
    TStepShape Shape;
    TStepIndex Index;
};
struct TDesignStep {
    TDesign Design;
    std::vector<TStepPart> Parts;
};
const TDesignStep StepTable[] = {
    {dkBox, {{ssRing, siTick}, {ssSquare, siTick}}},
    {dkHex, {{ssRing, siTick}, {ssHexagon, siEvenTicks}}},
    {dkTri2, {{ssTrianglePair, siFromOutside}, {ssRing, siTick}}},
    {dkBunch, {{ssTrianglePair, siFromOutside}, {ssSquare, siTick}, {ssRing, siTick}}},
};

void DrawPart(TPainters& p, const TFigure& f, TStepPart part, int t) {
    if (part.Index == siEvenTicks && t % 2 != 0) {
        return;
    }
    const int index = part.Index == siTick          ? t
                      : part.Index == siFromOutside ? f.LastStep + 2 - t
                                                    : f.HexCount - t / 2;
    switch (part.Shape) {
    case ssRing:
        p.DrawCircle(index);
        break;
    case ssSquare:
        p.DrawSquare(index);
        break;
    case ssTrianglePair:
        p.DrawTriangles(index);
        break;
    case ssHexagon:
        p.DrawHexagon(index, 16);
        break;
    }
}

// What tick t of the design animation draws, from StepTable.
void DesignStep(TPainters& p, const TFigure& f, int t) {
    for (const TDesignStep& step : StepTable) {
        if (step.Design == f.Design) {
            for (const TStepPart& part : step.Parts) {
                DrawPart(p, f, part, t);
            }
        }
    }
}

} // namespace

class AnimationTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        StopTimers();
    }

    // The geometry of a page centred at (248, 283): 24 rings and 19 hexagon
    // rings, so LastStep is 22 in the circle designs and 17 in hexagons.
    void UsePageCentredAt248x283() {
        Form->Center = {248, 283};
        Form->ComputeSquares();
        Form->ComputeHexagons();
        Form->ResetSequences();
        Form->LastStep = Form->CircleCount - 2;
    }

    void Choose(void (TJForm::*command)()) {
        (Form.get()->*command)();
        Form->ProcessPendingPaint();
        StopTimers();
    }

    // One tick of Timer2, checked against StepTable.
    void ExpectDesignTick(int t) {
        SCOPED_TRACE(t);
        const QImage before = Snapshot();
        const TCanvas state = Form->Canvas;
        const QImage expected =
            Expected(before, state, *Form, [&](TPainters& p) { DesignStep(p, *Form, t); });
        Form->Timer2->Tick();
        EXPECT_EQ(Snapshot(), expected);
    }
};

TEST_F(AnimationTest, DesignRunDrawsItsStepTableAndStopsAfterLastStepPlusOne) {
    struct Case {
        void (TJForm::*Command)();
        TDesign Design;
        int LastStep;
    };
    const Case cases[] = {
        {.Command = &TJForm::BoxCircClick, .Design = dkBox, .LastStep = 22},
        {.Command = &TJForm::HexCircClick, .Design = dkHex, .LastStep = 17},
        {.Command = &TJForm::CTri2ButtonClick, .Design = dkTri2, .LastStep = 22},
        {.Command = &TJForm::ChoosePanelClick, .Design = dkBunch, .LastStep = 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Design));
        UsePageCentredAt248x283();
        Choose(c.Command);
        ASSERT_EQ(Form->LastStep, c.LastStep);
        Form->Timer2->SetEnabled(true);
        for (int t = 1; t <= c.LastStep + 1; ++t) {
            ASSERT_TRUE(Form->Timer2->Enabled());
            ExpectDesignTick(t);
        }
        EXPECT_FALSE(Form->Timer2->Enabled());
        EXPECT_EQ(Form->Timer2->Tag, 0);
    }
}

TEST_F(AnimationTest, SecondRunTakesTheAnimatedShapesOffAgain) {
    Choose(&TJForm::ChoosePanelClick);
    const QImage start = Snapshot();
    for (int run = 0; run < 2; ++run) {
        Form->AllWowButtonClick();
        const int tagBefore = Form->Timer2->Tag;
        Form->AllWowButtonClick(); // during a run: nothing changes
        EXPECT_EQ(Form->Timer2->Tag, tagBefore);
        for (int i = 0; i < 1000 && Form->Timer2->Enabled(); ++i) {
            Form->Timer2->Tick();
        }
        ASSERT_FALSE(Form->Timer2->Enabled());
        if (run == 0) {
            EXPECT_NE(Snapshot(), start);
        }
    }
    // Everything is the repainted start again but the centre pixel, which
    // every ring writes red.
    QImage end = Snapshot();
    const QPoint centre(Form->Center.X, Form->Center.Y);
    EXPECT_EQ(FromPixel(end.pixel(centre)), 0x0000FFu);
    end.setPixel(centre, start.pixel(centre));
    EXPECT_EQ(end, start);
}

TEST_F(AnimationTest, CircleRunDrawsRingsFromZeroAndRestartsWhenPressedAgain) {
    UsePageCentredAt248x283();
    Form->StartCirclesButtonClick();
    for (int tick = 1; tick <= 5; ++tick) {
        const QImage before = Snapshot();
        const QImage expected =
            Expected(before, Form->Canvas, *Form, [&](TPainters& p) { p.DrawCircle(tick - 1); });
        Form->Timer1->Tick();
        EXPECT_EQ(Snapshot(), expected);
    }
    Form->StartCirclesButtonClick(); // during a run: starts over at ring 0
    EXPECT_EQ(Form->Timer1->Tag, 0);
    EXPECT_TRUE(Form->Timer1->Enabled());
    int ticks = 0;
    while (Form->Timer1->Enabled() && ticks < 1000) {
        Form->Timer1->Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 24); // rings 0 … 23 of the box design
    EXPECT_EQ(Form->Timer1->Tag, Form->LastStep + 2);
}

TEST_F(AnimationTest, DesignCommandCarriesARunningAnimationOver) {
    UsePageCentredAt248x283();
    Choose(&TJForm::BoxCircClick);
    Form->Timer2->SetEnabled(true);
    Form->Timer2->Tag = 10;
    UsePageCentredAt248x283();
    Form->CTri2ButtonClick(); // same LastStep (22): the run goes on from step 11
    Form->ProcessPendingPaint();
    EXPECT_TRUE(Form->Timer2->Enabled());
    EXPECT_EQ(Form->Timer2->Tag, 10);
    for (int t = 11; t <= 23; ++t) {
        ExpectDesignTick(t);
    }
    EXPECT_FALSE(Form->Timer2->Enabled());
}

TEST_F(AnimationTest, RunCarriedIntoHexagonsPastTheirBoundDrawsInRangeAndStopsByItsOwnRule) {
    UsePageCentredAt248x283();
    Choose(&TJForm::BoxCircClick);
    Form->Timer2->SetEnabled(true);
    Form->Timer2->Tag = 21; // beyond the hexagon design's LastStep of 17
    Form->HexCircClick();
    Form->ProcessPendingPaint();
    ExpectDesignTick(22); // ring 22 is past the rings filled (0 … 21): nothing
    EXPECT_FALSE(Form->Timer2->Enabled());
    EXPECT_EQ(Form->Timer2->Tag, 0);
}

TEST_F(AnimationTest, FirstPressOfEachStepButtonAfterAReset) {
    struct Case {
        void (TJForm::*Command)();
        void (TJForm::*Button)();
        std::function<void(TPainters&, const TFigure&)> Draws;
    };
    const Case cases[] = {
        {&TJForm::BoxCircClick, &TJForm::BoxCircleButtonClick,
         [](TPainters& p, const TFigure&) { p.DrawCircle(1); }},
        {&TJForm::BoxCircClick, &TJForm::BoxButtonClick,
         [](TPainters& p, const TFigure&) { p.DrawSquare(0); }},
        {&TJForm::HexCircClick, &TJForm::HexButtonClick,
         [](TPainters& p, const TFigure& f) { p.DrawHexagon(f.HexCount - 1, 10); }},
        {&TJForm::CTri2ButtonClick, &TJForm::Tri2ButtonClick,
         [](TPainters& p, const TFigure&) { p.DrawTriangles(1); }},
    };
    for (const Case& c : cases) {
        Choose(c.Command);
        const QImage expected =
            Expected(Snapshot(), Form->Canvas, *Form, [&](TPainters& p) { c.Draws(p, *Form); });
        (Form.get()->*c.Button)();
        EXPECT_EQ(Snapshot(), expected);
    }
}

TEST_F(AnimationTest, HexagonButtonFirstTakesOffTheOutermostRepaintedHexagon) {
    Choose(&TJForm::HexCircClick);
    const int outer = Form->HexCount - 1;
    ASSERT_GE(outer, 1);
    // Rebuild the page without that hexagon by hand: the repaint of a window
    // that stops one short of it.
    const QImage repainted = Snapshot();
    Form->HexTo = outer;
    Form->Invalidate();
    Form->ProcessPendingPaint();
    StopTimers();
    const QImage without = Snapshot();
    Form->HexTo = Form->HexCount;
    Form->Invalidate();
    Form->ProcessPendingPaint();
    StopTimers();
    ASSERT_EQ(Snapshot(), repainted);
    Form->HexButtonClick();
    EXPECT_EQ(Snapshot(), without);
}
