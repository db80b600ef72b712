// The keyboard on the page: the shortcut table's bindings, the Tab walk, the
// press keys and where the focus goes, each against what the mouse does.
#include "ComboUnit/Shortcuts.h"
#include "HeadlessFixture.h"
#include "platform/PageControl.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// How far Enter goes on top of the design. opAbout includes the chooser, because the about panel
// is opened from there.
enum TOpen : unsigned char { opNothing, opChooser, opAbout };

// What a command leaves once the animations have run out: the interaction
// state, the sequencers and the page.
struct TObserved {
    bool Chooser, About, Box, Hex, Tri2, All1;
    int Cursor;
    TDesign Design;
    int LastStep;
    bool Reversed;
    int CircleNext, SquareNext, HexNext, TriNext;
    TCanvasPixels Page;
    bool operator==(const TObserved&) const = default;
};

// GoogleTest finds this through the namespace of TObserved, so the two must stay together. The
// pixels are left out: two states that print alike but compare unequal differ in the page.
void PrintTo(const TObserved& o, std::ostream* os) {
    *os << "{chooser " << o.Chooser << " about " << o.About << " panels " << o.Box << o.Hex
        << o.Tri2 << o.All1 << " cursor " << o.Cursor << " design " << int(o.Design) << " last "
        << o.LastStep << " reversed " << o.Reversed << " next " << o.CircleNext << ","
        << o.SquareNext << "," << o.HexNext << "," << o.TriNext << "}";
}

} // namespace

class KeyTest : public HeadlessFormTest {
  protected:
    void SetUp() override {
        HeadlessFormTest::SetUp();
        Finish();
    }

    // "?" and a design's button, then what `open` asks for on top of it; the
    // animations run out and the focus is off the controls.
    void Enter(const TControl* design, TOpen open) {
        Click(Form->ChooseButton);
        Click(design);
        if (open != opNothing) {
            Click(Form->ChooseButton);
        }
        if (open == opAbout) {
            Click(Form->AboutButton);
        }
        Finish();
        Document.Blur();
    }

    TObserved Observe() {
        Finish();
        const TJForm& f = *Form;
        return {.Chooser = Shown(f.ChoosePanel),
                .About = Shown(f.AboutPanel),
                .Box = Shown(f.CBoxPanel),
                .Hex = Shown(f.CHexPanel),
                .Tri2 = Shown(f.CTri2Panel),
                .All1 = Shown(f.CAll1Panel),
                .Cursor = Document.Record.Cursor,
                .Design = f.Design,
                .LastStep = f.LastStep,
                .Reversed = f.Reversed,
                .CircleNext = f.CircleNext,
                .SquareNext = f.SquareNext,
                .HexNext = f.HexNext,
                .TriNext = f.TriNext,
                .Page = Document.Pixels()};
    }

    // The names the focus passes through in `count` presses of `key`.
    std::vector<std::string> Walk(int count, const char* key, TKeyModifier modifiers = kmNone) {
        // A name is noted after each press, so the control that had the focus at the start is not
        // in the list. Two Tabs from no focus on the rectangles give "page" and "QuitButton".
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            Key(key, modifiers);
            names.push_back(FocusName());
        }
        return names;
    }

    // Tabs until the named control has the focus.
    void TabTo(const TControl* control) {
        for (int i = 0; i < 64 && Document.FocusedId() != control->Id(); ++i) {
            Key("Tab");
        }
        ASSERT_EQ(Document.FocusedId(), control->Id());
    }
};

