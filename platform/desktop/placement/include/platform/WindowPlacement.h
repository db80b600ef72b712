#pragma once

#include "canvas/Types.h"
#include "platform/core/FormTypes.h"

#include <array>
#include <cstdint>
#include <optional>

// Sizes in screen pixels.
struct TSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// How far the window manager's frame reaches beyond the client area, per side.
struct TFrameMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TFrameMargins&, const TFrameMargins&) = default;
};

// Whether a window manager runs: without one nobody maximizes, frames or
// places the window but the program itself.
enum class TWindowManager : unsigned char { None, Running };

enum class TPlacementTimer : unsigned char { Settle, Placement, FrameCheck };
inline constexpr int PlacementTimerCount = 3;

// What the placement needs of the window system and of the form: what the
// window is now (read afresh each time, as the window system changes it on its
// own), the requests it sends, and the two things it asks of the form. A
// request may deliver its answer (TWindowPlacement::Resized) before it returns.
class TWindowSystem {
  public:
    TWindowSystem() = default;
    TWindowSystem(const TWindowSystem&) = delete;
    TWindowSystem& operator=(const TWindowSystem&) = delete;
    TWindowSystem(TWindowSystem&&) = delete;
    TWindowSystem& operator=(TWindowSystem&&) = delete;
    virtual ~TWindowSystem() = default;

    [[nodiscard]] virtual TWindowState State() const = 0;
    [[nodiscard]] virtual TWindowManager Manager() const = 0;
    // The part of the screen a maximized window fills (without the panels
    // and bars), in screen pixels: its corner and size.
    [[nodiscard]] virtual TPoint WorkAreaPos() const = 0;
    [[nodiscard]] virtual TSize WorkAreaSize() const = 0;
    [[nodiscard]] virtual bool Visible() const = 0;
    // Where the client area is and how large, as the toolkit believes it.
    [[nodiscard]] virtual TPoint ClientPos() const = 0;
    [[nodiscard]] virtual TSize ClientSize() const = 0;
    // The size the window really has, which differs from the toolkit's after a
    // request that the window manager ignored without saying so.
    [[nodiscard]] virtual TSize ClientSizeOnScreen() const = 0;
    [[nodiscard]] virtual TFrameMargins Frame() const = 0;
    // The largest client area the page covers: a window beyond it only
    // costs memory, as the toolkit keeps a copy of the whole window.
    [[nodiscard]] virtual TSize LargestClient() const = 0;
    [[nodiscard]] virtual bool PointerButtonHeld() const = 0;
    // Milliseconds on a clock that only goes forward.
    [[nodiscard]] virtual std::int64_t NowMs() const = 0;

    virtual void Resize(TSize client) = 0;
    // Moves the client area, keeping its size.
    virtual void Move(TPoint client) = 0;
    // Asks the window manager for a state (the toolkit's belief follows).
    virtual void RequestState(TWindowState state) = 0;
    // Gives the client area a place and a size without changing the state,
    // as only a window that no window manager manages can be given.
    virtual void Fill(TPoint client, TSize size) = 0;
    // One timer of each kind: starting a running one restarts it.
    virtual void StartTimer(TPlacementTimer timer, int ms) = 0;
    virtual void StopTimer(TPlacementTimer timer) = 0;

    // Runs the form's layout for the size and state the window has now.
    virtual void LayOut() = 0;
    // The hold on painting has ended: a pending paint may run.
    virtual void HoldEnded() = 0;
};

// The negotiation with the window manager: the outer geometry that the form's
// properties read and request, the bounds that keep a window manager that
// refuses or undoes requests from starting a loop, and the hold on painting
// while the size is still changing.
class TWindowPlacement {
  public:
    // A window manager answers a change of state in one or more steps, each
    // within some 10 ms on an idle machine and up to ~170 ms on a busy one;
    // the page paints once the size has been quiet this long. A size that
    // keeps changing (our own requests for the settled size included) holds
    // the paint back at most SettleMaxMs from its first change.
    static constexpr int SettleQuietMs = 150;
    static constexpr int SettleMaxMs = 1000;
    // How long a size request of ours counts as pending, its target kept for
    // the request of the other side, before we give up waiting for the
    // window manager.
    static constexpr int PlacementTimeoutMs = 300;
    // How long after our requests are answered the window manager may still
    // change the frame they were computed with. Checked only then, so a
    // window the user moves later stays where it is put.
    static constexpr int FrameCheckDelayMs = 200;
    static constexpr int FrameChecks = 4;
    static constexpr int MaxPositionFixes = 3;
    static constexpr int MaxSettledFixes = 2;
    // How many of the latest client sizes asked for in one state are not
    // asked for again.
    static constexpr int RememberedRequests = 4;
    // How often a maximized window that nobody maximizes is made to fill the
    // work area by the program itself, per window state.
    static constexpr int MaxFills = 2;
    // How often a window beyond the largest client area is asked back to it
    // before its size is taken as it is.
    static constexpr int MaxShrinks = 2;

