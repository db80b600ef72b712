/*
 * Checks how a key event becomes an action. Binding text is parsed into modifiers and a key,
 * Route() weighs an event against the bindings and the holder of the focus, and Deliver() carries
 * the resulting route out on a form. The routing tests only read the returned route, so their
 * bindings are empty functions; the delivery test uses a form that logs its calls.
 */
#include "platform/core/KeyRouter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Key names come out in lower case, so "S" and "s" bind alike. In "Ctrl++" the first plus
// separates and the last one is the key itself.
TEST(KeyRouterTest, ParsesPortableBindings) {
    EXPECT_EQ(ParseKeyBinding("Ctrl+S"), (TKeyBinding{true, false, "s"}));
    EXPECT_EQ(ParseKeyBinding("Ctrl+Shift+Z"), (TKeyBinding{true, true, "z"}));
    EXPECT_EQ(ParseKeyBinding("Escape"), (TKeyBinding{false, false, "escape"}));
    EXPECT_EQ(ParseKeyBinding("1"), (TKeyBinding{false, false, "1"}));
    EXPECT_EQ(ParseKeyBinding("Ctrl++"), (TKeyBinding{true, false, "+"}));
}

// One row of the routing table: the event, who holds the focus, and the action expected. What
// names the row when it fails.
struct TCase {
    const char* What;
    TKeyEvent Key;
    TKeyHolder Holder;
    TKeyAction Action;
};

constexpr TShiftState None;
constexpr TShiftState Shift = TShiftKey::Shift;
constexpr TShiftState Ctrl = TShiftKey::Ctrl;
constexpr TShiftState Alt = TShiftKey::Alt;
constexpr TShiftState Meta = TShiftKey::Meta;
constexpr auto Down = TKeyPhase::Down;
constexpr auto Up = TKeyPhase::Up;
constexpr auto Held = TKeyRepeat::Held;
constexpr auto First = TKeyRepeat::First;

