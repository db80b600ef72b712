/*
 * Keeps a timer's running state and interval in step with the clock primitives, and its entry in
 * the owner's list for as long as both live.
 */
#include "platform/core/TimerRules.h"

#include "platform/core/PaintCycle.h"

#include <algorithm>

TTimerRules::TTimerRules(TPaintCycle* owner) : Owner(owner) {
    if (Owner != nullptr) {
        Owner->Timers.push_back(this);
    }
}

TTimerRules::~TTimerRules() {
    if (Owner != nullptr) {
        std::erase(Owner->Timers, this);
    }
}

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
    // Zero or a negative interval becomes 1 ms.
    IntervalMs = ms > 0 ? ms : 1;
    if (Running) {
        StopClock();
        StartClock(IntervalMs);
    }
}

void TTimerRules::Tick() {
    // Painting first keeps a pending erase from wiping what the handler draws.
    if (Owner != nullptr) {
        Owner->ProcessPendingPaint();
    }
    RunHandler();
}
