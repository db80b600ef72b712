// Undo and redo on the real form, through its keys: every action that
// changes the page taken back to the page and state before it, pixel for
// pixel, and done again; the next step after an undo as if the undone one
// had never been made; a run taken back whole.
#include "FormFixture.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

namespace {

// Longer than any test: only Finish() and Tick() make the timers tick.
constexpr int ManualTimerInterval = 24 * 60 * 60 * 1000;

// All an action may change: the page and what the next action goes on from.
struct TLook {
    QImage Page;
    // The part of the form that is a TFigure, copied out of it, so that later steps on the form
    // leave the look as it was taken.
    TFigure Figure;
    TColor Color = 0;
    TPen Pen;
    TBrush Brush;
    std::string Panels; // those that show: Chooser, Box, Hex, Triangles, All
    TCursor Cursor = crDefault;
};

// Counts the pixels that differ, or gives -1 for pictures of different sizes. So a check for 0
// fails on a change of size, and so does a check for more than 0: neither can take two sizes for a
// match or for a drawn change.
int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

// Each field is checked with EXPECT, so one failing look reports all that differs in it, under the
// caller's case name and `when`.
void ExpectSame(const TLook& expected, const TLook& seen, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(DifferentPixels(expected.Page, seen.Page), 0);
    EXPECT_TRUE(expected.Figure == seen.Figure);
    EXPECT_EQ(expected.Color, seen.Color);
    EXPECT_TRUE(expected.Pen == seen.Pen);
    EXPECT_TRUE(expected.Brush == seen.Brush);
    EXPECT_EQ(expected.Panels, seen.Panels);
    EXPECT_EQ(expected.Cursor, seen.Cursor);
}

enum TRedoKey : std::uint8_t { rkShiftZ, rkY };

// A design run pressed again during the run goes on as it was.
enum TPressed : std::uint8_t { prOnce, prTwice };

} // namespace

class UndoTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        // Settle() runs the message loop, and at their usual intervals the timers could draw there
        // between an action and the look at the page.
        Form->Timer1->SetInterval(ManualTimerInterval);
        Form->Timer2->SetInterval(ManualTimerInterval);
        Form->activateWindow();
        // Key() sends its keys to the window as the platform would, and shortcuts answer only in
        // an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Finish();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Form->windowHandle(), key, mods);
        Settle();
    }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    void Redo(TRedoKey key) {
        if (key == rkShiftZ) {
            Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            Key(Qt::Key_Y, Qt::ControlModifier);
        }
    }

    // Does not run an animation to its end: a run the control starts is still going on return,
    // which the test of undo during a run needs. A button on a panel that is hidden fails here
    // instead of being clicked unseen. The asserts leave only this helper, not the test that
    // called it.
    void Press(const char* name) {
        auto* control = Form->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        ASSERT_TRUE(control->isVisibleTo(Form.get())) << name;
        Click(control);
    }

    void ChooseDesign(void (TJForm::*design)()) {
        Form->ChooseButtonClick();
        (Form.get()->*design)();
        Finish();
    }

    // Runs both animations to their end.
    void Finish() {
        // A held paint can itself start a run, so it has to be done before the timers are asked
        // whether they are enabled.
        Settle();
        // The bound keeps a run that never stops from hanging the test.
        for (int i = 0; i < 10000 && (Form->Timer1->Enabled() || Form->Timer2->Enabled()); ++i) {
            if (Form->Timer1->Enabled()) {
                Form->Timer1->Tick();
            }
            if (Form->Timer2->Enabled()) {
                Form->Timer2->Tick();
            }
            Settle();
        }
    }

    [[nodiscard]] TLook Look() const {
        TLook look{.Page = Snapshot(),
                   .Figure = *Form,
                   .Color = Form->Color(),
                   .Pen = Form->Canvas.Pen,
                   .Brush = Form->Canvas.Brush,
                   .Panels = {},
                   .Cursor = Form->Cursor()};
        // The fixed order makes the letters comparable as a string: with the chooser and the box
        // panel both showing, it is always "CB".
        const std::pair<QWidget*, char> panels[] = {{Form->ChoosePanel, 'C'},
                                                    {Form->CBoxPanel, 'B'},
                                                    {Form->CHexPanel, 'H'},
                                                    {Form->CTri2Panel, 'T'},
                                                    {Form->CAll1Panel, 'A'}};
        for (const auto& [panel, letter] : panels) {
            if (panel->isVisibleTo(Form.get())) {
                look.Panels += letter;
            }
        }
        return look;
    }

    [[nodiscard]] bool Running() const {
        return Form->Timer1->Enabled() || Form->Timer2->Enabled();
    }
};