TEST(KeyRouterTest, RoutesEachKeyByWhoHoldsTheFocus) {
    TKeyRouter router;
    // The order of binding counts: Route() reports a binding by its index from 0, so "Escape" is
    // 1, which the last check of this test relies on.
    router.Bind("Ctrl+S", [] {});
    router.Bind("Escape", [] {});
    router.Bind("1", [] {});
    // Rows mostly come in pairs that differ in one thing, such as the holder, a modifier or the
    // phase, to pin down which one decides. Swallow differs from None: the key is taken but does
    // nothing, as when a bound key or Space repeats while held. Modifiers must match exactly, so
    // Ctrl+Shift+S does not run Ctrl+S, though Meta stands in for Ctrl.
    const TCase cases[] = {
        {"an arrow on the page",
         {"ArrowLeft", Down, None, First},
         TKeyHolder::ReachablePage,
         TKeyAction::MoveCross},
        {"an arrow on a page a click cannot reach",
         {"ArrowLeft", Down, None, First},
         TKeyHolder::Page,
         TKeyAction::Walk},
        {"Ctrl with an arrow on the page",
         {"ArrowLeft", Down, Ctrl, First},
         TKeyHolder::ReachablePage,
         TKeyAction::MoveCross},
        {"Ctrl with an arrow on a control",
         {"ArrowLeft", Down, Ctrl, First},
         TKeyHolder::Control,
         TKeyAction::None},
        {"Home on the page",
         {"Home", Down, None, First},
         TKeyHolder::ReachablePage,
         TKeyAction::MoveCross},
        {"Ctrl+Home on the page",
         {"Home", Down, Ctrl, First},
         TKeyHolder::ReachablePage,
         TKeyAction::None},
        {"Page Down on a control",
         {"PageDown", Down, None, First},
         TKeyHolder::Control,
         TKeyAction::None},
        {"an arrow on a control",
         {"ArrowDown", Down, None, First},
         TKeyHolder::Control,
         TKeyAction::Walk},
        {"Tab on the form", {"Tab", Down, None, First}, TKeyHolder::Form, TKeyAction::Walk},
        {"Alt+Tab", {"Tab", Down, Alt, First}, TKeyHolder::Form, TKeyAction::None},
        {"Space on a control", {" ", Down, None, First}, TKeyHolder::Control, TKeyAction::Press},
        {"Space held down", {" ", Down, None, Held}, TKeyHolder::Control, TKeyAction::Swallow},
        {"Space let go on a control",
         {" ", Up, None, First},
         TKeyHolder::Control,
         TKeyAction::Swallow},
        {"Space let go on the form", {" ", Up, None, First}, TKeyHolder::Form, TKeyAction::None},
        {"Return on the page",
         {"Enter", Down, None, First},
         TKeyHolder::ReachablePage,
         TKeyAction::Press},
        {"Space on the form", {" ", Down, None, First}, TKeyHolder::Form, TKeyAction::None},
        {"a bound key", {"s", Down, Ctrl, First}, TKeyHolder::Form, TKeyAction::Bound},
        {"the command key as Ctrl",
         {"S", Down, Meta, First},
         TKeyHolder::Control,
         TKeyAction::Bound},
        {"a bound key held down", {"s", Down, Ctrl, Held}, TKeyHolder::Form, TKeyAction::Swallow},
        {"a bound key with Shift too",
         {"s", Down, Ctrl | Shift, First},
         TKeyHolder::Form,
         TKeyAction::None},
        {"a bound key with Alt", {"1", Down, Alt, First}, TKeyHolder::Form, TKeyAction::None},
        {"a bound key let go", {"Escape", Up, None, First}, TKeyHolder::Form, TKeyAction::None},
        {"an unbound key", {"x", Down, None, First}, TKeyHolder::Control, TKeyAction::None},
        {"the context-menu key",
         {"ContextMenu", Down, None, First},
         TKeyHolder::Form,
         TKeyAction::Menu},
        {"Shift+F10 on the page",
         {"F10", Down, Shift, First},
         TKeyHolder::ReachablePage,
         TKeyAction::Menu},
        {"F10 alone", {"F10", Down, None, First}, TKeyHolder::Control, TKeyAction::None},
        {"Ctrl+Shift+F10",
         {"F10", Down, Ctrl | Shift, First},
         TKeyHolder::Control,
         TKeyAction::None},
        {"the context-menu key held down",
         {"ContextMenu", Down, None, Held},
         TKeyHolder::Control,
         TKeyAction::Swallow},
    };
    for (const TCase& c : cases) {
        // All rows share one assertion, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.What);
        EXPECT_EQ(router.Route(c.Key, c.Holder).Action, c.Action);
    }
    // Shift alone raises an arrow's stride to Ten. The table above compares only the action, so
    // direction and stride are checked from here on.
    const TKeyRoute shifted =
        router.Route({"ArrowUp", Down, Shift, First}, TKeyHolder::ReachablePage);
    EXPECT_EQ(shifted.Arrow, TArrow::Up);
    EXPECT_EQ(shifted.Stride, TCrossStride::Ten);
    struct TMove {
        TKeyEvent Key;
        TArrow Arrow;
        TCrossStride Stride;
    };
    // Home and End go to the left and right edges, and the page keys move up and down by a tenth,
    // also while held. Ctrl makes an arrow's stride a tenth and outweighs Shift:
    // Ctrl+Shift+ArrowDown gives Tenth, not Ten. Shift with End changes nothing.
    for (const TMove& m :
         {TMove{{"Home", Down, None, First}, TArrow::Left, TCrossStride::Edge},
          TMove{{"End", Down, Shift, First}, TArrow::Right, TCrossStride::Edge},
          TMove{{"PageUp", Down, None, First}, TArrow::Up, TCrossStride::Tenth},
          TMove{{"PageDown", Down, None, Held}, TArrow::Down, TCrossStride::Tenth},
          TMove{{"ArrowRight", Down, Ctrl, First}, TArrow::Right, TCrossStride::Tenth},
          TMove{{"ArrowDown", Down, Ctrl | Shift, First}, TArrow::Down, TCrossStride::Tenth}}) {
        SCOPED_TRACE(m.Key.Key);
        const TKeyRoute route = router.Route(m.Key, TKeyHolder::ReachablePage);
        EXPECT_EQ(route.Action, TKeyAction::MoveCross);
        EXPECT_EQ(route.Arrow, m.Arrow);
        EXPECT_EQ(route.Stride, m.Stride);
    }
    // Shift turns Tab backwards. On a control an arrow walks too, and ArrowRight goes the same way
    // as a plain Tab.
    EXPECT_EQ(router.Route({"Tab", Down, Shift, First}, TKeyHolder::Control).Step,
              TFocusStep::Previous);
    EXPECT_EQ(router.Route({"ArrowRight", Down, None, First}, TKeyHolder::Control).Step,
              TFocusStep::Next);
    EXPECT_EQ(router.Route({"Escape", Down, None, First}, TKeyHolder::Form).Binding, 1);
}

