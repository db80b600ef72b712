#pragma once

#include <functional>
#include <string>

class TForm;

// A timer on the browser's clock with the class library's semantics: setting
// Enabled to the value it has changes nothing (a running timer is neither
// restarted nor delayed); Tag is free for the handler's own counting.
class TTimer {
  public:
    explicit TTimer(TForm* owner);
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    [[nodiscard]] bool Enabled() const { return Running; }
    void SetEnabled(bool enabled);
    [[nodiscard]] int Interval() const { return IntervalMs; }
    void SetInterval(int ms);

    int Tag = 0;

    void SetName(const char* name) { Name = name; }
    template <class Form> void SetOnTimer(Form* form, void (Form::*handler)()) {
        OnTimer = [form, handler] { (form->*handler)(); };
    }

    // One tick as the message loop delivers it: any pending repaint of the
    // owner runs first, then the OnTimer handler, then its drawing is shown.
    void Tick();

  private:
    void Start();
    void Stop();

    TForm* Owner;
    std::function<void()> OnTimer;
    std::string Name;
    int IntervalMs = 1000;
    bool Running = false;
    int Handle = 0;
};