TEST_F(KeyTest, EveryShortcutOfTheTableReachesItsHandler) {
    struct TCase {
        const char* Keys;
        const char* Key;
        TKeyModifier Modifiers;
        std::function<void()> Before;
        std::function<void()> Check;
    };
    const auto chooser = [this] { Enter(Form->BoxCirc, opChooser); };
    const auto designKey = [this](TDesign design) {
        return [this, design] {
            EXPECT_FALSE(Shown(Form->ChoosePanel));
            EXPECT_EQ(Form->Design, design);
        };
    };
    // Undo takes back the shape step just drawn; both redo keys draw it again.
    TCanvasPixels before;
    TCanvasPixels after;
    const auto step = [&] {
        Enter(Form->HexCirc, opNothing);
        before = Document.Pixels();
        Click(Form->HexButton);
        after = Document.Pixels();
        ASSERT_NE(before, after);
    };
    const auto stepThenUndo = [&] {
        step();
        Key("z", kmCtrl);
    };
    const auto showsBefore = [&] { EXPECT_EQ(Document.Pixels(), before); };
    const auto showsAfter = [&] { EXPECT_EQ(Document.Pixels(), after); };
    const TCase cases[] = {
        {"1", "1", kmNone, [this] { Enter(Form->HexCirc, opChooser); }, designKey(dkBox)},
        {"Ctrl+Z", "z", kmCtrl, step, showsBefore},
        {"Ctrl+Shift+Z", "z", static_cast<TKeyModifier>(kmCtrl | kmShift), stepThenUndo,
         showsAfter},
        {"Ctrl+Y", "y", kmCtrl, stepThenUndo, showsAfter},
        {"2", "2", kmNone, chooser, designKey(dkHex)},
        {"3", "3", kmNone, chooser, designKey(dkTri2)},
        {"4", "4", kmNone, chooser, designKey(dkBunch)},
        {"Ctrl+N", "n", kmCtrl,
         [this] {
             Enter(Form->HexCirc, opNothing);
             Click(Form->HexButton);
         },
         [this] { EXPECT_EQ(PixelAt(Form->Center.X, Form->Center.Y), Form->Color()); }},
        {"Escape", "Escape", kmNone, chooser, [this] { EXPECT_FALSE(Shown(Form->ChoosePanel)); }},
        {"Ctrl+S", "s", kmCtrl, [this] { Enter(Form->BoxCirc, opNothing); },
         [this] {
             ASSERT_EQ(Document.Record.SavedPictures.size(), 1U);
             EXPECT_EQ(Document.Record.SavedPictures.front(), Form->PageRect);
         }},
        {"Ctrl+R", "r", kmCtrl, [this] { Enter(Form->BoxCirc, opNothing); },
         [this] {
             EXPECT_TRUE(Document.Record.Recording);
             Key("r", kmCtrl);
             EXPECT_FALSE(Document.Record.Recording);
             EXPECT_EQ(Document.Record.SavedRecordings, 1);
         }},
        {"Ctrl+C", "c", kmCtrl, [this] { Enter(Form->BoxCirc, opNothing); },
         [this] {
             ASSERT_EQ(Document.Record.CopiedPictures.size(), 1U);
             EXPECT_EQ(Document.Record.CopiedPictures.front(), Form->PageRect);
         }},
    };
    std::set<std::tuple<bool, bool, std::string>> bound;
    for (const TKeyBinding& k : Form->KeyBindings()) {
        EXPECT_TRUE(bound.insert({k.Ctrl, k.Shift, k.Key}).second) << k.Key << " bound twice";
    }
    // The table's keys, and the page's own F for the show.
    EXPECT_EQ(bound.size(), Shortcuts().size() + 1);
    EXPECT_TRUE(bound.contains({false, false, "f"}));
    for (const TShortcut& row : Shortcuts()) {
        SCOPED_TRACE(row.Keys);
        if (std::string(row.Keys) == "Ctrl+Q") {
            continue; // it ends the program: its own test
        }
        const TCase* c = nullptr;
        for (const TCase& candidate : cases) {
            if (std::string(candidate.Keys) == row.Keys) {
                c = &candidate;
            }
        }
        if (c == nullptr) {
            ADD_FAILURE() << "no case for this shortcut";
            continue;
        }
        c->Before();
        Key(c->Key, c->Modifiers);
        c->Check();
    }
}

