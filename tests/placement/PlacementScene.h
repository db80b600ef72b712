#pragma once

#include "ScriptedWindowSystem.h"
#include "platform/WindowPlacement.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const TSize& s, std::ostream* os) {
    *os << s.Width << " x " << s.Height;
}
inline void PrintTo(const TPoint& p, std::ostream* os) {
    *os << "(" << p.X << ", " << p.Y << ")";
}

// A window on a 1024 x 768 screen under a window manager that draws a frame,
// laid out as the program does: in the normal state it asks for its home,
// 800 x 600 with the frame, top and left first, then width and height.
constexpr TFrameMargins Frame{1, 20, 1, 1};
constexpr TPoint HomeOuter{112, 84};
constexpr TPoint HomeClientPos{113, 104};
constexpr TSize HomeClient{798, 579};
constexpr TSize MaximizedClient{1022, 747};
// The size the window manager gives a restored window before ours arrives.
constexpr TSize OldNormalClient{638, 459};

struct TScene {
    explicit TScene(TEcho echo = TEcho::InsideRequest);
    TScene(const TScene&) = delete;
    TScene& operator=(const TScene&) = delete;
    TScene(TScene&&) = delete;
    TScene& operator=(TScene&&) = delete;
    ~TScene() = default;

    // Shown, laid out and quiet, the records emptied.
    void StartMaximized();
    void StartAtHome();
    // Until every hold and check has run out.
    void RunOut() { Ws.Advance(std::int64_t{10} * TWindowPlacement::SettleMaxMs); }
    void ForgetRecords();

    TScriptedWindowSystem Ws;
    TWindowPlacement Placement{Ws};
};

// The hold's promise: every change of size or state has been painted, none
// later than SettleMaxMs after the first change since the paint before (and
// the lateness of the timers).
::testing::AssertionResult EveryChangePaintedInTime(const TScriptedWindowSystem& ws);
