// The keyboard: the Tab walk and its focus mark, the press keys, Escape and
// the shortcuts, each against what the mouse does.
#include "ComboUnit/Swatches.h"
#include "Contrast.h"
#include "FormFixture.h"
#include "platform/Label.h"
#include "platform/PageControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Longer than any test: only Finish() makes the timers tick.
constexpr int ManualTimerInterval = 24 * 60 * 60 * 1000;

} // namespace

// Starts each test with an active window and both animations run out. Keys go to the window and
// the focus is read back from the application, so the tests see Qt's own routing from key to
// control and do not call handlers directly.
class KeyboardTest : public FormTest {
  protected:
    // The long intervals come first, so that Finish alone moves the animations on. The window must
    // be active before a test begins, because the application reports no focus widget otherwise
    // and FocusName would answer "-".
    void SetUp() override {
        FormTest::SetUp();
        Form->Timer1->SetInterval(ManualTimerInterval);
        Form->Timer2->SetInterval(ManualTimerInterval);
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Finish();
    }

    // The key is sent to the window and not to a widget, so shortcuts and the focused control get
    // their turn as they do for a user. Settling afterwards lets the resulting repaint finish
    // before the test looks.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Form->windowHandle(), key, mods);
        Settle();
    }

    // Runs both animations to their end, so a page no longer depends on when
    // it is looked at.
    void Finish() {
        // A pending paint can start the design run, so it has to be done before the loop asks
        // whether a timer is enabled.
        Settle();
        // The bound keeps a run that never disables its timer from hanging the test. Settling
        // after each round lets a paint caused by a tick run, and the condition then sees a timer
        // which that paint has started.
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

    // The dash tells "nothing has the focus" apart from a focused widget without an object name,
    // which gives an empty string.
    [[nodiscard]] std::string FocusName() const {
        const QWidget* w = QApplication::focusWidget();
        return w == nullptr ? "-" : w->objectName().toStdString();
    }

    // The names the focus passes through in `count` presses of `key`.
    std::vector<std::string> Walk(int count, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        // Walking starts from wherever the focus is now, and that control is not recorded: the
        // first name is the one reached by the first press.
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            Key(key, mods);
            names.push_back(FocusName());
        }
        return names;
    }
};

namespace {

// The state's name selects the commands that lead to it in the test below, and Order is one full
// round of Tab from the form itself.
struct TWalkCase {
    const char* State;
    std::vector<std::string> Order;
};

const std::vector<std::string> Page = {"page"};
const std::vector<std::string> Column = {"QuitButton", "ChooseButton", "NewPageButton",
                                         "StartCirclesButton"};
const std::vector<std::string> Palette = {
    "reverseLabel", "redLabel",    "tealLabel", "maroonLabel", "aquaLabel",
    "blueLabel",    "oliveLabel",  "navyLabel", "yellowLabel", "fuchsiaLabel",
    "greenLabel",   "purpleLabel", "limeLabel", "blackLabel",  "whiteLabel"};

// Puts the lists one after the other, keeping the order within each, so that a ring reads as page,
// column, tools and palette.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

} // namespace

