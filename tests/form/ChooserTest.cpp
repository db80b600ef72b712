// The chooser, the about panel and the commands of the button column: what
// each event leaves visible, the cursor, the flags and the page.
#include "FormFixture.h"

#include <QSignalSpy>
#include <functional>
#include <string>

namespace {

// What Check accepts as the fate of the page. With peNone there is no painted signal and the
// marked pixel survives; with peCleared there is still no signal but the mark has taken the form's
// colour; with peRepaint a signal has come, and the mark is not looked at.
enum TPageEffect : unsigned char { peNone, peCleared, peRepaint };

// The state Check compares once the event has settled. ToolPanels is matched letter for letter
// with VisibleToolPanels, so several letters must stand in that method's order ("BT", not "TB"),
// and "" means that no tool panel is up.
struct TExpected {
    bool Chooser;
    bool About;
    const char* ToolPanels; // visible tool panels, by design letter: B, H, T, A
    TCursor Cursor;
    bool Reversed;
    TDesign Design;
    TPageEffect Page;
};

} // namespace

class ChooserTest : public FormTest {
  protected:
    // The base class creates Form, so it has to run before StopTimers, which uses it.
    void SetUp() override {
        FormTest::SetUp();
        StopTimers();
    }

    // Letters are appended in the order of the array, not in the order the panels were opened.
    // isVisibleTo asks whether a panel would show if the form did, so the answer depends on the
    // panels and the parents between, not on the state of the window.
    [[nodiscard]] std::string VisibleToolPanels() const {
        std::string s;
        const std::pair<QWidget*, char> panels[] = {{Form->CBoxPanel, 'B'},
                                                    {Form->CHexPanel, 'H'},
                                                    {Form->CTri2Panel, 'T'},
                                                    {Form->CAll1Panel, 'A'}};
        for (const auto& [panel, letter] : panels) {
            if (panel->isVisibleTo(Form.get())) {
                s += letter;
            }
        }
        return s;
    }

    // Marks the page so a clear or a repaint shows, runs the event, and
    // checks what it left.
    void Check(const std::function<void()>& event, const TExpected& e) {
        const QPoint mark(7, 7);
        // The mark goes straight onto the canvas, without a paint request, so by itself it causes
        // no painted signal.
        Form->Canvas.SetPixel(mark.x(), mark.y(), 0x123456);
        // The spy counts from its construction. It must come before the event, and the form must
        // be settled by then, or a paint left over from the previous step would be taken for this
        // one's.
        QSignalSpy paints(Form.get(), &TForm::painted);
        event();
        Settle();
        // Both findings about the page are taken right after settling, before the timers are
        // touched, and judged further down.
        const bool repainted = !paints.isEmpty();
        const TColor markAfter = PixelAt(mark.x(), mark.y());
        // An animation the event may have started must not go on drawing into the next step's
        // page.
        StopTimers();
        EXPECT_EQ(Form->ChoosePanel->isVisibleTo(Form.get()), e.Chooser);
        EXPECT_EQ(Form->AboutPanel->isVisibleTo(Form.get()), e.About);
        EXPECT_EQ(VisibleToolPanels(), e.ToolPanels);
        EXPECT_EQ(Form->Cursor(), e.Cursor);
        EXPECT_EQ(Form->Reversed, e.Reversed);
        EXPECT_EQ(Form->Design, e.Design);
        switch (e.Page) {
        case peNone:
            EXPECT_FALSE(repainted);
            EXPECT_EQ(markAfter, 0x123456u);
            break;
        case peCleared:
            EXPECT_FALSE(repainted);
            // The colour is read after the event, so a clear is compared with the colour the event
            // left, not the one it found.
            EXPECT_EQ(markAfter, Form->Color());
            break;
        case peRepaint:
            EXPECT_TRUE(repainted);
            break;
        }
    }
};

