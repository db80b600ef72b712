// The window's outer geometry, our requests to change it, and the hold on
// painting while the window manager is still answering.
#include "platform/WindowPlacement.h"

#include <algorithm>
#include <climits>

namespace {

// Geometry from the window system and from the layout is taken as it comes:
// sums saturate instead of overflowing.
int Plus(int a, int b) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{a} + std::int64_t{b}, INT_MIN, INT_MAX));
}

int Minus(int a, int b) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{a} - std::int64_t{b}, INT_MIN, INT_MAX));
}

} // namespace

TSize TWindowPlacement::FrameExtra() const {
    const TFrameMargins m = System.Frame();
    return {std::max(0, Plus(m.Left, m.Right)), std::max(0, Plus(m.Top, m.Bottom))};
}

TSize TWindowPlacement::ClientFor(TSize outer) const {
    const TSize extra = FrameExtra();
    return {std::max(1, Minus(outer.Width, extra.Width)),
            std::max(1, Minus(outer.Height, extra.Height))};
}

int TWindowPlacement::Left() const {
    return Minus(System.ClientPos().X, System.Frame().Left);
}
int TWindowPlacement::Top() const {
    return Minus(System.ClientPos().Y, System.Frame().Top);
}
int TWindowPlacement::Width() const {
    return Plus(System.ClientSize().Width, FrameExtra().Width);
}
int TWindowPlacement::Height() const {
    return Plus(System.ClientSize().Height, FrameExtra().Height);
}

TPoint TWindowPlacement::OuterPos() const {
    return {Left(), Top()};
}

// Left and top, like width and height, are asked for one after the other
// while the window system answers later, so each keeps the other's target.
void TWindowPlacement::SetLeft(int x) {
    TPoint target = TargetPos();
    target.X = x;
    MoveTo(target);
}

void TWindowPlacement::SetTop(int y) {
    TPoint target = TargetPos();
    target.Y = y;
    MoveTo(target);
}

TPoint TWindowPlacement::TargetPos() const {
    return RequestedPos.value_or(OuterPos());
}

void TWindowPlacement::MoveTo(TPoint outer) {
    RequestedPos = outer;
    if (outer != OuterPos() && !OutsideResize) {
        PlaceFrameAt(outer);
    }
    ArmFrameCheck();
}

// A busy window manager can take a while; look a few times.
void TWindowPlacement::ArmFrameCheck() {
    FrameChecksLeft = FrameChecks;
    System.StartTimer(TPlacementTimer::FrameCheck, FrameCheckDelayMs);
}

// By the frame the window system reports now: the toolkit's cached frame can
// still be the previous state's.
void TWindowPlacement::PlaceFrameAt(TPoint outer) {
    const TFrameMargins m = System.Frame();
    System.Move({Plus(outer.X, m.Left), Plus(outer.Y, m.Top)});
}

// The place asked for while the size was changing from outside, or computed
// with a frame that has changed since.
void TWindowPlacement::FixPosition() {
    if (RequestedPos && OuterPos() != *RequestedPos && PositionFixes < MaxPositionFixes) {
        ++PositionFixes;
        PlaceFrameAt(*RequestedPos);
    }
}

void TWindowPlacement::SetWidth(int w) {
    RequestOuterSize({w, TargetOuter().Height});
}
void TWindowPlacement::SetHeight(int h) {
    RequestOuterSize({TargetOuter().Width, h});
}

// A size change from outside is laid out like a pending request: its width
// and height are asked for one after the other too, and neither may take the
// size from outside for its target.
TSize TWindowPlacement::TargetOuter() const {
    return (Placing || OutsideResize) && RequestedOuter ? *RequestedOuter
                                                        : TSize{Width(), Height()};
}

void TWindowPlacement::RequestOuterSize(TSize outer) {
    const TSize client = ClientFor(outer);
    RequestedOuter = outer;
    RequestExtra = FrameExtra();
    if (OutsideResize || client == System.ClientSize() || AskedBefore(client)) {
        return;
    }
    Remember(client);
    RequestedClient = client;
    Placing = System.Visible();
    if (Placing) {
        System.StartTimer(TPlacementTimer::Placement, PlacementTimeoutMs);
        BeginSettle();
    }
    ResizeOwn(client);
}

bool TWindowPlacement::AskedBefore(TSize client) const {
    return std::find(LastRequests.begin(), LastRequests.end(), client) != LastRequests.end();
}

void TWindowPlacement::Remember(TSize client) {
    std::rotate(LastRequests.rbegin(), LastRequests.rbegin() + 1, LastRequests.rend());
    LastRequests.front() = client;
}

// The answer can arrive inside the request; it is ours, not a change from
// outside.
void TWindowPlacement::ResizeOwn(TSize client) {
    OwnResize = true;
    System.Resize(client);
    OwnResize = false;
}

void TWindowPlacement::EndPlacement() {
    if (!Placing) {
        return;
    }
    Placing = false;
    System.StopTimer(TPlacementTimer::Placement);
    ArmFrameCheck();
}

void TWindowPlacement::Resized() {
    // The layout's own requests can be answered inside it.
    const bool fromOutside = !OwnResize;
    SizeSeen = true;
    BeginSettle();
    if (Placing && System.ClientSize() == RequestedClient) {
        EndPlacement();
    }
    NoteStartMaximized();
    if (FillTarget && !OwnResize && LeftFilledSize()) {
        return;
    }
    // A new size from outside is a new reason to be placed: fixes spent on
    // an earlier one (a slow restore, say) do not leave it where it was put.
    if (!OwnResize) {
        PositionFixes = 0;
    }
    OutsideResize = !OwnResize;
    LayOut();
    OutsideResize = false;
    if (fromOutside) {
        ShrinkToLargest();
    }
}