TEST_F(KeyboardTest, TabWalksEveryControlAClickCouldReachOnceInReadingOrder) {
    const TWalkCase cases[] = {
        {"start", Join({Page, Column, {"BoxWowButton", "BoxCircleButton", "BoxButton"}, Palette})},
        {"hexagons",
         Join({Page, Column, {"HexWowButton", "HexCircleButton", "HexButton"}, Palette})},
        {"triangles",
         Join({Page, Column, {"Tri2WowButton", "CircTri2Button", "Tri2Button"}, Palette})},
        {"a bunch", Join({Page,
                          Column,
                          {"AllWowButton", "SpeedButton2", "SpeedButton1", "SpeedButton3"},
                          Palette})},
        // The chooser, a dialog on the page, keeps Tab inside it.
        {"chooser", {"All1Button", "AboutButton", "CTri2Button", "BoxCirc", "HexCirc"}},
        // The about panel keeps Tab inside it.
        {"about", {"OkLabel"}},
    };
    for (const TWalkCase& c : cases) {
        SCOPED_TRACE(c.State);
        const std::string state = c.State;
        // As the user gets there: "?", then the design.
        Form->ChooseButtonClick();
        // The chooser state matches none of the branches and just keeps the chooser opened above.
        // The about panel is opened on top of it.
        if (state == "start") {
            Form->BoxCircClick();
        } else if (state == "hexagons") {
            Form->HexCircClick();
        } else if (state == "triangles") {
            Form->CTri2ButtonClick();
        } else if (state == "a bunch") {
            Form->ChoosePanelClick();
        } else if (state == "about") {
            Form->AboutButtonClick();
        }
        Finish();
        // The form itself is no stop of the ring, so from here the first Tab lands on the first
        // control.
        Form->setFocus();
        const int n = static_cast<int>(c.Order.size());
        // Once round and on to the first again.
        std::vector<std::string> expected = c.Order;
        // One press more than there are controls shows that the ring closes. The chooser's five
        // give All1Button, AboutButton, CTri2Button, BoxCirc, HexCirc and All1Button again.
        expected.push_back(c.Order.front());
        EXPECT_EQ(Walk(n + 1, Qt::Key_Tab), expected);
        // Backwards from there: the same ring the other way round.
        std::vector<std::string> back(c.Order.rbegin(), c.Order.rend());
        // The forward walk ended on the first control, so the first Backtab goes to the last one.
        // For the chooser that reads HexCirc, BoxCirc, CTri2Button, AboutButton, All1Button,
        // HexCirc. The repeated entry also gives the one-control about ring the two names that the
        // Up check takes.
        back.push_back(c.Order.back());
        EXPECT_EQ(Walk(n + 1, Qt::Key_Backtab, Qt::ShiftModifier), back);
        // The arrows walk the same ring (on the page they move its crosshair).
        Form->setFocus();
        EXPECT_EQ(Walk(2, Qt::Key_Up), std::vector<std::string>(back.begin(), back.begin() + 2));
        // Goes on from the two Up presses. In the start state these reach whiteLabel and then
        // blackLabel, and Right steps forward to whiteLabel again.
        EXPECT_EQ(Walk(1, Qt::Key_Right), std::vector<std::string>{c.Order.back()});
    }
}

// No click moves it but one that opens a dialog: the chooser and How to take
// it on their first button, and give it back to their opener as they close.
TEST_F(KeyboardTest, TheFocusStartsOnTheFormAndOnlyADialogsOpeningMovesIt) {
    EXPECT_EQ(FocusName(), "JForm");
    const QImage page = Snapshot();
    Key(Qt::Key_Space);
    Key(Qt::Key_Return);
    EXPECT_EQ(Snapshot(), page) << "no control has the focus, so nothing is pressed";
    // A tool button, a colour swatch and the reverse label stand for the controls that act without
    // opening a dialog.
    for (QWidget* w :
         {static_cast<QWidget*>(Form->BoxCircleButton), static_cast<QWidget*>(Form->redLabel),
          static_cast<QWidget*>(Form->reverseLabel)}) {
        Click(w);
        EXPECT_EQ(FocusName(), "JForm") << w->objectName().toStdString();
    }
    ClickAt({40, 40});
    EXPECT_EQ(FocusName(), "JForm");
    // The order matters, as each click needs the panel left by the one before: the chooser opens,
    // How to opens from it, OK returns to the chooser, and a design closes that.
    const std::pair<QWidget*, const char*> dialogs[] = {{Form->ChooseButton, "All1Button"},
                                                        {Form->AboutButton, "OkLabel"},
                                                        {Form->OkLabel, "AboutButton"},
                                                        {Form->BoxCirc, "ChooseButton"}};
    for (const auto& [w, focused] : dialogs) {
        Click(w);
        EXPECT_EQ(FocusName(), focused) << "after a click on " << w->objectName().toStdString();
    }
}