TEST_F(KeyTest, DigitsChooseTheDesignsAsTheChooserButtonsDo) {
    const std::pair<const char*, const TControl*> digits[] = {{"1", Form->BoxCirc},
                                                              {"2", Form->HexCirc},
                                                              {"3", Form->CTri2Button},
                                                              {"4", Form->All1Button}};
    // A digit has to work both with the chooser open and with only the page showing, and to leave
    // the same state either way.
    for (const TOpen open : {opChooser, opNothing}) {
        for (const auto& [digit, button] : digits) {
            SCOPED_TRACE(std::string(digit) + (open == opChooser ? " from the chooser" : ""));
            Enter(Form->HexCirc, opChooser);
            Click(button);
            const TObserved clicked = Observe();
            // Goes back through the hexagons as the clicked run did, so that both runs choose the
            // digit's design from the same start.
            Enter(Form->HexCirc, open);
            Key(digit);
            EXPECT_EQ(Observe(), clicked);
        }
    }
}

TEST_F(KeyTest, EscapeClosesTheAboutPanelAsOkAndTheChooserOnTheDesignInUse) {
    Enter(Form->All1Button, opAbout);
    Click(Form->OkLabel);
    const TObserved ok = Observe();
    Enter(Form->All1Button, opAbout);
    Key("Escape");
    EXPECT_EQ(Observe(), ok);
    // As choosing the design again would, but for the plain page that only
    // the rectangles button asks for.
    for (const TControl* design : {static_cast<const TControl*>(Form->HexCirc),
                                   static_cast<const TControl*>(Form->CTri2Button),
                                   static_cast<const TControl*>(Form->All1Button)}) {
        SCOPED_TRACE(Document.Element(design->Id())->Name);
        Enter(design, opChooser);
        Click(design);
        const TObserved chosen = Observe();
        Enter(design, opChooser);
        Key("Escape");
        EXPECT_EQ(Observe(), chosen);
    }
    // With nothing open it does nothing.
    Enter(Form->HexCirc, opNothing);
    const TObserved before = Observe();
    Document.ForgetBlits();
    Key("Escape");
    EXPECT_EQ(Observe(), before);
    EXPECT_TRUE(Document.Blits().empty());
}

TEST_F(KeyTest, CtrlNClearsThePageAsTheNewPageButtonDoes) {
    Enter(Form->HexCirc, opNothing);
    Click(Form->HexButton);
    Click(Form->NewPageButton);
    const TObserved clicked = Observe();
    Enter(Form->HexCirc, opNothing);
    // Draws the same step again, so that both ways of clearing have the same page and the same
    // sequencers to deal with.
    Click(Form->HexButton);
    Key("n", kmCtrl);
    EXPECT_EQ(Observe(), clicked);
}

using KeyDeathTest = KeyTest;

// Ending the program is for good, so it ends in a process of its own: one
// started afresh, as the repaint's threads do not survive a bare fork.
TEST_F(KeyDeathTest, CtrlQEndsTheProgramAndThePageSaysSo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quit = [this] {
        Click(Form->StartCirclesButton);
        Key("q", kmCtrl);
        const bool timersStopped = Document.Timers().empty();
        Click(Form->ChooseButton); // the page calls into nothing now
        const bool unchanged =
            !Form->ChoosePanel->Visible() && !Document.Shown(Form->ChooseButton->Id());
        std::fprintf(stderr, "ended: %s; timers stopped %d; later clicks reach nothing %d\n",
                     Document.Record.EndedMessage.c_str(), timersStopped, unchanged);
        std::exit(timersStopped && unchanged && !Document.Record.EndedMessage.empty() ? 0 : 1);
    };
    EXPECT_EXIT(quit(), ::testing::ExitedWithCode(0), "ended: Lumigram has ended");
}

namespace {

// Order is one round of the ring, starting from the stop that Tab reaches when nothing has the
// focus.
struct TWalkCase {
    const char* State;
    std::function<void()> Enter;
    std::vector<std::string> Order;
};

// The canvas, by its element's name.
const std::vector<std::string> PageStop = {"page"};
// Part of the ring in each state but the about panel's, whose ring is its OK label alone.
const std::vector<std::string> Column = {"QuitButton", "ChooseButton", "NewPageButton",
                                         "StartCirclesButton"};
const std::vector<std::string> Swatches = {
    "reverseLabel", "redLabel",    "tealLabel", "maroonLabel", "aquaLabel",
    "blueLabel",    "oliveLabel",  "navyLabel", "yellowLabel", "fuchsiaLabel",
    "greenLabel",   "purpleLabel", "limeLabel", "blackLabel",  "whiteLabel"};

// Appends the groups in the order given, so the argument order is the walking order. For the
// rectangles, 1 page, 4 column, 3 tool and 15 swatch stops make a ring of 23.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

} // namespace

