// The design chooser, the about panel and the step buttons on the page: what
// each click leaves shown, the cursor, the flags and the page's pixels.
#include "HeadlessFixture.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// What an event did to the page, told by two signs together: whether the whole canvas was copied,
// and what became of the marked pixel at (7, 7). With peNone the mark is still there, with
// peCleared it has the page colour without a whole copy, and with peRepaint there was a whole copy
// and the mark is gone.
enum TPageEffect : unsigned char { peNone, peCleared, peRepaint };

// The state Check compares once the event's animation has run out. Page is the exception in part:
// its whole-copy sign is read before that.
struct TExpected {
    bool Chooser;
    bool About;
    // The order is fixed, and an empty string means that none of the four is shown.
    const char* ToolPanels; // shown tool panels, by design letter: B, H, T, A
    TCursor Cursor;
    bool Reversed;
    TDesign Design;
    TPageEffect Page;
};

// Has to differ from the page colour and from what a repaint puts at (7, 7), or a clear or repaint
// could not be told from an untouched page.
constexpr TColor Mark = 0x123456;

} // namespace

class ChooserTest : public HeadlessFormTest {
  protected:
    // Finishing first keeps the start page's own drawing out of what the tests observe.
    void SetUp() override {
        HeadlessFormTest::SetUp();
        Finish();
    }

    // Builds one string from all four panels, so comparing it with "B" also proves the other three
    // hidden; two panels shown together would give two letters.
    [[nodiscard]] std::string ShownToolPanels() const {
        std::string s;
        const std::pair<const TPanel*, char> panels[] = {{Form->CBoxPanel, 'B'},
                                                         {Form->CHexPanel, 'H'},
                                                         {Form->CTri2Panel, 'T'},
                                                         {Form->CAll1Panel, 'A'}};
        for (const auto& [panel, letter] : panels) {
            if (Shown(panel)) {
                s += letter;
            }
        }
        return s;
    }

    // Whether the whole canvas was copied to the page since the last look: a
    // repaint; a clear or a shape copies only what it changed.
    [[nodiscard]] bool Repainted() const {
        // Only a single blit of exactly this rectangle counts, so callers must forget earlier
        // blits just before the event they ask about.
        const TRect all{0, 0, Document.CanvasWidth(), Document.CanvasHeight()};
        return std::find(Document.Blits().begin(), Document.Blits().end(), all) !=
               Document.Blits().end();
    }

    // Marks the page so that a clear or a repaint shows, runs the event, and
    // checks what it left.
    void Check(const std::function<void()>& event, const TExpected& e) {
        // The mark goes through the form's canvas and is flushed to the page, and the blits are
        // forgotten last, so that the mark's own copy is not counted as the event's.
        Form->Canvas.SetPixel(7, 7, Mark);
        Form->FlushToScreen();
        Document.ForgetBlits();
        event();
        // Read before Finish, which may run an animation with blits of its own; the answer then
        // belongs to the event alone.
        const bool repainted = Repainted();
        Finish();
        EXPECT_EQ(Shown(Form->ChoosePanel), e.Chooser);
        EXPECT_EQ(Shown(Form->AboutPanel), e.About);
        EXPECT_EQ(ShownToolPanels(), e.ToolPanels);
        EXPECT_EQ(Document.Record.Cursor, e.Cursor);
        EXPECT_EQ(Form->Reversed, e.Reversed);
        EXPECT_EQ(Form->Design, e.Design);
        switch (e.Page) {
        case peNone:
            EXPECT_FALSE(repainted);
            EXPECT_EQ(PixelAt(7, 7), Mark);
            break;
        case peCleared:
            EXPECT_FALSE(repainted);
            // The colour is asked for after the event, so a clear is held against the page colour
            // in force by then.
            EXPECT_EQ(PixelAt(7, 7), Form->Color());
            break;
        case peRepaint:
            EXPECT_TRUE(repainted);
            // Only the loss of the mark is checked, as the repainted pixel depends on the design,
            // the colours and the reverse flag.
            EXPECT_NE(PixelAt(7, 7), Mark);
            break;
        }
    }
};