TEST_F(KeyboardTest, TheFocusMarkShowsOnTheControlAndNeverOnThePage) {
    const QImage page = Snapshot();
    // One unfocused picture serves the whole walk, which works because Tab changes nothing else in
    // the window. The page image is compared separately, since the grab also holds the controls
    // drawn over it.
    const QImage unfocused = Form->grab().toImage();
    const std::vector<QWidget*> order = Form->FocusOrder();
    ASSERT_FALSE(order.empty());
    for (QWidget* w : order) {
        SCOPED_TRACE(w->objectName().toStdString());
        Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w);
        EXPECT_EQ(Snapshot(), page);
        const QImage focused = Form->grab().toImage();
        ASSERT_EQ(focused.size(), unfocused.size());
        const qreal dpr = focused.devicePixelRatio();
        const QRect box(w->mapTo(Form.get(), QPoint(0, 0)), w->size());
        // The grab is in device pixels while widget geometry is in client pixels. At a ratio of 2,
        // a control at (10, 20) of 30 by 16 covers 60 by 32 pixels from (20, 40).
        const QRect device(box.topLeft() * dpr, box.size() * dpr);
        int changedInside = 0;
        int changedOutside = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                    // The conditional picks one of the two counters and the increment applies to
                    // that one.
                    ++(device.contains(x, y) ? changedInside : changedOutside);
                }
            }
        }
        EXPECT_GT(changedInside, 8) << "the mark is visible";
        EXPECT_EQ(changedOutside, 0) << "the mark stays on its control";
    }
}

namespace {

// What a command leaves: the interaction state, the sequencers and the page
// once the animations have run out.
struct TObserved {
    bool Chooser, About, Box, Hex, Tri2, All1;
    TCursor Cursor;
    TDesign Design;
    int LastStep;
    bool Reversed;
    int CircleNext, SquareNext, HexNext, TriNext;
    QImage Page;
    // Compares each field in turn, the page by its pixels, so a field added to the struct joins
    // the key and mouse comparisons without further work.
    bool operator==(const TObserved&) const = default;
};

// GoogleTest finds this by its name and the argument's type, and uses it in failure messages. The
// page image is not printed, so two identical texts in a failure mean that the pixels differ.
void PrintTo(const TObserved& o, std::ostream* os) {
    *os << "{chooser " << o.Chooser << " about " << o.About << " panels " << o.Box << o.Hex
        << o.Tri2 << o.All1 << " cursor " << int(o.Cursor) << " design " << int(o.Design)
        << " last " << o.LastStep << " reversed " << o.Reversed << " next " << o.CircleNext << ","
        << o.SquareNext << "," << o.HexNext << "," << o.TriNext << "}";
}

} // namespace

// The tests here share one pattern: Enter a state, act with the mouse and Observe, then Enter the
// same state again, act with the key and compare. Enter has to restore everything Observe records,
// or a difference could come from the first half.
class KeyCommandTest : public KeyboardTest {
  protected:
    // Both animations are run out first, so the sequencers and the page are read at rest and two
    // observations can be compared.
    TObserved Observe() {
        Finish();
        const TJForm& f = *Form;
        return {.Chooser = f.ChoosePanel->isVisible(),
                .About = f.AboutPanel->isVisible(),
                .Box = f.CBoxPanel->isVisible(),
                .Hex = f.CHexPanel->isVisible(),
                .Tri2 = f.CTri2Panel->isVisible(),
                .All1 = f.CAll1Panel->isVisible(),
                .Cursor = f.Cursor(),
                .Design = f.Design,
                .LastStep = f.LastStep,
                .Reversed = f.Reversed,
                .CircleNext = f.CircleNext,
                .SquareNext = f.SquareNext,
                .HexNext = f.HexNext,
                .TriNext = f.TriNext,
                .Page = Snapshot()};
    }

    // "?" then a design command, then what the state needs on top of it.
    void Enter(void (TJForm::*design)(), bool chooser, bool about) {
        // The design command closes the chooser, so a state that wants it open asks for it a
        // second time afterwards. The focus goes back to the form last, because an opening dialog
        // takes it.
        Form->ChooseButtonClick();
        (Form.get()->*design)();
        if (chooser) {
            Form->ChooseButtonClick();
        }
        if (about) {
            Form->AboutButtonClick();
        }
        Finish();
        Form->setFocus();
    }

