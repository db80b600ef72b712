#include "platform/core/TimerRules.h"

#include "platform/core/PaintCycle.h"

void TTimerRules::SetEnabled(bool enabled) {
    if (enabled == Running) {
        return;
    }
    Running = enabled;
    if (enabled) {
        StartClock(IntervalMs);
    } else {
        StopClock();
    }
}

void TTimerRules::SetInterval(int ms) {
    IntervalMs = ms > 0 ? ms : 1;
    if (Running) {
        StopClock();
        StartClock(IntervalMs);
    }
}

void TTimerRules::Tick() {
    if (Owner != nullptr) {
        Owner->ProcessPendingPaint();
    }
    RunHandler();
}
