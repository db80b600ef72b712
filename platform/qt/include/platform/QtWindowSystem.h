#pragma once

#include "platform/WindowPlacement.h"

#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <functional>

class QWidget;

// The placement's window system on Qt: a top-level widget, its platform window
// and, under X11, what the X server says of it.
class TQtWindowSystem final : public TWindowSystem {
  public:
    // What the form does when the placement asks.
    struct THandlers {
        std::function<void()> LayOut;
        std::function<void()> HoldEnded;
        std::function<void(TPlacementTimer)> TimerExpired;
    };

    TQtWindowSystem(QWidget& window, THandlers handlers);

    [[nodiscard]] TWindowState State() const override;
    [[nodiscard]] bool Visible() const override;
    [[nodiscard]] TPoint ClientPos() const override;
    [[nodiscard]] TSize ClientSize() const override;
    [[nodiscard]] TSize ClientSizeOnScreen() const override;
    [[nodiscard]] TFrameMargins Frame() const override;
    [[nodiscard]] bool PointerButtonHeld() const override;
    [[nodiscard]] std::int64_t NowMs() const override;

    void Resize(TSize client) override;
    void Move(TPoint client) override;
    void StartTimer(TPlacementTimer timer, int ms) override;
    void StopTimer(TPlacementTimer timer) override;

    void LayOut() override { Handlers.LayOut(); }
    void HoldEnded() override { Handlers.HoldEnded(); }

  private:
    [[nodiscard]] QTimer& Timer(TPlacementTimer timer);

    QWidget& Window;
    THandlers Handlers;
    std::array<QTimer, PlacementTimerCount> Timers;
    QElapsedTimer Clock;
};