    // The caller's vector owns the spies and the returned pointers only borrow them, so it must
    // outlive them. Hidden controls are included, which lets a press that reaches a control on a
    // closed panel be noticed.
    std::vector<QSignalSpy*> SpyOnControls(std::vector<std::unique_ptr<QSignalSpy>>& keep) {
        std::vector<QSignalSpy*> spies;
        for (QWidget* w : Form->findChildren<QWidget*>()) {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                keep.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
            } else if (auto* l = qobject_cast<TLabel*>(w)) {
                keep.push_back(std::make_unique<QSignalSpy>(l, &TLabel::clicked));
            } else {
                continue;
            }
            // A spy is a QObject itself, so it can carry the control's name for the test to match
            // against.
            keep.back()->setObjectName(w->objectName());
            spies.push_back(keep.back().get());
        }
        return spies;
    }
};

using TDesignCommand = void (TJForm::*)();

TEST_F(KeyCommandTest, SpaceAndReturnPressTheFocusedControlOnceAsAClickDoes) {
    struct TState {
        const char* Name;
        bool Chooser, About;
    };
    for (const TState& state : {TState{"design", false, false}, TState{"chooser", true, false},
                                TState{"about", true, true}}) {
        Enter(&TJForm::HexCircClick, state.Chooser, state.About);
        const std::vector<QWidget*> order = Form->FocusOrder();
        // Keys alternate by position, so a control is tried with one of the two. In the chooser,
        // All1Button, CTri2Button and HexCirc get Space, AboutButton and BoxCirc get Return.
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::string name = order[i]->objectName().toStdString();
            if (name == "QuitButton") {
                continue; // its own test
            }
            SCOPED_TRACE(std::string(state.Name) + ": " + name);
            // The previous press may have changed the design or closed a dialog, so the state is
            // built anew before the spies are attached. Clicks made while entering are therefore
            // not counted.
            Enter(&TJForm::HexCircClick, state.Chooser, state.About);
            std::vector<std::unique_ptr<QSignalSpy>> keep;
            const std::vector<QSignalSpy*> spies = SpyOnControls(keep);
            order[i]->setFocus(Qt::TabFocusReason);
            Key(i % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
            // Exactly one click is wanted from the focused control and none from the others. The
            // page has no spy, so on its turn the whole list must stay at zero.
            for (const QSignalSpy* spy : spies) {
                EXPECT_EQ(spy->count(), spy->objectName().toStdString() == name ? 1 : 0)
                    << spy->objectName().toStdString();
            }
        }
    }
}

TEST_F(KeyCommandTest, SpaceOnASwatchGivesTheSamePageAsAClickOnIt) {
    const std::pair<QWidget*, QWidget*> pairs[] = {{Form->redLabel, Form->blackLabel},
                                                   {Form->blackLabel, Form->yellowLabel},
                                                   {Form->limeLabel, Form->navyLabel},
                                                   {Form->reverseLabel, Form->reverseLabel}};
    // The second control moves the page away from the result, so that the key has to bring it
    // back. With the reverse label both are the same: one click reverses, the next undoes it, and
    // Space reverses again.
    for (const auto& [swatch, other] : pairs) {
        SCOPED_TRACE(swatch->objectName().toStdString());
        Enter(&TJForm::CTri2ButtonClick, false, false);
        Click(swatch);
        const TObserved clicked = Observe();
        Click(other);
        EXPECT_NE(Observe().Page, clicked.Page) << "the other swatch shows another page";
        swatch->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Space);
        EXPECT_EQ(Observe(), clicked);
    }
}

