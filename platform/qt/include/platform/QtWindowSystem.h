#pragma once

#include "platform/WindowPlacement.h"

#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

class QAbstractNativeEventFilter;
class QRect;
class QWidget;

enum class TMaximizeButton : unsigned char { Hidden, Shown };

// The placement's window system on Qt: a top-level widget, its platform window
// and, under X11, what the X server says of it.
class TQtWindowSystem final : public TWindowSystem {
  public:
    // What the form does when the placement asks.
    struct THandlers {
        std::function<void()> LayOut;
        std::function<void()> HoldEnded;
        std::function<void(TPlacementTimer)> TimerExpired;
        std::function<void()> FrameChanged;
    };

    TQtWindowSystem(QWidget& window, THandlers handlers);
    TQtWindowSystem(const TQtWindowSystem&) = delete;
    TQtWindowSystem& operator=(const TQtWindowSystem&) = delete;
    TQtWindowSystem(TQtWindowSystem&&) = delete;
    TQtWindowSystem& operator=(TQtWindowSystem&&) = delete;
    ~TQtWindowSystem() override;

    [[nodiscard]] TWindowState State() const override;
    [[nodiscard]] TWindowManager Manager() const override;
    [[nodiscard]] TPoint WorkAreaPos() const override;
    [[nodiscard]] TSize WorkAreaSize() const override;
    [[nodiscard]] bool Visible() const override;
    [[nodiscard]] TPoint ClientPos() const override;
    [[nodiscard]] TSize ClientSize() const override;
    [[nodiscard]] TSize ClientSizeOnScreen() const override;
    [[nodiscard]] TFrameMargins Frame() const override;
    [[nodiscard]] TSize LargestClient() const override;
    [[nodiscard]] bool PointerButtonHeld() const override;
    [[nodiscard]] std::int64_t NowMs() const override;

    void Resize(TSize client) override;
    void Move(TPoint client) override;
    void RequestState(TWindowState state) override;
    void Fill(TPoint client, TSize size) override;
    void StartTimer(TPlacementTimer timer, int ms) override;
    void StopTimer(TPlacementTimer timer) override;

    // The window manager's hints for the frame, written where the toolkit
    // would tie what the window manager allows to the buttons it draws.
    void WriteFrameHints(TMaximizeButton button);

    void LayOut() override { Handlers.LayOut(); }
    void HoldEnded() override { Handlers.HoldEnded(); }

  private:
    [[nodiscard]] QTimer& Timer(TPlacementTimer timer);
    [[nodiscard]] QRect WorkArea() const;
    void WatchProperties();

    QWidget& Window;
    THandlers Handlers;
    std::array<QTimer, PlacementTimerCount> Timers;
    QElapsedTimer Clock;
    // What the X server said that Qt passes over, handled once its event is
    // through.
    QTimer PropertyTimer;
    bool StateDeleted = false;
    bool FrameChanged = false;
    // Last, so it goes first, before what it uses.
    std::unique_ptr<QAbstractNativeEventFilter> PropertyWatch;
};