// All steps run on one form, each starting from what the one before it left. "?" keeps the design,
// for example: after Hexagons and Circles its row still expects dkHex. Inserting, removing or
// moving a row therefore changes what the rows after it must expect.
TEST_F(ChooserTest, TransitionsBetweenDesignChooserAndAbout) {
    // Makes an event out of a widget. The inner lambda holds the pointer by value and clicks only
    // when Check calls it, so building the table below clicks nothing.
    auto click = [this](QWidget* w) { return [this, w] { Click(w); }; };
    struct Step {
        const char* What;
        std::function<void()> Event;
        TExpected Expected;
    };
    // Patterns to keep when adding rows: "?" always ends with the default cursor and Reversed off;
    // the design commands give the hand cursor, with Reversed on except for the box design; a
    // swatch closes the chooser but leaves the default cursor and, if open, the about panel. That
    // is why OK appears twice with different page effects: peNone while the chooser lies beneath,
    // peRepaint once the page does.
    const Step steps[] = {
        {"? from the design",
         click(Form->ChooseButton),
         {.Chooser = true,
          .About = false,
          .ToolPanels = "",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBox,
          .Page = peCleared}},
        {"? again",
         click(Form->ChooseButton),
         {.Chooser = true,
          .About = false,
          .ToolPanels = "",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBox,
          .Page = peCleared}},
        {"How to",
         click(Form->AboutButton),
         {.Chooser = true,
          .About = true,
          .ToolPanels = "",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBox,
          .Page = peNone}},
        {"? while about",
         click(Form->ChooseButton),
         {.Chooser = true,
          .About = true,
          .ToolPanels = "",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBox,
          .Page = peCleared}},
        // The about panel lies on the chooser: hiding it uncovers no page.
        {"OK",
         click(Form->OkLabel),
         {.Chooser = true,
          .About = false,
          .ToolPanels = "",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBox,
          .Page = peNone}},
        {"Hexagons and Circles",
         click(Form->HexCirc),
         {.Chooser = false,
          .About = false,
          .ToolPanels = "H",
          .Cursor = crHandPoint,
          .Reversed = true,
          .Design = dkHex,
          .Page = peRepaint}},
        {"?",
         click(Form->ChooseButton),
         {.Chooser = true,
          .About = false,
          .ToolPanels = "",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkHex,
          .Page = peCleared}},
        {"chooser background: A BUNCH",
         [this] { ClickAt(Form->ChoosePanel->geometry().topLeft() + QPoint(5, 250)); },
         {.Chooser = false,
          .About = false,
          .ToolPanels = "A",
          .Cursor = crHandPoint,
          .Reversed = true,
          .Design = dkBunch,
          .Page = peRepaint}},
        {"?",
         click(Form->ChooseButton),
         {.Chooser = true,
          .About = false,
          .ToolPanels = "",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBunch,
          .Page = peCleared}},
        {"a swatch from the chooser",
         click(Form->tealLabel),
         {.Chooser = false,
          .About = false,
          .ToolPanels = "A",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBunch,
          .Page = peRepaint}},
        {"?",
         click(Form->ChooseButton),
         {.Chooser = true,
          .About = false,
          .ToolPanels = "",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBunch,
          .Page = peCleared}},
        {"How to",
         click(Form->AboutButton),
         {.Chooser = true,
          .About = true,
          .ToolPanels = "",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBunch,
          .Page = peNone}},
        {"a swatch from about",
         click(Form->yellowLabel),
         {.Chooser = false,
          .About = true,
          .ToolPanels = "A",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBunch,
          .Page = peRepaint}},
        {"OK over the page",
         click(Form->OkLabel),
         {.Chooser = false,
          .About = false,
          .ToolPanels = "A",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBunch,
          .Page = peRepaint}},
        {"?",
         click(Form->ChooseButton),
         {.Chooser = true,
          .About = false,
          .ToolPanels = "",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBunch,
          .Page = peCleared}},
        {"Triangles and Circles",
         click(Form->CTri2Button),
         {.Chooser = false,
          .About = false,
          .ToolPanels = "T",
          .Cursor = crHandPoint,
          .Reversed = true,
          .Design = dkTri2,
          .Page = peRepaint}},
        {"?",
         click(Form->ChooseButton),
         {.Chooser = true,
          .About = false,
          .ToolPanels = "",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkTri2,
          .Page = peCleared}},
        {"Rectangles and Circles",
         click(Form->BoxCirc),
         {.Chooser = false,
          .About = false,
          .ToolPanels = "B",
          .Cursor = crHandPoint,
          .Reversed = false,
          .Design = dkBox,
          .Page = peRepaint}},
        {"Rectangles and Circles again",
         [this] { Form->BoxCircClick(); },
         {.Chooser = false,
          .About = false,
          .ToolPanels = "B",
          .Cursor = crHandPoint,
          .Reversed = false,
          .Design = dkBox,
          .Page = peRepaint}},
        {"Blank page",
         click(Form->NewPageButton),
         {.Chooser = false,
          .About = false,
          .ToolPanels = "B",
          .Cursor = crHandPoint,
          .Reversed = true,
          .Design = dkBox,
          .Page = peCleared}},
        {"A BUNCH button",
         [this] {
             // Two commands in one event: Check sees only the state after the second. Opening the
             // chooser alone would count as peCleared, but the design command that follows
             // repaints, so the row expects peRepaint.
             Form->ChooseButtonClick();
             Click(Form->All1Button);
         },
         {.Chooser = false,
          .About = false,
          .ToolPanels = "A",
          .Cursor = crHandPoint,
          .Reversed = true,
          .Design = dkBunch,
          .Page = peRepaint}},
    };
    for (const Step& s : steps) {
        // Several rows are called "?", so the label alone may not identify the failing one. The
        // checks in Check do not abort, and after a failure the later steps carry on from whatever
        // state was left.
        SCOPED_TRACE(s.What);
        Check(s.Event, s.Expected);
    }
}