TEST_F(KeyCommandTest, DigitsChooseTheDesignsAsTheChooserButtonsDo) {
    const std::pair<Qt::Key, QWidget*> digits[] = {{Qt::Key_1, Form->BoxCirc},
                                                   {Qt::Key_2, Form->HexCirc},
                                                   {Qt::Key_3, Form->CTri2Button},
                                                   {Qt::Key_4, Form->All1Button}};
    // The mouse needs the chooser open to reach a design button, while a digit also works with it
    // closed. Both ways must end in the same state as the click.
    for (const bool fromChooser : {true, false}) {
        for (const auto& [key, button] : digits) {
            SCOPED_TRACE(button->objectName().toStdString() +
                         (fromChooser ? " from the chooser" : ""));
            Enter(&TJForm::HexCircClick, true, false);
            Click(button);
            const TObserved clicked = Observe();
            Enter(&TJForm::HexCircClick, fromChooser, false);
            Key(key);
            EXPECT_EQ(Observe(), clicked);
            // The same digit on the number pad.
            Enter(&TJForm::HexCircClick, fromChooser, false);
            Key(key, Qt::KeypadModifier);
            EXPECT_EQ(Observe(), clicked) << "on the number pad";
        }
    }
}

TEST_F(KeyCommandTest, EscapeClosesTheAboutPanelAsOkAndTheChooserByItsClosePath) {
    // The about panel, over the chooser: as " OK ".
    Enter(&TJForm::ChoosePanelClick, true, true);
    Click(Form->OkLabel);
    const TObserved ok = Observe();
    Enter(&TJForm::ChoosePanelClick, true, true);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Observe(), ok);
    // The chooser: closes on the design in use, as choosing it again would,
    // but for the plain page that only the rectangles button asks for.
    const std::pair<TDesignCommand, QWidget*> designs[] = {
        {&TJForm::BoxCircClick, Form->BoxCirc},
        {&TJForm::HexCircClick, Form->HexCirc},
        {&TJForm::CTri2ButtonClick, Form->CTri2Button},
        {&TJForm::ChoosePanelClick, Form->All1Button}};
    for (const auto& [design, button] : designs) {
        SCOPED_TRACE(button->objectName().toStdString());
        Enter(design, true, false);
        Click(button);
        // Not const, because the rectangles case below levels out the two fields in which Escape
        // and the button are meant to differ.
        TObserved chosen = Observe();
        Enter(design, true, false);
        Key(Qt::Key_Escape);
        TObserved escaped = Observe();
        EXPECT_TRUE(escaped.Reversed);
        // The page is first required to differ. Page and Reversed are then copied over, so the
        // final comparison still covers the panels, cursor, design and sequencers.
        if (design == &TJForm::BoxCircClick) {
            EXPECT_NE(escaped.Page, chosen.Page);
            escaped.Page = chosen.Page;
            escaped.Reversed = chosen.Reversed;
        }
        EXPECT_EQ(escaped, chosen);
    }
    // With nothing open it does nothing.
    Enter(&TJForm::HexCircClick, false, false);
    const TObserved before = Observe();
    // Attached only after Observe has run out the animations, so their paints are not counted. It
    // stays empty only if neither Escape nor the second Observe causes a paint.
    QSignalSpy paints(Form.get(), &TForm::painted);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Observe(), before);
    EXPECT_TRUE(paints.isEmpty());
}

TEST_F(KeyCommandTest, CtrlNClearsThePageAsTheNewPageButtonDoes) {
    Enter(&TJForm::HexCircClick, false, false);
    // Adds a step of the hexagon button first, so NEW has to clear more than the plain design.
    // Both halves do this, so they differ only in how NEW is given.
    Click(Form->HexButton);
    Click(Form->NewPageButton);
    const TObserved clicked = Observe();
    Enter(&TJForm::HexCircClick, false, false);
    Click(Form->HexButton);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Observe(), clicked);
}