TEST_F(ChooserTest, EachDesignButtonClosesTheChooserOnItsDesign) {
    struct TCase {
        const char* What;
        // A callable rather than a control, because the last case clicks a point of the panel and
        // not a button.
        std::function<void()> Click;
        const char* ToolPanel;
        const char* Words;
        TDesign Design;
        bool Reversed;
    };
    // The chooser's background chooses A BUNCH as its button does.
    const TCase cases[] = {
        {"Rectangles and Circles", [this] { Click(Form->BoxCirc); }, "B", "Rectangles and circles",
         dkBox, false},
        {"Hexagons and Circles", [this] { Click(Form->HexCirc); }, "H", "Hexagons and circles",
         dkHex, true},
        {"Triangles and Circles", [this] { Click(Form->CTri2Button); }, "T",
         "Triangles and circles", dkTri2, true},
        {"A BUNCH", [this] { Click(Form->All1Button); }, "A", "A bunch", dkBunch, true},
        {"the chooser's background",
         [this] {
             // ClickAt takes page coordinates, so the panel's origin is added: with an origin of
             // (100, 50) the click would land at (105, 300). It is looked up when the case runs,
             // with the chooser already open.
             const TPoint at = Document.Origin(Form->ChoosePanel->Id());
             Document.ClickAt(at.X + 5, at.Y + 250);
         },
         "A", "A bunch", dkBunch, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Form->Design is read before the click, so this expects "?" to keep the design of the
        // round before. The flag does change: the hexagon round leaves it true, and the triangle
        // round expects false here.
        Check([this] { Click(Form->ChooseButton); }, {.Chooser = true,
                                                      .About = false,
                                                      .ToolPanels = "",
                                                      .Cursor = crDefault,
                                                      .Reversed = false,
                                                      .Design = Form->Design,
                                                      .Page = peCleared});
        Form->Canvas.SetPixel(7, 7, Mark);
        Form->FlushToScreen();
        // Drops the copies made while opening the chooser. Check is not used for this click, since
        // the timer and the busy flag must be seen before Finish runs the animation out.
        Document.ForgetBlits();
        c.Click();
        // The repaint has run and the design's animation starts on it.
        EXPECT_TRUE(Repainted());
        EXPECT_TRUE(Running(Form->Timer2));
        EXPECT_TRUE(Document.Record.Busy);
        Finish();
        EXPECT_FALSE(Shown(Form->ChoosePanel));
        EXPECT_EQ(ShownToolPanels(), c.ToolPanel);
        EXPECT_EQ(Document.Record.Cursor, crHandPoint);
        EXPECT_EQ(Form->Design, c.Design);
        EXPECT_EQ(Form->Reversed, c.Reversed);
        // rfind from position 0 is a prefix test: the description goes on with the colours, as in
        // "Rectangles and circles, red pen on a teal page".
        EXPECT_EQ(Document.Record.Description.rfind(c.Words, 0), 0U) << Document.Record.Description;
        EXPECT_FALSE(Document.Record.Busy);
    }
}

TEST_F(ChooserTest, TransitionsBetweenTheChooserAndTheAboutPanel) {
    // The control is captured by value, because the returned callable runs long after this call's
    // parameter is gone.
    auto click = [this](const TControl* c) { return [this, c] { Click(c); }; };
    struct TStep {
        const char* What;
        std::function<void()> Event;
        TExpected Expected;
    };
    // Each step starts from the state the one before left, so the order matters. OK shows it: with
    // the chooser still open it expects no repaint, but after the yellow swatch has closed the
    // chooser under the about panel, it expects one. The two swatches differ because choosing the
    // current colour again repaints nothing.
    const TStep steps[] = {
        {"? from the design",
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
        {"a swatch from the chooser",
         click(Form->tealLabel),
         {.Chooser = false,
          .About = false,
          .ToolPanels = "B",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBox,
          .Page = peRepaint}},
        {"?",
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
        {"a swatch from about",
         click(Form->yellowLabel),
         {.Chooser = false,
          .About = true,
          .ToolPanels = "B",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBox,
          .Page = peRepaint}},
        {"OK over the page",
         click(Form->OkLabel),
         {.Chooser = false,
          .About = false,
          .ToolPanels = "B",
          .Cursor = crDefault,
          .Reversed = false,
          .Design = dkBox,
          .Page = peRepaint}},
        // Every reset of the sequencers, as a blank page makes, sets the flag.
        {"Blank page",
         click(Form->NewPageButton),
         {.Chooser = false,
          .About = false,
          .ToolPanels = "B",
          .Cursor = crDefault,
          .Reversed = true,
          .Design = dkBox,
          .Page = peCleared}},
    };
    for (const TStep& s : steps) {
        SCOPED_TRACE(s.What);
        Check(s.Event, s.Expected);
    }
}

TEST_F(ChooserTest, TheAboutPanelKeepsClicksFromTheChooserButtonsItCovers) {
    Click(Form->ChooseButton);
    Click(Form->AboutButton);
    Finish();
    const TDesign design = Form->Design;
    // The casts give the list one element type. Nothing is reset between rounds, so every click
    // must leave both panels, the design and the timer as they were.
    for (const TControl* button :
         {static_cast<const TControl*>(Form->BoxCirc), static_cast<const TControl*>(Form->HexCirc),
          static_cast<const TControl*>(Form->CTri2Button),
          static_cast<const TControl*>(Form->All1Button)}) {
        SCOPED_TRACE(Document.Element(button->Id())->Name);
        Click(button);
        EXPECT_TRUE(Shown(Form->ChoosePanel));
        EXPECT_TRUE(Shown(Form->AboutPanel));
        EXPECT_EQ(Form->Design, design);
        EXPECT_FALSE(Running(Form->Timer2));
    }
}

TEST_F(ChooserTest, StepButtonsAdvanceOnlyTheirOwnSequencer) {
    Click(Form->ChooseButton);
    Click(Form->All1Button);
    Finish();
    // A copy by value, taken after the animation has finished, so that the differences below come
    // from the three clicks alone.
    const TFigure before = *Form;
    Click(Form->SpeedButton2); // square
    EXPECT_EQ(Form->SquareNext, before.SquareNext + 1);
    EXPECT_EQ(Form->CircleNext, before.CircleNext);
    EXPECT_EQ(Form->TriNext, before.TriNext);
    Click(Form->SpeedButton1); // triangle pair
    EXPECT_EQ(Form->TriNext, before.TriNext + 1);
    Click(Form->SpeedButton3); // circle
    // Still counted from the first snapshot: a total of one also shows that the triangle click
    // left the circles alone.
    EXPECT_EQ(Form->CircleNext, before.CircleNext + 1);
    // Checked once at the end, this covers all three clicks.
    EXPECT_EQ(Form->HexNext, before.HexNext);
    EXPECT_FALSE(Form->PaintPending());
}
