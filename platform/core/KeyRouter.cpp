/*
 * Turns a key event and the holder of the focus into a route, which Deliver then carries out;
 * routing itself changes nothing. A key going down runs through a chain of tests in RouteDown
 * where the first match wins, so their order decides which meaning a key has, and bindings come
 * last. Bind fills two lists in step, so the index BindingOf finds among the keys also picks the
 * handler.
 */
#include "platform/core/KeyRouter.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace {

std::string Lowered(std::string_view s) {
    std::string out(s);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::optional<TArrow> ArrowOf(std::string_view key) {
    if (key == "ArrowLeft") {
        return TArrow::Left;
    }
    if (key == "ArrowRight") {
        return TArrow::Right;
    }
    if (key == "ArrowUp") {
        return TArrow::Up;
    }
    if (key == "ArrowDown") {
        return TArrow::Down;
    }
    return std::nullopt;
}

std::optional<TFocusStep> WalkOf(std::string_view key, TShiftState shift) {
    if (key == "Tab") {
        return shift.Has(TShiftKey::Shift) ? TFocusStep::Previous : TFocusStep::Next;
    }
    const std::optional<TArrow> arrow = ArrowOf(key);
    if (!arrow) {
        return std::nullopt;
    }
    return *arrow == TArrow::Right || *arrow == TArrow::Down ? TFocusStep::Next
                                                             : TFocusStep::Previous;
}

// The page's own keys for the crosshair: the arrows (Shift: ten pixels, Ctrl:
// a tenth of the page), Home and End to the left and right edge, Page Up and
// Page Down a tenth of the page's height.
std::optional<std::pair<TArrow, TCrossStride>> CrossMoveOf(const TKeyEvent& key) {
    if (const std::optional<TArrow> arrow = ArrowOf(key.Key)) {
        // Command is tested before Shift, so an arrow with both held moves by a tenth, not by ten
        // pixels.
        if (key.Shift.Command()) {
            return std::pair{*arrow, TCrossStride::Tenth};
        }
        const bool ten = key.Shift.Has(TShiftKey::Shift);
        return std::pair{*arrow, ten ? TCrossStride::Ten : TCrossStride::Pixel};
    }
    // With the command key held, Home, End and the page keys are no crosshair moves and go on to
    // the later tests, where a binding may take them.
    if (key.Shift.Command()) {
        return std::nullopt;
    }
    if (key.Key == "Home") {
        return std::pair{TArrow::Left, TCrossStride::Edge};
    }
    if (key.Key == "End") {
        return std::pair{TArrow::Right, TCrossStride::Edge};
    }
    if (key.Key == "PageUp") {
        return std::pair{TArrow::Up, TCrossStride::Tenth};
    }
    if (key.Key == "PageDown") {
        return std::pair{TArrow::Down, TCrossStride::Tenth};
    }
    return std::nullopt;
}

bool IsMenuKey(const TKeyEvent& key) {
    return (key.Key == "ContextMenu" && key.Shift.Empty()) ||
           (key.Key == "F10" && key.Shift == TShiftState(TShiftKey::Shift));
}

bool IsPressKey(std::string_view key) {
    return key == " " || key == "Enter" || key == "Select";
}

// A repeat becomes Swallow and not None, so the held key does nothing here and the toolkit does
// not act on it either.
TKeyRoute Once(const TKeyEvent& key, TKeyRoute route) {
    if (key.Repeat == TKeyRepeat::Held) {
        route.Action = TKeyAction::Swallow;
    }
    return route;
}

} // namespace

// Cuts one modifier off the front per turn: "Ctrl+Shift+Z" loses "Ctrl", then "Shift", and leaves
// "z". In "Ctrl++" the first cut leaves "+", whose plus is its last character, so the loop ends
// and "+" is the key.
TKeyBinding ParseKeyBinding(std::string_view portable) {
    TKeyBinding binding;
    std::string_view rest = portable;
    // A '+' at the very end is the key itself ("Ctrl++").
    for (auto plus = rest.find('+'); plus != std::string_view::npos && plus + 1 < rest.size();
         plus = rest.find('+')) {
        const std::string_view part = rest.substr(0, plus);
        binding.Ctrl = binding.Ctrl || part == "Ctrl";
        binding.Shift = binding.Shift || part == "Shift";
        rest.remove_prefix(plus + 1);
    }
    binding.Key = Lowered(rest);
    return binding;
}

// Both lists must grow together, since Deliver uses a position in Keys as the index into Handlers.
void TKeyRouter::Bind(std::string_view portable, std::function<void()> handler) {
    Keys.push_back(ParseKeyBinding(portable));
    Handlers.push_back(std::move(handler));
}

TKeyRoute TKeyRouter::Route(const TKeyEvent& key, TKeyHolder holder) const {
    if (key.Phase == TKeyPhase::Down) {
        return RouteDown(key, holder);
    }
    if (key.Key == " " && holder != TKeyHolder::Form) {
        return {.Action = TKeyAction::Swallow};
    }
    return {};
}

TKeyRoute TKeyRouter::RouteDown(const TKeyEvent& key, TKeyHolder holder) const {
    // Keys with Alt are left to the toolkit before any other test, so they neither walk the focus
    // nor run a binding.
    if (key.Shift.Has(TShiftKey::Alt)) {
        return {};
    }
    const bool command = key.Shift.Command();
    // This comes before the focus walk, which also knows the arrows; the other way round, a plain
    // arrow would leave the page instead of moving the crosshair.
    if (holder == TKeyHolder::ReachablePage) {
        if (const auto move = CrossMoveOf(key)) {
            return {.Action = TKeyAction::MoveCross, .Arrow = move->first, .Stride = move->second};
        }
    }
    if (const std::optional<TFocusStep> step = WalkOf(key.Key, key.Shift); step && !command) {
        return {.Action = TKeyAction::Walk, .Step = *step};
    }
    if (IsMenuKey(key)) {
        return Once(key, {.Action = TKeyAction::Menu});
    }
    // When the form itself holds the focus there is no control to press, so Space and Enter fall
    // through to the bindings.
    if (IsPressKey(key.Key) && holder != TKeyHolder::Form && !command) {
        return Once(key, {.Action = TKeyAction::Press});
    }
    if (const int bound = BindingOf(key); bound >= 0) {
        return Once(key, {.Action = TKeyAction::Bound, .Binding = bound});
    }
    return {};
}

// Modifiers must match exactly: "Ctrl+S" does not run for Ctrl+Shift+S. Both names are in lower
// case, so the "Z" that Shift produces finds "z". If a key is bound twice the first binding wins;
// -1 means none.
int TKeyRouter::BindingOf(const TKeyEvent& key) const {
    const std::string lowered = Lowered(key.Key);
    const bool ctrl = key.Shift.Command();
    const bool shift = key.Shift.Has(TShiftKey::Shift);
    const auto at = std::find_if(Keys.begin(), Keys.end(), [&](const TKeyBinding& k) {
        return k.Ctrl == ctrl && k.Shift == shift && k.Key == lowered;
    });
    return at != Keys.end() ? static_cast<int>(at - Keys.begin()) : -1;
}