TEST_F(KeyCommandTest, SpaceOrReturnOnThePageErasesAtTheCrosshairAsAClickThere) {
    for (const Qt::Key press : {Qt::Key_Space, Qt::Key_Return}) {
        Enter(&TJForm::HexCircClick, false, false);
        const TObserved before = Observe();
        Key(Qt::Key_Tab);
        ASSERT_EQ(FocusName(), "page");
        const TPageControl& page = Form->PageControl();
        const TRect r = Form->PageRect;
        TPoint at = page.Crosshair().At();
        // The centre is checked on the first pass only, since the moves below leave the crosshair
        // elsewhere and the second pass begins from its position at that time.
        if (press == Qt::Key_Space) {
            EXPECT_EQ(at, (TPoint{r.Left + (r.Right - r.Left) / 2, r.Top + (r.Bottom - r.Top) / 2}))
                << "it starts at the page's centre";
        }
        struct TMove {
            Qt::Key Arrow;
            Qt::KeyboardModifiers Mods;
            TPoint By;
        };
        // A plain arrow moves one pixel and Shift makes it ten. The five moves add up to 9 left
        // and 19 down, so the press lands away from the centre, and a crosshair that did not
        // follow the arrows would show.
        for (const TMove& m : {TMove{Qt::Key_Right, Qt::NoModifier, {1, 0}},
                               TMove{Qt::Key_Down, Qt::ShiftModifier, {0, 10}},
                               TMove{Qt::Key_Left, Qt::ShiftModifier, {-10, 0}},
                               TMove{Qt::Key_Up, Qt::NoModifier, {0, -1}},
                               TMove{Qt::Key_Down, Qt::ShiftModifier, {0, 10}}}) {
            Key(m.Arrow, m.Mods);
            at = {at.X + m.By.X, at.Y + m.By.Y};
            EXPECT_EQ(page.Crosshair().At(), at);
            EXPECT_EQ(FocusName(), "page") << "the arrows stay on the page";
        }
        EXPECT_EQ(Observe(), before) << "the crosshair is never in the page image";
        Key(press);
        const TObserved pressed = Observe();
        EXPECT_NE(pressed.Page, before.Page);
        Enter(&TJForm::HexCircClick, false, false);
        // The click is made on a freshly entered page at the tracked position, so the page is
        // erased once in each half.
        ClickAt({at.X, at.Y});
        EXPECT_EQ(Observe(), pressed);
    }
}

TEST_F(KeyCommandTest, TheCrosshairIsRepaintedWhereItWasAndWhereItGoes) {
    Enter(&TJForm::BoxCircClick, false, false);
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "page");
    // A reference, so Covers() answers for the crosshair's present place. The rectangles taken
    // before and after the moves are copies and stay as they were.
    const TCrosshair& cross = Form->PageControl().Crosshair();
    const QImage before = Form->grab().toImage();
    const TRect from = cross.Covers();
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    const TRect to = cross.Covers();
    const QImage after = Form->grab().toImage();
    ASSERT_EQ(after.size(), before.size());
    const qreal dpr = after.devicePixelRatio();
    const auto device = [dpr](const TRect& c) {
        return QRectF(c.Left * dpr, c.Top * dpr, (c.Right - c.Left) * dpr,
                      (c.Bottom - c.Top) * dpr);
    };
    int inFrom = 0;
    int inTo = 0;
    int elsewhere = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y)) {
                continue;
            }
            // Tests the pixel's centre, because at a fractional ratio the edges fall inside
            // pixels: at 1.5, client 7 lies at 10.5, in the middle of pixel 10.
            const QPointF p(x + 0.5, y + 0.5);
            inFrom += device(from).contains(p) ? 1 : 0;
            inTo += device(to).contains(p) ? 1 : 0;
            // Where the two rectangles overlap, a pixel counts for both. It counts as elsewhere
            // only when it lies in neither.
            elsewhere += device(from).contains(p) || device(to).contains(p) ? 0 : 1;
        }
    }
    EXPECT_GT(inFrom, 8) << "the old crosshair is gone";
    EXPECT_GT(inTo, 8) << "the new one shows";
    EXPECT_EQ(elsewhere, 0);
}