TEST_F(KeyTest, TabWalksEveryControlAClickCouldReachOnceInReadingOrder) {
    const TWalkCase cases[] = {
        {"rectangles", [this] { Enter(Form->BoxCirc, opNothing); },
         Join({PageStop, Column, {"BoxWowButton", "BoxCircleButton", "BoxButton"}, Swatches})},
        {"hexagons", [this] { Enter(Form->HexCirc, opNothing); },
         Join({PageStop, Column, {"HexWowButton", "HexCircleButton", "HexButton"}, Swatches})},
        {"triangles", [this] { Enter(Form->CTri2Button, opNothing); },
         Join({PageStop, Column, {"Tri2WowButton", "CircTri2Button", "Tri2Button"}, Swatches})},
        {"a bunch", [this] { Enter(Form->All1Button, opNothing); },
         Join({PageStop,
               Column,
               {"AllWowButton", "SpeedButton2", "SpeedButton1", "SpeedButton3"},
               Swatches})},
        // The chooser, a dialog on the page, keeps Tab inside it.
        {"chooser",
         [this] { Enter(Form->BoxCirc, opChooser); },
         {"All1Button", "AboutButton", "CTri2Button", "BoxCirc", "HexCirc"}},
        // The about panel keeps Tab inside it.
        {"about", [this] { Enter(Form->BoxCirc, opAbout); }, {"OkLabel"}},
    };
    for (const TWalkCase& c : cases) {
        SCOPED_TRACE(c.State);
        c.Enter();
        ASSERT_EQ(FocusName(), "JForm");
        const int n = static_cast<int>(c.Order.size());
        // Once round and on to the first again.
        std::vector<std::string> on = c.Order;
        on.push_back(c.Order.front());
        EXPECT_EQ(Walk(n + 1, "Tab"), on);
        // Back from there: the same ring the other way round.
        std::vector<std::string> back(c.Order.rbegin(), c.Order.rend());
        back.push_back(c.Order.back());
        EXPECT_EQ(Walk(n + 1, "Tab", kmShift), back);
        // The arrows walk the same ring (from its far end, as on the page
        // they move the crosshair).
        Document.Blur();
        const std::string& last = c.Order.back();
        EXPECT_EQ(Walk(2, "ArrowUp"),
                  (std::vector<std::string>{
                      last, c.Order[c.Order.size() >= 2 ? c.Order.size() - 2 : 0]}));
        EXPECT_EQ(Walk(1, "ArrowRight"), std::vector<std::string>{last});
    }
}

TEST_F(KeyTest, SpaceAndReturnPressTheFocusedControlAsAClickDoes) {
    struct TCase {
        const TControl* Design;
        const TControl* Control;
        const char* Key;
    };
    const TCase cases[] = {
        {Form->CTri2Button, Form->redLabel, " "},
        {Form->CTri2Button, Form->reverseLabel, "Enter"},
        {Form->HexCirc, Form->HexButton, " "},
        {Form->HexCirc, Form->ChooseButton, "Enter"},
        {Form->All1Button, Form->SpeedButton1, " "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Document.Element(c.Control->Id())->Name);
        Enter(c.Design, opNothing);
        Click(c.Control);
        const TObserved clicked = Observe();
        Enter(c.Design, opNothing);
        TabTo(c.Control);
        Key(c.Key);
        EXPECT_EQ(Observe(), clicked);
    }
}

TEST_F(KeyTest, NoKeyPressesAControlBeforeTabGivesItTheFocus) {
    const TObserved before = Observe();
    for (const TControl* c : {static_cast<const TControl*>(Form->BoxCircleButton),
                              static_cast<const TControl*>(Form->redLabel),
                              static_cast<const TControl*>(Form->reverseLabel)}) {
        Click(c);
    }
    EXPECT_EQ(FocusName(), "JForm") << "a click never gives the focus";
    const TObserved clicked = Observe();
    Key(" ");
    Key("Enter");
    EXPECT_EQ(Observe(), clicked);
    EXPECT_FALSE(clicked == before);
}