TEST_F(UndoTest, EveryActionIsTakenBackToThePageAndStateBeforeItAndDoneAgain) {
    struct Case {
        const char* Name;
        std::function<void()> GetThere;
        std::function<void()> Action;
    };
    // Gives back a function that presses later, when the case's turn comes, not while the table is
    // built.
    const auto press = [this](const char* name) { return [this, name] { Press(name); }; };
    const auto none = [] {};
    // The cases share one form, so one with `none` starts from the page the case before it left,
    // with its action redone: "square step" draws on top of the ring.
    const Case cases[] = {
        {"ring step", none, press("BoxCircleButton")},
        {"square step", none, press("BoxButton")},
        {"hexagon step", [this] { ChooseDesign(&TJForm::HexCircClick); }, press("HexButton")},
        {"triangle step", [this] { ChooseDesign(&TJForm::CTri2ButtonClick); }, press("Tri2Button")},
        {"circle run", none, press("StartCirclesButton")},
        {"design run", [this] { ChooseDesign(&TJForm::ChoosePanelClick); }, press("AllWowButton")},
        {"colour pick", none, press("tealLabel")},
        {"colour reverse", none, press("reverseLabel")},
        {"flood erase", [this] { ChooseDesign(&TJForm::BoxCircClick); },
         [this] {
             ClickAt({Form->Center.X + 3, Form->Center.Y});
         }},
        {"NEW", none, press("NewPageButton")},
        {"the design chooser", [this] { ChooseDesign(&TJForm::BoxCircClick); },
         press("ChooseButton")},
        {"a design from the chooser", [this] { Press("ChooseButton"); }, press("HexCirc")},
        {"a design key", none, [this] { Key(Qt::Key_3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.GetThere();
        Finish();
        const TLook before = Look();
        c.Action();
        Finish();
        const TLook after = Look();
        // Without a visible change, the checks of undo below would pass even if undo did nothing.
        ASSERT_GT(DifferentPixels(before.Page, after.Page), 0);

        // A single undo, also for the cases that are runs of many ticks. No Finish() follows it or
        // the redos, so each must bring the whole page back at once, without ticks.
        Undo();
        EXPECT_FALSE(Running());
        ExpectSame(before, Look(), "undone");
        Redo(rkShiftZ);
        ExpectSame(after, Look(), "redone with Ctrl+Shift+Z");
        // Takes the action back again so that Ctrl+Y has something to redo.
        Undo();
        Redo(rkY);
        ExpectSame(after, Look(), "redone with Ctrl+Y");
        Redo(rkY); // nothing more to redo
        ExpectSame(after, Look(), "with nothing to redo");
    }
}

TEST_F(UndoTest, TheStepAfterAnUndoneStepGoesOnAsIfItHadNeverBeenMade) {
    struct Case {
        void (TJForm::*Design)();
        const char* First;
        const char* Undone; // then the same button again
    };
    const Case cases[] = {
        {&TJForm::BoxCircClick, "BoxButton", "BoxCircleButton"},
        {&TJForm::BoxCircClick, "BoxCircleButton", "BoxButton"},
        {&TJForm::HexCircClick, "HexCircleButton", "HexButton"},
        {&TJForm::CTri2ButtonClick, "CircTri2Button", "Tri2Button"},
        {&TJForm::ChoosePanelClick, "SpeedButton3", "SpeedButton1"},
        {&TJForm::ChoosePanelClick, "SpeedButton1", "SpeedButton2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.First) + ", then " + c.Undone);
        // Leaves the page one press short of the step to be undone. For the first case that is
        // BoxButton, BoxCircleButton, BoxButton, so the undone BoxCircleButton is the second of
        // its kind, and where it draws may depend on state that undo has to restore.
        const auto halfway = [&] {
            ChooseDesign(c.Design);
            Press("NewPageButton");
            Press(c.First);
            Press(c.Undone);
            Press(c.First);
        };
        halfway();
        Press(c.Undone);
        Undo();
        Press(c.Undone);
        const TLook afterUndo = Look();

        // The same presses from a new page, with the last one made once and never undone, give the
        // look to compare with.
        halfway();
        Press(c.Undone);
        ExpectSame(Look(), afterUndo, "the same steps without the undone one");
    }
}

TEST_F(UndoTest, UndoDuringARunStopsItAndTakesItBackWhole) {
    struct Case {
        const char* Name;
        void (TJForm::*Design)();
        const char* Starts;
        TPressed Pressed;
    };
    const Case cases[] = {
        {"design run", &TJForm::ChoosePanelClick, "AllWowButton", prOnce},
        {"design run pressed again", &TJForm::HexCircClick, "HexWowButton", prTwice},
        {"circle run", &TJForm::HexCircClick, "StartCirclesButton", prOnce},
        {"the run of a colour pick's repaint", &TJForm::CTri2ButtonClick, "oliveLabel", prOnce},
    };
    const auto tick = [this] {
        for (TTimer* timer : {Form->Timer1, Form->Timer2}) {
            if (timer->Enabled()) {
                timer->Tick();
            }
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChooseDesign(c.Design);
        // Taken before the run starts, so the one undo has to go back over the ticks and, for
        // prTwice, over the second press too.
        const TLook before = Look();
        Press(c.Starts);
        for (int i = 0; i < 5; ++i) {
            tick();
        }
        if (c.Pressed == prTwice) {
            Press(c.Starts);
            tick();
        }
        // Shows that the ticks so far did not reach the run's end, or the undo would not be during
        // a run.
        ASSERT_TRUE(Running());
        ASSERT_GT(DifferentPixels(before.Page, Snapshot()), 0);
        Undo();
        EXPECT_FALSE(Running());
        // The step count is back at its start as well, so no half-done run is left to go on from.
        EXPECT_EQ(Form->Timer2->Tag, 0);
        ExpectSame(before, Look(), "undone");
    }
}

TEST_F(UndoTest, AResizeForgetsWhatCouldBeUndone) {
    Press("BoxCircleButton");
    Press("BoxButton");
    // Called directly, with the window's size unchanged; Finish() then completes the repaint and
    // any run it starts.
    Form->FormResize();
    Finish();
    const TLook resized = Look();
    Undo();
    ExpectSame(resized, Look(), "nothing to undo");
    Press("BoxButton");
    // The one step made since the resize can be undone, though the two before it cannot.
    Undo();
    ExpectSame(resized, Look(), "only what came after the resize");
}