// Asked at once, before the hold on painting ends: until then nothing is
// painted at the size beyond it. The answer is laid out as any other. Only
// the normal state is asked: a maximized size is a real screen's, and the
// toolkit drops the maximized state at a request for a size.
void TWindowPlacement::ShrinkToLargest() {
    if (State() != wsNormal) {
        return;
    }
    const TSize now = System.ClientSize();
    const TSize largest = System.LargestClient();
    const TSize within{std::min(now.Width, largest.Width), std::min(now.Height, largest.Height)};
    if (within == now) {
        Shrinks = 0;
        return;
    }
    if (Shrinks >= MaxShrinks || !System.Visible()) {
        return;
    }
    ++Shrinks;
    ResizeOwn(within);
}

void TWindowPlacement::StateChanged() {
    NoteStartMaximized();
    // A new state may take a new size: allow requests for it afresh.
    LastRequests.fill(std::nullopt);
    RequestedOuter.reset();
    RequestedPos.reset();
    PositionFixes = 0;
    SettledFixes = 0;
    Fills = 0;
    FillTarget.reset();
    Filled = false;
    BeginSettle();
    // Minimizing sends no resize, yet the layout runs on every change of state.
    if (SizeSeen) {
        LayOut();
    }
}

// Window managers rewrite their frame's property with the same value too,
// and a layout restarts the drawing: only a new frame counts.
void TWindowPlacement::FrameChanged() {
    if (!SizeSeen || System.Frame() == LaidOutFrame) {
        return;
    }
    BeginSettle();
    LayOut();
}

void TWindowPlacement::LayOut() {
    LaidOutFrame = System.Frame();
    System.LayOut();
}

void TWindowPlacement::TimerExpired(TPlacementTimer timer) {
    switch (timer) {
    case TPlacementTimer::Settle:
        EndSettle();
        break;
    case TPlacementTimer::Placement:
        EndPlacement();
        break;
    case TPlacementTimer::FrameCheck:
        CheckFrame();
        break;
    }
}

void TWindowPlacement::BeginSettle() {
    Unsettled = true;
    const std::int64_t now = System.NowMs();
    if (!HoldStart) {
        HoldStart = now;
    }
    const std::int64_t left = SettleMaxMs - (now - *HoldStart);
    System.StartTimer(TPlacementTimer::Settle,
                      static_cast<int>(std::clamp<std::int64_t>(left, 0, SettleQuietMs)));
}

bool TWindowPlacement::SettleOverdue() const {
    return HoldStart && System.NowMs() - *HoldStart >= SettleMaxMs;
}

void TWindowPlacement::EndSettle() {
    if (SettleStart() || FillWorkArea()) {
        // Their answers belong to this hold, unless it is over already.
        if (SettleOverdue()) {
            EndHold();
        } else {
            BeginSettle();
        }
        return;
    }
    if (SettleOverdue()) {
        // Held as long as it may be: paint the size there is, then ask for
        // the one it should settle at, which starts a hold of its own.
        EndHold();
        (void)FixSettledSize();
        return;
    }
    if (FixSettledSize()) {
        // The answer to our own request belongs to the same hold: the clock
        // goes on, so re-requests cannot put the paint off.
        BeginSettle();
        return;
    }
    EndHold();
}

void TWindowPlacement::EndHold() {
    Unsettled = false;
    HoldStart.reset();
    System.HoldEnded();
}

// In the normal state the window should have settled at the size the layout
// asked for. When it has not (the user dragged the frame, or the window
// manager ignored a request without telling the toolkit, whose size then
// differs from the window's real one), ask once more, a bounded number of
// times; after that take the real size, so the page covers the whole client
// area. Returns whether it asked for a change, whose answer the hold waits for.
bool TWindowPlacement::FixSettledSize() {
    if (System.State() != wsNormal || !RequestedOuter || !System.Visible()) {
        return false;
    }
    const TSize target = ClientFor(*RequestedOuter);
    const TSize real = System.ClientSizeOnScreen();
    if (real == target && System.ClientSize() == target) {
        SettledFixes = 0;
        FixPosition();
        return false;
    }
    if (System.PointerButtonHeld()) {
        // Most likely a drag of the frame still going on, during which the
        // window manager ignores us: look again later, asking for nothing.
        System.StartTimer(TPlacementTimer::Settle, SettleQuietMs);
        return false;
    }
    if (SettledFixes < MaxSettledFixes) {
        ++SettledFixes;
        LastRequests.fill(std::nullopt);
        if (System.ClientSize() == target) {
            // The toolkit believes the target already and would not ask for
            // it: take the real size first; the layout that follows asks again.
            ResizeOwn(real);
        } else {
            RequestOuterSize(*RequestedOuter);
        }
        return true;
    }
    if (real != System.ClientSize()) {
        ResizeOwn(real);
        return true;
    }
    return false;
}

// A window manager may change the frame after our requests (a restored window
// gets its borders back, with no resize of its own), so a size or a place
// computed with the old frame misses: ask again with the frame it has now, a
// bounded number of times, so one that will not comply cannot start a loop.
void TWindowPlacement::CheckFrame() {
    if (--FrameChecksLeft > 0) {
        System.StartTimer(TPlacementTimer::FrameCheck, FrameCheckDelayMs);
    }
    if (System.State() != wsNormal) {
        return;
    }
    if (RequestedOuter && FrameExtra() != RequestExtra) {
        RequestOuterSize(*RequestedOuter);
    }
    FixPosition();
}