// In the window's pixels, on every colour pair over the finished design,
// each point of both arms shows a pixel that stands out clearly from the page
// under it.
TEST_F(KeyCommandTest, TheCrosshairStandsOutFromThePageOnEveryColourPair) {
    Enter(&TJForm::HexCircClick, false, false);
    const TCrosshair& cross = Form->PageControl().Crosshair();
    // One pixel more than the dark part on either side, so the search across an arm also takes in
    // what borders it.
    const int reach = TCrosshair::DarkReach + 1;
    for (int swatch = 0; swatch < static_cast<int>(std::size(SwatchLabel)); ++swatch) {
        SCOPED_TRACE("swatch " + std::to_string(swatch));
        Form->PickColor(swatch);
        Finish();
        // With the focus on the form no crosshair shows, so this grab holds the bare page. The Tab
        // that follows puts the focus on the page for the second grab.
        Form->setFocus();
        Settle();
        const QImage under = Form->grab().toImage();
        Key(Qt::Key_Tab);
        ASSERT_EQ(FocusName(), "page");
        const QImage over = Form->grab().toImage();
        const qreal dpr = over.devicePixelRatio();
        // Reads the device pixel at the middle of a client pixel: at a ratio of 2, client 10 is
        // read at 21. TColor keeps red in the lowest byte, so pure red becomes 0x0000FF.
        const auto colour = [dpr](const QImage& image, int x, int y) {
            const QColor c = image.pixelColor(static_cast<int>((x + 0.5) * dpr),
                                              static_cast<int>((y + 0.5) * dpr));
            return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
        };
        // Looks along (dx, dy), which must run across the arm, and compares the same pixels with
        // and without the crosshair. One pixel with clear contrast is enough for that point.
        const auto standsOut = [&](int x, int y, int dx, int dy) {
            for (int k = -reach; k <= reach; ++k) {
                const int px = x + k * dx;
                const int py = y + k * dy;
                if (Contrast(colour(over, px, py), colour(under, px, py)) >= ClearContrast) {
                    return true;
                }
            }
            return false;
        };
        const TPoint at = cross.At();
        int hidden = 0;
        for (int d = -TCrosshair::Arm; d <= TCrosshair::Arm; ++d) {
            // Where the arms cross, across one lies along the other.
            if (std::abs(d) <= TCrosshair::DarkReach) {
                continue;
            }
            // The horizontal arm is searched vertically and the vertical arm horizontally.
            // Searching along an arm would let a visible neighbour hide a lost point.
            hidden += standsOut(at.X + d, at.Y, 0, 1) ? 0 : 1;
            hidden += standsOut(at.X, at.Y + d, 1, 0) ? 0 : 1;
        }
        EXPECT_EQ(hidden, 0) << "points of the arms lost in the page";
        Form->setFocus();
        Settle();
    }
}

// The focus follows the panels: the chooser takes it on its first button, the
// about panel keeps Tab inside, and a closing panel gives it back to the
// button that opened it, whichever key closes it.
TEST_F(KeyCommandTest, PanelsTakeTheFocusAndGiveItBackToTheirOpener) {
    Enter(&TJForm::HexCircClick, false, false);
    Form->ChooseButton->setFocus(Qt::TabFocusReason);
    struct TStep {
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        const char* Focus;
    };
    // One continuous sequence on the same form, so a step added or removed shifts what the later
    // ones start from. It covers closing by Escape, by the focused button and by a digit, and
    // shows that Tab and the arrows stay on the about panel's single button.
    const TStep steps[] = {
        {Qt::Key_Space, Qt::NoModifier, "All1Button"},
        {Qt::Key_Tab, Qt::NoModifier, "AboutButton"},
        {Qt::Key_Space, Qt::NoModifier, "OkLabel"},
        {Qt::Key_Tab, Qt::NoModifier, "OkLabel"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "OkLabel"},
        {Qt::Key_Down, Qt::NoModifier, "OkLabel"},
        {Qt::Key_Escape, Qt::NoModifier, "AboutButton"},
        {Qt::Key_Return, Qt::NoModifier, "OkLabel"},
        {Qt::Key_Space, Qt::NoModifier, "AboutButton"},
        {Qt::Key_Escape, Qt::NoModifier, "ChooseButton"},
        {Qt::Key_Space, Qt::NoModifier, "All1Button"},
        {Qt::Key_Return, Qt::NoModifier, "ChooseButton"},
        {Qt::Key_Space, Qt::NoModifier, "All1Button"},
        {Qt::Key_2, Qt::NoModifier, "ChooseButton"},
        {Qt::Key_Space, Qt::NoModifier, "All1Button"},
        {Qt::Key_Right, Qt::NoModifier, "AboutButton"},
        {Qt::Key_Space, Qt::NoModifier, "OkLabel"},
        {Qt::Key_3, Qt::NoModifier, "ChooseButton"},
    };
    int n = 0;
    for (const TStep& step : steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        Key(step.Key, step.Mods);
        EXPECT_EQ(FocusName(), step.Focus);
    }
    // The last digit was pressed in the about panel over the chooser. The focus went straight to
    // ChooseButton, and this shows that the design was changed too.
    EXPECT_TRUE(Form->CTri2Panel->isVisible());
}