// The form's side, as a front end answers the router.
struct TKeyForm {
    // A test sets this to choose who seems to hold the focus; KeyHolder() returns it unchanged.
    TKeyHolder Holder = TKeyHolder::Control;
    // One word per call, in order, so a key that was swallowed shows as a missing entry.
    std::vector<std::string> Log;
    [[nodiscard]] TKeyHolder KeyHolder() const { return Holder; }
    void MoveCross(TArrow /*arrow*/, TCrossStride /*stride*/) { Log.emplace_back("cross"); }
    void FocusStep(TFocusStep step) {
        Log.emplace_back(step == TFocusStep::Next ? "next" : "back");
    }
    void PressFocused() { Log.emplace_back("press"); }
    void OpenPageMenu() { Log.emplace_back("menu"); }
    // Hands out a menu that no test opens, so it has no part in what these keys do.
    TPageMenu& PageMenu() { return Menu; }
    TPageMenu Menu;
};

TEST(KeyRouterTest, DeliverDoesWhatTheRouteSaysAndRunsABindingOncePerPress) {
    TKeyRouter router;
    // A binding without Shift on the same letter: if Shift were ignored, Ctrl+Shift+Z could run
    // this one and the count below would stay 0.
    router.Bind("Ctrl+Z", [] {});
    int undone = 0;
    router.Bind("Ctrl+Shift+Z", [&] { ++undone; });
    TKeyForm form;
    EXPECT_TRUE(router.Deliver(form, {"Tab", Down, Shift, First}));
    EXPECT_TRUE(router.Deliver(form, {"Enter", Down, None, First}));
    // The repeat counts as handled, yet the log holds a single "press".
    EXPECT_TRUE(router.Deliver(form, {"Enter", Down, None, Held}));
    EXPECT_TRUE(router.Deliver(form, {"Z", Down, Ctrl | Shift, First}));
    // Likewise swallowed: undone stays at 1 after the press and its repeat.
    EXPECT_TRUE(router.Deliver(form, {"Z", Down, Ctrl | Shift, Held}));
    // False says the key was not used, which leaves it to the caller.
    EXPECT_FALSE(router.Deliver(form, {"q", Down, None, First}));
    // With the page holding the focus an arrow moves the cross, where on a control it would have
    // walked.
    form.Holder = TKeyHolder::ReachablePage;
    EXPECT_TRUE(router.Deliver(form, {"ArrowUp", Down, None, First}));
    EXPECT_TRUE(router.Deliver(form, {"F10", Down, Shift, First}));
    EXPECT_EQ(form.Log, (std::vector<std::string>{"back", "press", "cross", "menu"}));
    EXPECT_EQ(undone, 1);
}

} // namespace
