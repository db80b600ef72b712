#pragma once

#include "canvas/Types.h"

#include <cstdint>
#include <string_view>

// The user's input as every front end hands it to the core: the toolkit's
// own events are translated into these and nothing more; the core decides
// what they do.

enum class TMouseButton : std::uint8_t { None, Left, Right, Middle };

// The modifier keys held with a key or a press. Meta (the command key) is
// told apart so that the core, not the front end, decides what it means.
enum class TShiftKey : std::uint8_t { Shift = 1, Ctrl = 2, Alt = 4, Meta = 8 };

class TShiftState {
  public:
    constexpr TShiftState() = default;
    constexpr TShiftState(TShiftKey key) : Bits(static_cast<std::uint8_t>(key)) {} // NOLINT
    [[nodiscard]] constexpr bool Has(TShiftKey key) const {
        return (Bits & static_cast<std::uint8_t>(key)) != 0;
    }
    [[nodiscard]] constexpr bool Empty() const { return Bits == 0; }
    // The command key counts as Ctrl, as a page's users expect of a shortcut.
    [[nodiscard]] constexpr bool Command() const {
        return Has(TShiftKey::Ctrl) || Has(TShiftKey::Meta);
    }
    constexpr TShiftState& operator|=(TShiftState other) {
        Bits = static_cast<std::uint8_t>(Bits | other.Bits);
        return *this;
    }
    friend constexpr TShiftState operator|(TShiftState a, TShiftState b) { return a |= b; }
    friend constexpr bool operator==(TShiftState, TShiftState) = default;
    // The bits as the page script and the tests pass them: 1 Shift, 2 Ctrl,
    // 4 Alt, 8 Meta.
    [[nodiscard]] static constexpr TShiftState FromBits(unsigned bits) {
        TShiftState s;
        s.Bits = static_cast<std::uint8_t>(bits & 15U);
        return s;
    }

  private:
    std::uint8_t Bits = 0;
};

constexpr TShiftState operator|(TShiftKey a, TShiftKey b) {
    return TShiftState(a) | TShiftState(b);
}

enum class TKeyPhase : std::uint8_t { Down, Up };
enum class TKeyRepeat : std::uint8_t { First, Held };

// A key as the browser's KeyboardEvent.key names it: "Tab", " ", "Enter",
// "Escape", "ArrowLeft", "a", "1"; a desktop front end names its keys the same.
struct TKeyEvent {
    std::string_view Key;
    TKeyPhase Phase = TKeyPhase::Down;
    TShiftState Shift;
    TKeyRepeat Repeat = TKeyRepeat::First;
};

enum class TPointerPhase : std::uint8_t { Down, Move, Up, Cancel };
enum class TPointerKind : std::uint8_t { Mouse, Touch, Pen };

// A press, move, release or cancel of one pointer, at a client pixel, with
// the toolkit's timestamp of it in milliseconds (only differences count).
struct TPointerEvent {
    TPointerPhase Phase = TPointerPhase::Down;
    int PointerId = 0;
    TPointerKind Kind = TPointerKind::Mouse;
    TMouseButton Button = TMouseButton::None;
    TShiftState Shift;
    TPoint At;
    double TimeMs = 0;
};

// A turn of the wheel (or a two-finger swipe) over a client pixel; the
// deltas in CSS pixels, positive down and right.
struct TWheelEvent {
    double DeltaX = 0;
    double DeltaY = 0;
    TShiftState Shift;
    TPoint At;
};

// The window gaining or losing the keyboard and the pointers with it.
enum class TFocusChange : std::uint8_t { In, Out };