// With the focus on a tool button, a design key hides its panel: the focus
// moves to the new design's tools, never to a hidden control or to Quit
// (whose next Space would end the program). A swatch keeps it where it is.
TEST_F(KeyCommandTest, ADesignKeyMovesTheFocusToTheNewToolsNeverToQuit) {
    const std::pair<TDesignCommand, QWidget*> designs[] = {
        {&TJForm::BoxCircClick, Form->CBoxPanel},
        {&TJForm::HexCircClick, Form->CHexPanel},
        {&TJForm::CTri2ButtonClick, Form->CTri2Panel},
        {&TJForm::ChoosePanelClick, Form->CAll1Panel}};
    for (const auto& [design, panel] : designs) {
        Enter(design, false, false);
        std::vector<QWidget*> tools;
        // Takes the tools from the focus order and not from the panel's children, so only controls
        // the keyboard can reach are tried.
        for (QWidget* w : Form->FocusOrder()) {
            if (panel->isAncestorOf(w)) {
                tools.push_back(w);
            }
        }
        ASSERT_FALSE(tools.empty());
        for (QWidget* tool : tools) {
            // The digit of the design already in use is among the four, so the case where the
            // panel stays up is tried as well. With the 13 tools in the walk test's rings this
            // makes 52 combinations.
            for (const Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) {
                SCOPED_TRACE(tool->objectName().toStdString() + " then " + std::to_string(digit));
                Enter(design, false, false);
                tool->setFocus(Qt::TabFocusReason);
                Key(digit);
                const QWidget* now = QApplication::focusWidget();
                // Fatal, because the checks after it use the pointer.
                ASSERT_NE(now, nullptr);
                EXPECT_NE(now, Form->QuitButton);
                EXPECT_TRUE(now->isVisible());
                EXPECT_TRUE(Form->HasFocusIn(Form->ToolPanelInUse())) << FocusName();
            }
            Enter(design, false, false);
            tool->setFocus(Qt::TabFocusReason);
            Click(Form->tealLabel);
            EXPECT_EQ(QApplication::focusWidget(), tool) << "a swatch keeps the tools up";
        }
    }
}

// Keys that end the message loop: each runs inside one, on a form of its own
// (quitting closes the window).
class QuitKeyTest : public KeyCommandTest {
  protected:
    // Whether the key, sent once the loop runs, ends it.
    bool EndsTheLoop(const std::function<void()>& key) {
        // exec() blocks, so the key is queued beforehand and delivered once the loop is running.
        QTimer::singleShot(0, Form.get(), key);
        QTimer safety;
        safety.setSingleShot(true);
        // Ends a loop that the key did not end, with an exit code other than the 0 wanted below,
        // so a failure takes five seconds and does not hang the run.
        QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        safety.start(5000);
        // The loop must end with code 0 and before the time limit: a single-shot timer is no
        // longer active once it has fired.
        return QCoreApplication::exec() == 0 && safety.isActive();
    }
};

TEST_F(QuitKeyTest, CtrlQEndsTheMessageLoop) {
    EXPECT_TRUE(EndsTheLoop(
        [this] { QTest::keyClick(Form->windowHandle(), Qt::Key_Q, Qt::ControlModifier); }));
}

TEST_F(QuitKeyTest, SpaceOnExitEndsTheMessageLoop) {
    EXPECT_TRUE(EndsTheLoop([this] {
        // The focus is set inside the running loop, just before the key, so nothing handled
        // earlier in the loop can move it away from the button.
        Form->QuitButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form->windowHandle(), Qt::Key_Space);
    }));
}
