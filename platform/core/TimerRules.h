#pragma once

class TPaintCycle;

// A timer with the class library's semantics, on any front end's clock:
// setting Enabled to the value it has changes nothing (a running timer is
// neither restarted nor delayed), a new interval restarts a running timer,
// and a tick runs any pending repaint of the owner first, then the handler,
// then shows what the handler drew. Tag is free for the handler's counting.
//
// A front end derives its timer from this and supplies the clock: start it
// (the first tick one interval from now), stop it, and run the handler.
class TTimerRules {
  public:
    // On the owner's list of timers while both live: its Busy() asks them.
    explicit TTimerRules(TPaintCycle* owner);
    TTimerRules(const TTimerRules&) = delete;
    TTimerRules& operator=(const TTimerRules&) = delete;
    virtual ~TTimerRules();

    [[nodiscard]] bool Enabled() const { return Running; }
    void SetEnabled(bool enabled);
    [[nodiscard]] int Interval() const { return IntervalMs; }
    void SetInterval(int ms);

    int Tag = 0;

    // One tick as the event loop delivers it.
    void Tick();

  protected:
    virtual void StartClock(int ms) = 0;
    virtual void StopClock() = 0;
    virtual void RunHandler() = 0;

  private:
    friend class TPaintCycle;
    TPaintCycle* Owner;
    int IntervalMs = 1000;
    bool Running = false;
};
