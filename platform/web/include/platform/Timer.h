#pragma once

#include "platform/core/TimerRules.h"

#include <functional>
#include <string>

class TForm;

// The class library's timer (TTimerRules) on the browser's clock.
class TTimer : public TTimerRules {
  public:
    explicit TTimer(TForm* owner);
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
    int Handle = 0;
};
