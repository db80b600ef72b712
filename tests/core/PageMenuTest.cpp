// The page's menu: what its keys do while it is open, what running an item
// does, and that a press on the page or the keyboard's menu keys reach it.
#include "platform/core/FormPage.h"
#include "platform/core/KeyRouter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A menu view that draws nothing and logs each request as text, so a test can compare the whole
// sequence, with the number of labels and the place.
class TScriptedView : public TMenuView {
  public:
    void ShowMenu(const std::vector<std::string>& labels, TPoint at) override {
        Log.push_back("show " + std::to_string(labels.size()) + " at " + std::to_string(at.X) +
                      "," + std::to_string(at.Y));
    }
    void FocusMenuItem(int index) override { Log.push_back("focus " + std::to_string(index)); }
    void HideMenu() override { Log.emplace_back("hide"); }
    std::vector<std::string> Log;
};

class TScriptedPage : public TFormPage {
  public:
    TScriptedPage() {
        // The corner (5, 6) is off the origin on purpose: a menu opened from the keyboard must
        // show at the page's corner, not at 0,0.
        PageArea = [] { return TRect{5, 6, 105, 106}; };
        PageMenu().SetView(&View);
        for (const char* name : {"undo", "redo", "save"}) {
            // The name is captured by value, since the loop variable is gone when the item runs.
            // It points to a string literal, so the pointer stays good.
            PageMenu().Add(name, [this, name] { Ran.emplace_back(name); });
        }
    }
    TScriptedView View;
    std::vector<std::string> Ran;
    int Presses = 0;

  protected:
    // Counts the presses that get through to the page; one that only closes the menu must leave it
    // at 0.
    void PagePressed(TMouseButton /*button*/, TShiftState /*shift*/, TPoint /*at*/) override {
        ++Presses;
    }
};

constexpr auto Down = TKeyPhase::Down;
constexpr auto First = TKeyRepeat::First;

TKeyEvent Key(const char* name) {
    return {name, Down, {}, First};
}

TEST(PageMenuTest, ItsKeysMoveTheFocusRoundAndRunTheFocusedItemAfterClosing) {
    TScriptedPage page;
    page.PageMenu().Open({30, 40});
    // Opening focuses item 0. Up wraps to 2, Down wraps to 0, Home stays at 0, End goes to 2 and
    // Down wraps to 0 again. "x" is taken but moves nothing, so an open menu lets no key through
    // to the form.
    for (const char* name : {"ArrowUp", "ArrowDown", "Home", "End", "ArrowDown", "x"}) {
        EXPECT_TRUE(page.PageMenu().Key(Key(name))) << name << " is the menu's";
    }
    // A key's release is taken as well, but moves nothing: the log gains no entry.
    EXPECT_TRUE(page.PageMenu().Key({"ArrowDown", TKeyPhase::Up, {}, First}));
    EXPECT_EQ(page.View.Log,
              (std::vector<std::string>{"show 3 at 30,40", "focus 0", "focus 2", "focus 0",
                                        "focus 0", "focus 2", "focus 0"}));
    // From item 0 down to item 1, which is "redo"; Enter then runs that one.
    page.PageMenu().Key(Key("ArrowDown"));
    page.PageMenu().Key(Key("Enter"));
    EXPECT_EQ(page.View.Log.back(), "hide") << "closed before the command runs";
    EXPECT_EQ(page.Ran, (std::vector<std::string>{"redo"}));
    EXPECT_FALSE(page.PageMenu().IsOpen());
    EXPECT_FALSE(page.PageMenu().Key(Key("ArrowDown"))) << "a closed menu takes no key";
}

TEST(PageMenuTest, EscapeTabOrAPressOnThePageCloseItAndRunNothing) {
    // Each way of closing gets a fresh page, so no log or state carries over from the one before.
    for (const char* closing : {"Escape", "Tab", "press"}) {
        TScriptedPage page;
        page.PageMenu().Open({0, 0});
        if (std::string(closing) == "press") {
            // The press is reported as handled even though the page never hears of it.
            EXPECT_TRUE(page.PointerEvent({TPointerPhase::Down,
                                           1,
                                           TPointerKind::Mouse,
                                           TMouseButton::Left,
                                           {},
                                           {50, 50},
                                           0}));
            EXPECT_EQ(page.Presses, 0) << "the press only closed the menu";
        } else {
            page.PageMenu().Key(Key(closing));
        }
        EXPECT_FALSE(page.PageMenu().IsOpen()) << closing;
        EXPECT_EQ(page.View.Log.back(), "hide") << closing;
        EXPECT_TRUE(page.Ran.empty()) << closing;
    }
}

TEST(PageMenuTest, TheKeyboardOpensItAtThePageAndAPickRunsThatItemOnce) {
    TScriptedPage page;
    page.OpenPageMenu();
    EXPECT_EQ(page.View.Log.front(), "show 3 at 5,6");
    // Index 2 is "save", the third item added. The second pick finds the menu closed.
    page.PageMenu().Pick(2);
    page.PageMenu().Pick(2);
    EXPECT_EQ(page.Ran, (std::vector<std::string>{"save"})) << "a closed menu runs nothing";
}

} // namespace

TEST(PageMenuTest, AFrontEndsItemsFollowTheFormsWhicheverIsAddedFirst) {
    class TLabels : public TMenuView {
      public:
        void ShowMenu(const std::vector<std::string>& labels, TPoint /*at*/) override {
            Shown = labels;
        }
        void FocusMenuItem(int /*index*/) override {}
        void HideMenu() override {}
        std::vector<std::string> Shown;
    } view;
    std::vector<std::string> ran;
    TPageMenu menu;
    menu.SetView(&view);
    // Added first but put in the front end's group, so it must be shown after the form's items.
    menu.Add(
        "show", [&] { ran.emplace_back("show"); }, TMenuGroup::FrontEnd);
    menu.Add("undo", [&] { ran.emplace_back("undo"); });
    menu.Add("redo", [&] { ran.emplace_back("redo"); });
    menu.Open({0, 0});
    EXPECT_EQ(view.Shown, (std::vector<std::string>{"undo", "redo", "show"}));
    // A pick counts in the order shown, not the order added: index 2 is "show", though it was
    // added first.
    menu.Pick(2);
    EXPECT_EQ(ran, std::vector<std::string>{"show"});
}