// Starts from the hexagon design so that the box tools and dkBox expected below can only come from
// the resize. The chooser had hidden the hexagon tools before it.
TEST_F(ChooserTest, ResizeWithTheChooserOpenShowsBoxToolsBesideIt) {
    Form->HexCircClick();
    Settle();
    Form->ChooseButtonClick();
    // The handler is called directly; the window keeps its size.
    Form->FormResize();
    EXPECT_TRUE(Form->ChoosePanel->isVisibleTo(Form.get()));
    EXPECT_EQ(VisibleToolPanels(), "B");
    EXPECT_EQ(Form->Cursor(), crDefault);
    EXPECT_EQ(Form->Design, dkBox);
    // Choosing another design now shows two tool panels at one place.
    Form->CTri2ButtonClick();
    // The triangle command adds its own panel and leaves the box panel standing, hence both
    // letters. The flags change at once, so no Settle is needed before reading them.
    EXPECT_EQ(VisibleToolPanels(), "BT");
}

// Uses the A BUNCH design and presses one step button after another, comparing the counters with a
// copy taken before the first press.
TEST_F(ChooserTest, StepButtonsAdvanceOnlyTheirOwnSequencer) {
    Form->ChoosePanelClick();
    Settle();
    // Comes before the copy, so that no timer tick can fall between the copy and the comparisons.
    StopTimers();
    // Copies only the figure part of the form, by value; the counters in it stay put while the
    // form's own move on.
    const TFigure before = *Form;
    Click(Form->SpeedButton2); // square
    EXPECT_EQ(Form->SquareNext, before.SquareNext + 1);
    EXPECT_EQ(Form->CircleNext, before.CircleNext);
    EXPECT_EQ(Form->TriNext, before.TriNext);
    Click(Form->SpeedButton1); // triangle pair
    EXPECT_EQ(Form->TriNext, before.TriNext + 1);
    Click(Form->SpeedButton3); // circle
    // Exactly one ahead after three clicks also shows that the square and triangle buttons left
    // this counter alone.
    EXPECT_EQ(Form->CircleNext, before.CircleNext + 1);
    EXPECT_EQ(Form->HexNext, before.HexNext);
    EXPECT_FALSE(Form->PaintPending());
}
