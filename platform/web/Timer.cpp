/*
 * Connects timers to the page's clock by number: a timer's index in one shared list is the id the
 * page hands back on each tick, and TimerById() turns it into the object again.
 */
#include "platform/Timer.h"

#include "Dom.h"
#include "Runtime.h"
#include "platform/Form.h"

#include <vector>

namespace {

std::vector<TTimer*>& Timers() {
    static std::vector<TTimer*> all;
    return all;
}

} // namespace

TTimer::TTimer(TForm* owner, TTimerPace pace) : TTimerRules(owner), Pace(pace) {
    Timers().push_back(this);
}

TTimer::~TTimer() {
    ReleaseClock();
    for (TTimer*& t : Timers()) {
        if (t == this) {
            // The slot is emptied, not erased, so later timers keep their ids: when timer 1 of 0,
            // 1 and 2 goes, 2 is still 2.
            t = nullptr;
        }
    }
}

int TimerId(const TTimer* timer) {
    const auto& all = Timers();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == timer) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives null for an id out of range and for a timer already destroyed, so a late tick finds
// nothing.
TTimer* TimerById(int id) {
    const auto& all = Timers();
    return id >= 0 && static_cast<std::size_t>(id) < all.size() ? all[static_cast<std::size_t>(id)]
                                                                : nullptr;
}

void TTimer::StartClock(int ms) {
    Handle = Dom::StartTimer(TimerId(this), ms, Pace);
}

void TTimer::StopClock() {
    ReleaseClock();
}

void TTimer::ReleaseClock() {
    if (Handle != 0) {
        Dom::StopTimer(Handle);
        // Zero means no clock is held, which makes a second release harmless.
        Handle = 0;
    }
}

void TTimer::RunHandler() {
    if (OnTimer) {
        OnTimer();
    }
}
