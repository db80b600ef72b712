#pragma once

#include "platform/core/Crosshair.h"
#include "platform/core/FocusOrder.h"
#include "platform/core/Input.h"
#include "platform/core/PageMenu.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A key binding in the portable form "Ctrl+S", "Ctrl+Shift+Z", "Escape",
// "1": the modifiers it needs and the key's lower-case name.
struct TKeyBinding {
    bool Ctrl = false;
    bool Shift = false;
    std::string Key;
    friend bool operator==(const TKeyBinding&, const TKeyBinding&) = default;
};

[[nodiscard]] TKeyBinding ParseKeyBinding(std::string_view portable);

// Who holds the keyboard focus when a key arrives. The page counts as
// reachable only while a click could reach it too.
enum class TKeyHolder : unsigned char { Form, ReachablePage, Page, Control };

// What a key does.
enum class TKeyAction : unsigned char {
    None,      // nothing: the toolkit may do what it does with the key
    Swallow,   // nothing, and the toolkit's own handling is kept from it
    MoveCross, // the page's crosshair moves by Arrow, Stride
    Walk,      // the focus walks a Step of the form's order
    Press,     // the control holding the focus is pressed, as by a click
    Menu,      // the page's menu opens (the context-menu key, Shift+F10)
    Bound      // the bound key Binding runs
};

struct TKeyRoute {
    TKeyAction Action = TKeyAction::None;
    TArrow Arrow = TArrow::Left;
    TCrossStride Stride = TCrossStride::Pixel;
    TFocusStep Step = TFocusStep::Next;
    int Binding = -1;
    // Whether the toolkit's own handling of the key (the browser's default)
    // is to be kept from it.
    [[nodiscard]] bool Consumed() const { return Action != TKeyAction::None; }
};

// The form's keyboard, the same on every front end: on the focused page the
// arrows move the crosshair (Shift: ten pixels; Ctrl: a tenth of the page),
// Home and End take it to the left and right edge, Page Up and Page Down a
// tenth of the page's height; elsewhere Tab, Shift+Tab and
// the arrows walk the focus; Space and Return press the control holding it;
// the context-menu key and Shift+F10 open the page's menu; any other key
// runs its binding. Space and Return press on the way down and
// a key held down presses or runs only once; the release of Space is kept
// from the toolkit, which would press again.
class TKeyRouter {
  public:
    // `handler` runs when the keys are pressed, once per press.
    void Bind(std::string_view portable, std::function<void()> handler);
    [[nodiscard]] const std::vector<TKeyBinding>& Bindings() const { return Keys; }

    [[nodiscard]] TKeyRoute Route(const TKeyEvent& key, TKeyHolder holder) const;

    // Routes the key and does what it says through the front end's form,
    // which answers
    //   TKeyHolder KeyHolder() const
    //   void MoveCross(TArrow, TCrossStride)
    //   void FocusStep(TFocusStep)
    //   void PressFocused()
    //   void OpenPageMenu()
    //   TPageMenu& PageMenu()
    // and whether the toolkit's own handling is to be kept from the key. An
    // open page menu takes every key.
    template <class Form> bool Deliver(Form& form, const TKeyEvent& key) const {
        if (form.PageMenu().Key(key)) {
            return true;
        }
        const TKeyRoute route = Route(key, form.KeyHolder());
        switch (route.Action) {
        case TKeyAction::MoveCross:
            form.MoveCross(route.Arrow, route.Stride);
            break;
        case TKeyAction::Walk:
            form.FocusStep(route.Step);
            break;
        case TKeyAction::Press:
            form.PressFocused();
            break;
        case TKeyAction::Menu:
            form.OpenPageMenu();
            break;
        case TKeyAction::Bound:
            Handlers[static_cast<std::size_t>(route.Binding)]();
            break;
        case TKeyAction::None:
        case TKeyAction::Swallow:
            break;
        }
        return route.Consumed();
    }

  private:
    [[nodiscard]] TKeyRoute RouteDown(const TKeyEvent& key, TKeyHolder holder) const;
    [[nodiscard]] int BindingOf(const TKeyEvent& key) const;

    std::vector<TKeyBinding> Keys;
    std::vector<std::function<void()>> Handlers;
};
