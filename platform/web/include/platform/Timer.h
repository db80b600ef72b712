#pragma once

#include "platform/core/TimerRules.h"

#include <functional>
#include <string>

class TForm;

// How a timer's clock keeps time when the browser woke it late (a background
// tab) or the user asks for less motion: a run catches up every tick that
// fell due, so it is whole; an endless show keeps its pace, one tick a wake.
enum class TTimerPace : unsigned char { CatchesUp, Steady };

// The class library's timer (TTimerRules) on the browser's clock.
class TTimer : public TTimerRules {
  public:
    explicit TTimer(TForm* owner, TTimerPace pace = TTimerPace::CatchesUp);
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    void SetName(const char* name) { Name = name; }
    template <class Form> void SetOnTimer(Form* form, void (Form::*handler)()) {
        OnTimer = [form, handler] { (form->*handler)(); };
    }

  protected:
    void StartClock(int ms) override;
    void StopClock() override;
    void RunHandler() override;

  private:
    // Also what the destructor calls, where a virtual call would not dispatch.
    void ReleaseClock();

    std::function<void()> OnTimer;
    std::string Name;
    TTimerPace Pace;
    int Handle = 0;
};