// A dialog is the exception: opened by a click before any Tab, it takes the
// focus on its first button, and gives it back to its opener as it closes.
TEST_F(KeyTest, ADialogOpenedByAClickTakesTheFocus) {
    Click(Form->ChooseButton);
    EXPECT_EQ(FocusName(), "All1Button");
    Click(Form->AboutButton);
    EXPECT_EQ(FocusName(), "OkLabel");
    Click(Form->OkLabel);
    EXPECT_EQ(FocusName(), "AboutButton");
    Click(Form->HexCirc);
    EXPECT_EQ(FocusName(), "ChooseButton");
}

TEST_F(KeyTest, AFocusedControlThatDisappearsHandsTheFocusOn) {
    Enter(Form->BoxCirc, opChooser);
    TabTo(Form->HexCirc);
    // Choosing it closes the chooser, and the focus with it.
    Key(" ");
    EXPECT_EQ(Form->Design, dkHex);
    EXPECT_FALSE(Shown(Form->HexCirc));
    ASSERT_NE(FocusName(), "HexCirc");
    EXPECT_TRUE(Document.Shown(Document.FocusedId()));
    // The next Tab goes on from where it went.
    const std::string now = FocusName();
    Key("Tab");
    EXPECT_NE(FocusName(), now);
    EXPECT_TRUE(Document.Shown(Document.FocusedId()));
}

// The page's elements hold the crosshair's lines as the core gives them, in
// its colours, wherever it is: at the centre and cut by the page's corner.
TEST_F(KeyTest, TheCrosshairsElementsAreTheLinesItIsGiven) {
    Enter(Form->HexCirc, opNothing);
    Key("Tab");
    ASSERT_EQ(FocusName(), "page");
    for (const char* key : {"ArrowRight", "Home", "PageUp"}) {
        SCOPED_TRACE(key);
        for (int i = 0; i < 10; ++i) {
            Key(key);
        }
        const auto lines = Form->PageControl().Crosshair().Lines();
        ASSERT_EQ(Document.Record.CrossLines.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(Document.Record.CrossLines[i].Box, lines[i].Box);
            EXPECT_EQ(Document.Record.CrossLines[i].Colour,
                      lines[i].Colour == TCrosshair::Dark ? "#000000" : "#ffffff");
        }
    }
}

// The page as a Tab stop: the arrows move its crosshair, Shift ten pixels at a
// time, and Space or Return erase there as a click at the crosshair does.
TEST_F(KeyTest, SpaceOnThePageErasesAtItsCrosshairAsAClickThere) {
    struct TCase {
        const char* Key;
        int Right;
        int Down;
    };
    const TCase cases[] = {{" ", 0, 0}, {"Enter", 13, 0}, {" ", 0, 20}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " at " + std::to_string(c.Right) + "," +
                     std::to_string(c.Down));
        Enter(Form->HexCirc, opNothing);
        Key("Tab");
        ASSERT_EQ(FocusName(), "page");
        for (int i = 0; i < c.Right; ++i) {
            Key("ArrowRight");
        }
        for (int i = 0; i < c.Down / 10; ++i) {
            Key("ArrowDown", kmShift);
        }
        const TPoint at = Document.Record.Crosshair;
        const TRect box = Document.Record.PageFocusBox;
        EXPECT_TRUE(at.X >= box.Left && at.X < box.Right && at.Y >= box.Top && at.Y < box.Bottom);
        Key(c.Key);
        const TObserved pressed = Observe();
        EXPECT_EQ(FocusName(), "page");
        Enter(Form->HexCirc, opNothing);
        Document.ClickAt(at.X, at.Y);
        EXPECT_EQ(Observe(), pressed);
        Enter(Form->HexCirc, opNothing);
        EXPECT_FALSE(Observe() == pressed) << "the press erased nothing";
    }
}