    explicit TWindowPlacement(TWindowSystem& system) : System(system) {}

    // Outer (frame) geometry in screen pixels.
    [[nodiscard]] int Left() const;
    [[nodiscard]] int Top() const;
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    // Requests; each outer size is asked for at most once per window state.
    void SetLeft(int x);
    void SetTop(int y);
    void SetWidth(int w);
    void SetHeight(int h);

    // The state the layout works with. The window starts maximized, and that
    // holds while a window manager is still taking the window on: some map it
    // as normal for a moment before they maximize it, and one that would keep
    // it normal is asked once to maximize it.
    [[nodiscard]] TWindowState State() const;

    // What the window system reports.
    void Resized();
    void StateChanged();
    // The window manager's frame has changed, perhaps after the size did: the
    // layout, which reaches into the frame, follows the frame it has now.
    void FrameChanged();
    void TimerExpired(TPlacementTimer timer);

    // The first paint waits for the first size, and a size still changing
    // holds it back for a bounded time.
    [[nodiscard]] bool SizeKnown() const { return SizeSeen; }
    [[nodiscard]] bool HoldsPaint() const { return Unsettled && !SettleOverdue(); }
    // A paint runs: the next change of size starts a new hold.
    void Painting() { HoldStart.reset(); }

  private:
    [[nodiscard]] TSize FrameExtra() const;
    [[nodiscard]] TSize ClientFor(TSize outer) const;
    [[nodiscard]] TPoint OuterPos() const;
    [[nodiscard]] TPoint TargetPos() const;
    [[nodiscard]] TSize TargetOuter() const;
    void MoveTo(TPoint outer);
    void PlaceFrameAt(TPoint outer);
    void FixPosition();
    void ArmFrameCheck();
    void RequestOuterSize(TSize outer);
    [[nodiscard]] bool AskedBefore(TSize client) const;
    void Remember(TSize client);
    void ResizeOwn(TSize client);
    void EndPlacement();
    void BeginSettle();
    [[nodiscard]] bool SettleOverdue() const;
    void EndSettle();
    void EndHold();
    [[nodiscard]] bool FixSettledSize();
    void CheckFrame();
    void LayOut();
    void NoteStartMaximized();
    [[nodiscard]] bool SettleStart();
    [[nodiscard]] bool FillWorkArea();
    [[nodiscard]] bool LeftFilledSize();
    void ShrinkToLargest();

    TWindowSystem& System;
    bool SizeSeen = false;
    // A size request of ours that the window system has not answered yet.
    bool Placing = false;
    // The window's size or state has changed and has not yet been quiet for a
    // quiet period at the size it should have: no paint, until SettleMaxMs
    // from HoldStart, the first change since the last paint.
    bool Unsettled = false;
    std::optional<std::int64_t> HoldStart;
    // Requests made once the size had settled away from the normal-state
    // target (after a drag of the frame, say), since the window was last seen
    // at its target or changed state: a window manager that refuses gets only
    // a few.
    int SettledFixes = 0;
    // A size change from outside is being laid out. Its requests wait for the
    // settled size: a window manager can send the new size before the new
    // state, and placing a window it is maximizing would undo the maximize.
    bool OutsideResize = false;
    bool OwnResize = false;
    // The outer size last asked for in this window state, the frame it was
    // computed with, and the client size that it asked the window system for.
    std::optional<TSize> RequestedOuter;
    TSize RequestExtra;
    TSize RequestedClient;
    // The client sizes asked for in this window state, latest first.
    std::array<std::optional<TSize>, RememberedRequests> LastRequests{};
    // The outer position last asked for in this window state, and how often it
    // has been asked for again because the window did not end up there.
    std::optional<TPoint> RequestedPos;
    int PositionFixes = 0;
    int FrameChecksLeft = 0;
    // The frame the layout last ran with.
    TFrameMargins LaidOutFrame;
    // Until the window manager has maximized the window, or else until the
    // size first settles, the window counts as maximized; a window manager
    // that has it normal then is asked to maximize it, once.
    enum class TStart : unsigned char { Mapping, AskedToMaximize, Done };
    TStart Start = TStart::Mapping;
    // With no window manager the program fills the work area itself; a size
    // from outside after that means nobody keeps it maximized: it is normal.
    int Fills = 0;
    std::optional<TSize> FillTarget;
    bool Filled = false;
    // Requests for the largest client area since the window was last within
    // it: a window manager that keeps it larger gets only a few.
    int Shrinks = 0;
};
