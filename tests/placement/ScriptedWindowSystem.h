#pragma once

#include "platform/WindowPlacement.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// When the toolkit reports the size of our own request: inside the request,
// taking the size at once whatever the window manager later does (as Qt does
// on X11), or only with the window manager's answer.
enum class TEcho : unsigned char { InsideRequest, WithAnswer };

// Whether the window manager grants a size request as it is made, or only
// when the test says so.
enum class TWmAnswer : unsigned char { WhenTold, AtOnce };

// A window system run by the test: it records the placement's requests and
// changes the window only when the test, as the window manager, says so. Its
// clock and timers move only in Advance(). A posted paint is modelled as the
// message loop runs it: after each event, if one is wanted and not held.
class TScriptedWindowSystem final : public TWindowSystem {
  public:
    struct TPaint {
        std::int64_t At = 0;
        TSize Client;
        // Since the first change of size or state after the paint before.
        std::int64_t HeldFor = 0;
    };

    explicit TScriptedWindowSystem(TEcho echo) : Echo(echo) {}
    void Attach(TWindowPlacement& placement) { Placement = &placement; }

    // The window as the window manager has it.
    TWindowState StateNow = wsNormal;
    bool Shown = true;
    TPoint Pos;
    TSize Believed; // what the toolkit reports
    TSize Real;     // what the X server says
    TFrameMargins Margins;
    bool ButtonHeld = false;
    std::int64_t Now = 0;
    TWmAnswer Answer = TWmAnswer::WhenTold;
    // How long after its time a busy machine delivers a timer's expiry.
    std::int64_t TimersLate = 0;
    // Where the window manager puts a window, off from where it was asked.
    TPoint MoveSkew;
    TWindowManager ManagerNow = TWindowManager::Running;
    TPoint AreaPos;
    TSize AreaSize{1024, 768};
    TSize Largest{8192, 8192};
    // The program's layout; runs at every LayOut(), which also asks for a paint.
    std::function<void()> Layout;

    // What the placement asked for, in order.
    std::vector<TSize> Resizes;
    std::vector<TPoint> Moves;
    std::vector<TPaint> Paints;
    std::vector<TWindowState> StateRequests;
    int FillCount = 0;
    // The first change of the toolkit's size or of the state since the last
    // paint, which a paint must follow.
    std::optional<std::int64_t> FirstUnpainted;
    int Layouts = 0;

    // The window manager's side.
    void Configure(TSize client);
    void Grant();
    void ChangeState(TWindowState state);
    // A size notification with no change of size, as a second answer can be.
    void RepeatResize();
    // A notification of a size the window no longer has: the toolkit takes
    // it, the X server keeps the real one.
    void ReportStale(TSize client);
    // Runs the clock on by `ms`, delivering each timer as it falls due.
    void Advance(std::int64_t ms);
    [[nodiscard]] bool TimerRunning(TPlacementTimer timer) const;

    [[nodiscard]] TWindowState State() const override { return StateNow; }
    [[nodiscard]] TWindowManager Manager() const override { return ManagerNow; }
    [[nodiscard]] TPoint WorkAreaPos() const override { return AreaPos; }
    [[nodiscard]] TSize WorkAreaSize() const override { return AreaSize; }
    [[nodiscard]] bool Visible() const override { return Shown; }
    [[nodiscard]] TPoint ClientPos() const override { return Pos; }
    [[nodiscard]] TSize ClientSize() const override { return Believed; }
    [[nodiscard]] TSize ClientSizeOnScreen() const override { return Real; }
    [[nodiscard]] TFrameMargins Frame() const override { return Margins; }
    [[nodiscard]] TSize LargestClient() const override { return Largest; }
    [[nodiscard]] bool PointerButtonHeld() const override { return ButtonHeld; }
    [[nodiscard]] std::int64_t NowMs() const override { return Now; }

    void Resize(TSize client) override;
    void Move(TPoint client) override;
    // The toolkit believes the state asked for at once, as Qt does; a window
    // manager answers only when the test says so.
    void RequestState(TWindowState state) override;
    // Only a window nobody manages is filled, and the X server does it at once.
    void Fill(TPoint client, TSize size) override;
    void StartTimer(TPlacementTimer timer, int ms) override;
    void StopTimer(TPlacementTimer timer) override;
    void LayOut() override;
    void HoldEnded() override { RunPostedPaint(); }

  private:
    void Changed();
    void RunPostedPaint();

    TEcho Echo;
    TWindowPlacement* Placement = nullptr;
    std::optional<TSize> Asked;
    bool PaintWanted = false;
    std::array<std::optional<std::int64_t>, PlacementTimerCount> Deadlines{};
};
